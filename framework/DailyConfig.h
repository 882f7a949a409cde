#pragma once

#include "engine/json/Json.h"

// The record of one daily level, kept in the player record's DailyLevelState by day key.
struct DailyConfig {
    int levelState = 0;
    // 0 none, 1 to 3 the chosen theme.
    int SelectedThemeId = 0;
    bool operator==(const DailyConfig&) const = default;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("levelState", r.levelState);
        v("SelectedThemeId", r.SelectedThemeId);
    }
};

void to_json(Engine::Json& j, const DailyConfig& v);
void from_json(const Engine::Json& j, DailyConfig& v);
