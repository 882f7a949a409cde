/*
 * Turns text into Json under two limits: Read checks the byte count before parsing, then lets the
 * library's event parser drive a builder that stops at the first container nested too deeply. The
 * value is built apart and handed out only after the whole text has been accepted, so a refused
 * text yields an error and no partial tree. Parse wraps Read and throws instead. The quoting
 * functions shorten values and texts for messages, and Read uses one of them on the library's own
 * error text.
 */
#include "engine/json/JsonInput.h"

#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

constexpr size_t KiB = 1024;
constexpr size_t MiB = 1024 * KiB;

// Builds the value from the parser's events, refusing to open a container past the depth limit.
// Objects keep their members in text order; a repeated key keeps its last value, as the library's
// own reader does, but is found through an index once an object is large, so a huge object costs
// linear time rather than quadratic.
class BoundedBuilder {
public:
    explicit BoundedBuilder(Json& root) : m_Root(root) {}

    bool null() { return Add(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Add(Json(v)) != nullptr; }
    bool number_integer(Json::number_integer_t v) { return Add(Json(v)) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t v) { return Add(Json(v)) != nullptr; }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return Add(Json(v)) != nullptr; }
    bool string(Json::string_t& v) { return Add(Json(std::move(v))) != nullptr; }
    // JSON text has no binary values.
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // Finds or creates the member and leaves m_Pending at its value, which the next value event
    // fills. For {"a":1,"a":2} the second key finds the first member, so the object ends with one
    // "a", in its first place, holding 2.
    bool key(Json::string_t& k) {
        Frame& f = m_Stack.back();
        // Viewed as the underlying vector, because the index stores positions and the object's own
        // emplace would search the members one by one.
        auto& members = static_cast<Json::object_t::Container&>(f.node->get_ref<Json::object_t&>());
        // The index is built once, when a key arrives and 16 members are already there; below that
        // the names are simply compared in turn.
        if (f.index.empty() && members.size() >= kIndexFrom)
            for (size_t i = 0; i < members.size(); ++i) f.index.emplace(members[i].first, i);
        if (!f.index.empty() || members.size() >= kIndexFrom) {
            auto [it, added] = f.index.emplace(k, members.size());
            if (!added) {
                m_Pending = &members[it->second].second;
                return true;
            }
        } else {
            for (auto& m : members)
                if (m.first == k) {
                    m_Pending = &m.second;
                    return true;
                }
        }
        members.emplace_back(std::move(k), nullptr);
        m_Pending = &members.back().second;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        // Kept for Read, which phrases the message. A depth refusal does not come through here, so
        // m_Error stays empty then.
        m_ErrorAt = position;
        m_Error = ex.what();
        return false;
    }

    bool TooDeep() const { return m_TooDeep; }
    size_t ErrorAt() const { return m_ErrorAt; }
    const std::string& Error() const { return m_Error; }

private:
    static constexpr size_t kIndexFrom = 16;

    struct Frame {
        Json* node;
        std::unordered_map<std::string, size_t> index;
    };

