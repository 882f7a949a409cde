#pragma once

#include <string_view>

#include "framework/PrefUtil.h"

namespace Framework {

// Keeps one whole record as JSON under one preference key.
class SaveUtil {
public:
    // The stored record, or a new T when the key is absent. Unreadable text throws: the caller
    // decides what an unreadable record means.
    template <class T>
    static T LoadFromJSON(std::string_view key) {
        if (!PrefUtil::HasKey(key)) return T{};
        T value{};
        JsonField::FromJson(Engine::Json::parse(PrefUtil::GetString(key)), value);
        return value;
    }

    template <class T>
    static void SaveToJSON(std::string_view key, const T& obj) {
        PrefUtil::SetString(key, JsonField::ToJson(obj).dump());
    }
};

}  // namespace Framework
