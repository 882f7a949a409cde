/*
 * Reads and writes typed values in the engine's preference store. The typed getters compare the
 * stored type with the wanted one first; on a mismatch the raw value is moved to a spare key and
 * the caller gets the default. Doubles and dates travel as text through GetString and SetString,
 * so they pass the same check and then a parse, whose failure sets the text aside too. Setters
 * write straight through without looking at the old type.
 */
#include "framework/PrefUtil.h"

#include <charconv>

#include "engine/storage/PrefStore.h"

namespace Framework {

bool PrefUtil::HasKey(std::string_view key) { return Engine::Prefs::Get().HasKey(key); }
void PrefUtil::DeleteKey(std::string_view key) { Engine::Prefs::Get().DeleteKey(key); }
void PrefUtil::DeleteAll() { Engine::Prefs::Get().DeleteAll(); }
void PrefUtil::Save() { Engine::Prefs::Get().Save(); }

namespace {

const char* TypeName(Engine::PrefType t) {
    switch (t) {
        case Engine::PrefType::None: return "nothing";
        case Engine::PrefType::Int: return "an int";
        case Engine::PrefType::Float: return "a float";
        case Engine::PrefType::String: return "a text";
        case Engine::PrefType::Other: return "a value the store cannot read";
    }
    return "a value";
}

// Whether the key holds a value of the wanted type. A value of another type cannot be read as
// this one and would be overwritten by the next write of the default: it is set aside first.
bool Holds(std::string_view key, Engine::PrefType want) {
    const auto type = Engine::Prefs::Get().TypeOf(key);
    if (type == want) return true;
    // An absent key fails the check as well but has nothing to rescue. A float read through GetInt
    // is logged as "stored as a float, read as an int".
    if (type != Engine::PrefType::None)
        PrefUtil::SetAside(key, std::string("stored as ") + TypeName(type) + ", read as " + TypeName(want));
    return false;
}

}  // namespace

std::string PrefUtil::SourceName(std::string_view key) { return "stored value \"" + std::string(key) + "\""; }

namespace {

// Shared body of SetAside and KeepCopyAside, which differ only in remove. Gives "" when the key is
// absent and also when the copy fails.
std::string CopyAside(std::string_view key, std::string_view why, bool remove) {
    auto& store = Engine::Prefs::Get();
    const auto type = store.TypeOf(key);
    if (type == Engine::PrefType::None) return "";
    constexpr int kSlots = 5;
    std::string target;
    // For key "a" the names tried are "a.Unreadable", "a.Unreadable.2" and so on to
    // "a.Unreadable.5". When all are taken the loop runs out with target still naming the last.
    for (int i = 1; i <= kSlots; ++i) {
        target = std::string(key) + ".Unreadable" + (i > 1 ? "." + std::to_string(i) : "");
        if (!store.HasKey(target)) break;
    }
    // Built before the delete below, because the byte count needs the value still under its key.
    std::string what = TypeName(type);
    if (type == Engine::PrefType::String) what += " of " + std::to_string(store.GetString(key).size()) + " bytes";
    {
        Engine::Prefs::WriteGroup group;
        // The original is deleted only once the copy has succeeded, so a failed copy loses
        // nothing.
        if (!store.CopyKey(key, target)) {
            Logger::LogError("cannot keep the unreadable " + PrefUtil::SourceName(key) + " aside; it is left in place");
            return "";
        }
        if (remove) store.DeleteKey(key);
    }
    Logger::LogException(std::runtime_error(std::string(remove ? "unreadable " : "damaged ") + PrefUtil::SourceName(key) +
                                            " (" + Engine::JsonInput::QuoteText(why, 400) + "): its raw value (" + what +
                                            ") is kept under \"" + target + "\""));
    return target;
}

}  // namespace

std::string PrefUtil::SetAside(std::string_view key, std::string_view why) { return CopyAside(key, why, true); }
std::string PrefUtil::KeepCopyAside(std::string_view key, std::string_view why) { return CopyAside(key, why, false); }

// A read can change the store: a value of another type is moved away before the default is
// returned.
std::string PrefUtil::GetString(std::string_view key, std::string_view defVal) {
    if (!Holds(key, Engine::PrefType::String)) return std::string(defVal);
    return Engine::Prefs::Get().GetString(key, defVal);
}
void PrefUtil::SetString(std::string_view key, std::string_view val) { Engine::Prefs::Get().SetString(key, val); }

int PrefUtil::GetInt(std::string_view key, int defVal) {
    if (!Holds(key, Engine::PrefType::Int)) return defVal;
    return Engine::Prefs::Get().GetInt(key, defVal);
}
void PrefUtil::SetInt(std::string_view key, int val) { Engine::Prefs::Get().SetInt(key, val); }

float PrefUtil::GetFloat(std::string_view key, float defVal) {
    if (!Holds(key, Engine::PrefType::Float)) return defVal;
    return Engine::Prefs::Get().GetFloat(key, defVal);
}
void PrefUtil::SetFloat(std::string_view key, float val) { Engine::Prefs::Get().SetFloat(key, val); }

bool PrefUtil::GetBool(std::string_view key, bool defVal) { return GetInt(key, defVal ? 1 : 0) > 0; }
void PrefUtil::SetBool(std::string_view key, bool val) { SetInt(key, val ? 1 : 0); }

std::string PrefUtil::FormatDouble(double v) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that parses back to the same double,
    // so 0.1 gives "0.1"; that fits easily in 64 characters.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::optional<double> PrefUtil::ParseDouble(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "1.5" passes, "1.5x" stops at the x, and " 1" or "+1" fails
    // at the first character. A number out of range, such as "1e999", fails too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

double PrefUtil::GetDouble(std::string_view key, double defVal) {
    std::string text = GetString(key, "");
    // GetString gives "" for an absent key and for a value it has just set aside, so neither
    // reaches the parse below.
    if (text.empty()) return defVal;
    auto v = ParseDouble(text);
    if (!v) SetAside(key, "not a number: " + text);
    return v.value_or(defVal);
}
void PrefUtil::SetDouble(std::string_view key, double val) { SetString(key, FormatDouble(val)); }

Engine::DateTime PrefUtil::GetDate(std::string_view key, Engine::DateTime defVal) {
    std::string text = GetString(key, "");
    if (text.empty()) return defVal;
    auto d = Engine::DateTime::ParseIso8601(text);
    // As in GetDouble, text that does not parse is moved away before the default is returned, so a
    // later SetDate cannot overwrite it.
    if (!d) SetAside(key, "not a date: " + text);
    return d.value_or(defVal);
}
void PrefUtil::SetDate(std::string_view key, const Engine::DateTime& val) { SetString(key, val.ToIso8601()); }

}  // namespace Framework
