/*
 * Hooks DailyConfig into the JSON library's conversions by forwarding to the shared JsonField
 * helpers.
 */
#include "framework/DailyConfig.h"

#include "framework/JsonField.h"

void to_json(Engine::Json& j, const DailyConfig& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, DailyConfig& v) { Framework::JsonField::ReadFields(j, v); }
