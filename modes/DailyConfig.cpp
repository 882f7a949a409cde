/*
 * Converts DailyConfig to and from JSON; both directions must use the same two keys, or a stored
 * value would not be read back.
 */
#include "modes/DailyConfig.h"

#include "framework/JsonField.h"

void to_json(Engine::Json& j, const DailyConfig& v) {
    j = Engine::Json::object();
    Framework::JsonField::Write(j, "levelState", v.levelState);
    Framework::JsonField::Write(j, "SelectedThemeId", v.SelectedThemeId);
}

void from_json(const Engine::Json& j, DailyConfig& v) {
    Framework::JsonField::Read(j, "levelState", v.levelState);
    Framework::JsonField::Read(j, "SelectedThemeId", v.SelectedThemeId);
}
