/*
 * Keeps a registry of live preference values and turns comma-joined text into string and int
 * lists. A LivePrefValue enters the registry in its constructor and leaves it in its destructor,
 * so ResetAllToDefaults works on those registered when it is called. In StringArrayPrefData the
 * text is the stored form, and Parse rebuilds both lists from it after loading, assignment and
 * reset.
 */
#include "framework/PrefData.h"

#include <charconv>
#include <mutex>
#include <set>

namespace Framework {

namespace {
struct LiveValues {
    std::mutex mutex;
    std::set<LivePrefValue*> values;
};
// Never destroyed: values held by statics go at exit in an order that is not ours.
LiveValues& Live() {
    static auto* live = new LiveValues();
    return *live;
}
}  // namespace

LivePrefValue::LivePrefValue() {
    std::lock_guard lock(Live().mutex);
    Live().values.insert(this);
}

LivePrefValue::~LivePrefValue() {
    std::lock_guard lock(Live().mutex);
    Live().values.erase(this);
}

void LivePrefValue::ResetAllToDefaults() {
    std::vector<LivePrefValue*> values;
    {
        std::lock_guard lock(Live().mutex);
        values.assign(Live().values.begin(), Live().values.end());
    }
    // Runs with the lock released: a reset calls virtual code, and creating or destroying a value
    // there would take the same mutex again.
    for (auto* v : values) v->ResetToDefault();
}

StringArrayPrefData::StringArrayPrefData(std::string key, std::optional<std::string> defVal)
    : StringPrefData(std::move(key), std::move(defVal)) {
    // Loading in the base constructor fills m_Data without calling OnValueChanged, so the lists
    // are first built here.
    Parse();
}

StringArrayPrefData::StringArrayPrefData(std::string key, const std::optional<std::vector<std::string>>& defVal)
    : StringPrefData(std::move(key), Join(defVal)) {
    Parse();
}

StringArrayPrefData::StringArrayPrefData(std::string key, const std::optional<std::vector<int>>& defVal)
    : StringPrefData(std::move(key), Join(defVal)) {
    Parse();
}

std::optional<std::string> StringArrayPrefData::Join(const std::optional<std::vector<std::string>>& v) {
    if (!v) return std::nullopt;
    std::string text;
    for (size_t i = 0; i < v->size(); ++i) {
        if (i) text += ',';
        text += (*v)[i];
    }
    // An empty vector gives empty text, not null, so assigning it stores the key instead of
    // deleting it.
    return text;
}

std::optional<std::string> StringArrayPrefData::Join(const std::optional<std::vector<int>>& v) {
    if (!v) return std::nullopt;
    std::vector<std::string> pieces;
    for (int i : *v) pieces.push_back(std::to_string(i));
    return Join(std::optional(pieces));
}

void StringArrayPrefData::SetStrArray(const std::optional<std::vector<std::string>>& v) { SetValue(Join(v)); }
void StringArrayPrefData::SetIntArray(const std::optional<std::vector<int>>& v) { SetValue(Join(v)); }

void StringArrayPrefData::OnValueChanged() {
    // Parsed before the signal, so listeners see lists that match the new text.
    Parse();
    ValueChanged();
}

void StringArrayPrefData::Parse() {
    m_StrArray.clear();
    m_IntArray.clear();
    if (!m_Data || m_Data->empty()) return;
    const std::string& text = *m_Data;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        m_StrArray.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    for (const auto& piece : m_StrArray) {
        int v = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
        // A piece must be read to its end and fit an int, so "7,,x,12" gives 7, 0, 0, 12; the
        // zeros keep both lists aligned by index.
        m_IntArray.push_back(ec == std::errc() && end == piece.data() + piece.size() && !piece.empty() ? v : 0);
    }
}

}  // namespace Framework