    // Puts a value where the parser stands: as the root, at the end of an array or into the
    // pending member. A pointer returned for a container stays good while that container is open,
    // since its parent gains no elements until it closes.
    Json* Add(Json v) {
        if (m_Stack.empty()) {
            m_Root = std::move(v);
            return &m_Root;
        }
        Json* parent = m_Stack.back().node;
        if (parent->is_array()) {
            auto& items = parent->get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *m_Pending = std::move(v);
        return m_Pending;
    }

    bool Open(Json container) {
        // The stack holds the containers now open, so with 128 of them the next is refused: depth
        // 128 passes and 129 does not.
        if (int(m_Stack.size()) >= JsonInput::MaxDepth) {
            m_TooDeep = true;
            return false;
        }
        Json* node = Add(std::move(container));
        m_Stack.push_back(Frame{node, {}});
        return true;
    }

    bool Close() {
        m_Stack.pop_back();
        return true;
    }

    Json& m_Root;
    std::vector<Frame> m_Stack;
    Json* m_Pending = nullptr;
    bool m_TooDeep = false;
    size_t m_ErrorAt = 0;
    std::string m_Error;
};

// The byte offset at which the text opens its (limit + 1)th nested container; only asked after
// the parser refused, so a plain scan that knows strings is enough.
size_t OffsetPastDepth(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" gives 2, the index of the third bracket.
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

std::string LineAndColumn(std::string_view text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "byte " + std::to_string(offset) + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
}

// The library's message without its own prefix and place ("[json.exception...] parse error at
// line 1, column 2: "), which the message gives already.
std::string WithoutPlace(const std::string& message) {
    auto at = message.find("parse error");
    if (at == std::string::npos) return message;
    auto colon = message.find(": ", at);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// Cuts at max bytes without splitting a UTF-8 sequence.
size_t CutPoint(std::string_view text, size_t max) {
    if (text.size() <= max) return text.size();
    // Continuation bytes have the form 10xxxxxx; stepping back over them lands on a lead byte,
    // which is then left out. For "aé" (three bytes) and max 2, the cut moves from 2 to 1 and
    // keeps "a".
    size_t cut = max;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

// Writes compact JSON until out passes the budget, then unwinds, which can leave brackets open;
// Quote cuts such text anyway. Checking between elements keeps a huge value from being written out
// in full just to be shortened.
void AppendBounded(std::string& out, const Json& j, size_t budget, int depth) {
    if (out.size() > budget) return;
    if (j.is_object() || j.is_array()) {
        const bool object = j.is_object();
        out += object ? '{' : '[';
        // The outermost container has depth 0, so the ninth level is shown as [...] or {...}
        // unless it is empty.
        if (depth >= 8 && !j.empty()) {
            out += "...";
        } else {
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (out.size() > budget) return;
                if (!first) out += ',';
                first = false;
                if (object) {
                    AppendBounded(out, Json(it.key()), budget, depth + 1);
                    out += ':';
                }
                AppendBounded(out, *it, budget, depth + 1);
            }
        }
        out += object ? '}' : ']';
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        out += Json(s.substr(0, CutPoint(s, budget + 1))).dump(-1, ' ', false, Json::error_handler_t::replace);
    } else {
        out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

// The limits are inclusive: at 1 MiB, 1048576 bytes pass and 1048577 do not. The return after the
// switch serves a value outside the enumeration.
size_t JsonInput::MaxBytes(JsonKind kind) {
    switch (kind) {
        // A player record is a few KB; level copies and mail maps kept as values stay well below.
        case JsonKind::StoredValue: return 1 * MiB;
        case JsonKind::CloudDocument: return 1 * MiB;
        // A configuration is a few KB.
        case JsonKind::RemoteAnswer: return 1 * MiB;
        case JsonKind::RemoteValue: return 1 * MiB;
        // The activated values of one answer, kept as escaped text: at most about twice the answer.
        case JsonKind::RemoteState: return 3 * MiB;
        case JsonKind::Settings: return 256 * KiB;
        case JsonKind::Table: return 1 * MiB;
        case JsonKind::Template: return 1 * MiB;
        case JsonKind::Asset: return 1 * MiB;
        case JsonKind::Level: return 1 * MiB;
        case JsonKind::ServerAnswer: return 1 * MiB;
    }
    return 1 * MiB;
}

const char* JsonInput::KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::StoredValue: return "stored value";
        case JsonKind::CloudDocument: return "cloud document";
        case JsonKind::RemoteAnswer: return "remote configuration answer";
        case JsonKind::RemoteValue: return "remote configuration value";
        case JsonKind::RemoteState: return "remote configuration state";
        case JsonKind::Settings: return "settings file";
        case JsonKind::Table: return "configuration table";
        case JsonKind::Template: return "view template";
        case JsonKind::Asset: return "JSON asset";
        case JsonKind::Level: return "level file";
        case JsonKind::ServerAnswer: return "server answer";
    }
    return "JSON text";
}

JsonInput::Result JsonInput::Read(std::string_view text, JsonKind kind, std::string_view source) {
    Result result;
    const std::string from = std::string(source) + " (" + KindName(kind) + ")";
    const size_t limit = MaxBytes(kind);
    if (text.size() > limit) {
        result.error = from + ": refused: " + std::to_string(text.size()) + " bytes, over the limit of " +
                       std::to_string(limit) + " bytes (crossed at byte " + std::to_string(limit) + ")";
        return result;
    }
    Json value;
    BoundedBuilder builder(value);
    bool ok = false;
    try {
        // The final true asks for strict parsing: anything but white space after the value is an
        // error.
        ok = Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception& e) {
        // Allocation failure or a library error outside the parse events.
        result.error = from + ": not valid JSON: " + QuoteText(e.what(), 300);
        return result;
    }
    if (ok) {
        result.value = std::move(value);
        return result;
    }
    // A depth stop leaves no parser message, so the flag tells it apart and a second scan finds
    // the place.
    if (builder.TooDeep())
        result.error = from + ": refused: nested deeper than the limit of " + std::to_string(MaxDepth) + " levels at " +
                       LineAndColumn(text, OffsetPastDepth(text, MaxDepth));
    else
        result.error = from + ": not valid JSON at " + LineAndColumn(text, builder.ErrorAt()) + ": " +
                       QuoteText(WithoutPlace(builder.Error()), 300);
    return result;
}

Json JsonInput::Parse(std::string_view text, JsonKind kind, std::string_view source) {
    auto result = Read(text, kind, source);
    if (!result) throw JsonInputError(result.error);
    return std::move(*result.value);
}

std::string JsonInput::Quote(const Json& value, size_t max) {
    std::string out;
    AppendBounded(out, value, max, 0);
    if (out.size() <= max) return out;
    out.resize(CutPoint(out, max));
    return out + "... (cut)";
}

std::string JsonInput::QuoteText(std::string_view text, size_t max) {
    // Shortened first, so the replacement below runs over at most max bytes.
    std::string out(text.substr(0, CutPoint(text, max)));
    // One line in the log whatever the text holds.
    for (auto& c : out)
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    if (out.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace Engine
