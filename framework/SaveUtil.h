#pragma once

#include <string_view>

#include "engine/json/JsonInput.h"
#include "engine/storage/PrefStore.h"
#include "framework/PrefUtil.h"

namespace Framework {

// Keeps one whole record as JSON under one preference key.
class SaveUtil {
public:
    // The stored record, or a new T when the key is absent. Unreadable text throws: the caller
    // decides what an unreadable record means.
    template <class T>
    static T LoadFromJSON(std::string_view key) {
        auto& store = Engine::Prefs::Get();
        const auto type = store.TypeOf(key);
        if (type == Engine::PrefType::None) return T{};
        if (type != Engine::PrefType::String)
            throw Engine::JsonInputError(PrefUtil::SourceName(key) + " is not stored as a text");
        T value{};
        JsonField::FromJson(
            Engine::JsonInput::Parse(store.GetString(key), Engine::JsonKind::StoredValue, PrefUtil::SourceName(key)),
            value);
        return value;
    }

    template <class T>
    static void SaveToJSON(std::string_view key, const T& obj) {
        PrefUtil::SetString(key, Engine::JsonUtil::Dump(JsonField::ToJson(obj)));
    }
};

}  // namespace Framework
