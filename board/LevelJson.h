#pragma once

#include <string>

#include "engine/json/Json.h"

// Shared by the level record's JSON functions.
namespace LevelJson {

// An unset (empty) text is written as null.
inline void WriteText(Engine::Json& j, const char* name, const std::string& text) {
    j[name] = text.empty() ? Engine::Json(nullptr) : Engine::Json(text);
}

}  // namespace LevelJson
