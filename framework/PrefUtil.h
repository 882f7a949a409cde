#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/runtime/DateTime.h"
#include "framework/JsonField.h"
#include "framework/Logger.h"

namespace Framework {

// Typed helpers over the engine's preference store (Engine::Prefs). Numbers and dates are kept as
// invariant text (shortest round-trip numbers, ISO 8601 dates), so a value reads back the same
// whatever the locale of the process that wrote it.
class PrefUtil {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static std::string GetString(std::string_view key, std::string_view defVal = "");
    static void SetString(std::string_view key, std::string_view val);
    static int GetInt(std::string_view key, int defVal = 0);
    static void SetInt(std::string_view key, int val);
    static float GetFloat(std::string_view key, float defVal = 0.f);
    static void SetFloat(std::string_view key, float val);
    // Stored int greater than 0.
    static bool GetBool(std::string_view key, bool defVal = false);
    static void SetBool(std::string_view key, bool val);
    // Absent, empty or unparsable text gives the default.
    static double GetDouble(std::string_view key, double defVal = 0);
    static void SetDouble(std::string_view key, double val);
    static Engine::DateTime GetDate(std::string_view key, Engine::DateTime defVal = Engine::DateTime::MinValue());
    static void SetDate(std::string_view key, const Engine::DateTime& val);

    // Absent or empty text gives defVal. Unreadable JSON is set aside (SetAside) and defVal given.
    template <class T>
    static T GetObject(std::string_view key, T defVal);
    // Stores the value's JSON; an empty optional deletes the key.
    template <class T>
    static void SetObject(std::string_view key, const T& val);

    // Moves an unreadable stored value out of the way, exactly as stored (whatever its type),
    // before a default replaces it: to "<key>.Unreadable", or when that is taken ".Unreadable.2" up
    // to ".Unreadable.5" (the last one is reused), and logs why. Returns where it went, "" when
    // the key was absent.
    static std::string SetAside(std::string_view key, std::string_view why);
    // The same copy, leaving the value in place (it reads, but holds something it should not).
    static std::string KeepCopyAside(std::string_view key, std::string_view why);
    // "stored value \"key\"", the source named in messages about a stored value.
    static std::string SourceName(std::string_view key);

    static std::string FormatDouble(double v);
    static std::optional<double> ParseDouble(std::string_view text);
};

template <class T>
T PrefUtil::GetObject(std::string_view key, T defVal) {
    // GetString sets aside a value stored as another type.
    std::string text = GetString(key, "");
    if (text.empty()) return defVal;
    try {
        auto parsed = Engine::JsonInput::Parse(text, Engine::JsonKind::StoredValue, SourceName(key));
        T value{};
        JsonField::FromJson(parsed, value);
        return value;
    } catch (const std::exception& e) {
        SetAside(key, e.what());
        return defVal;
    }
}

template <class T>
void PrefUtil::SetObject(std::string_view key, const T& val) {
    if constexpr (JsonField::IsOptional<T>::value) {
        if (!val) {
            DeleteKey(key);
            return;
        }
    }
    SetString(key, Engine::JsonUtil::Dump(JsonField::ToJson(val)));
}

}  // namespace Framework
