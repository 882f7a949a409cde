#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"

namespace Engine::JsonFields {

// Readers for template fields. Each leaves `out` as it was and returns false when the key is
// missing or of the wrong shape, so components keep their defaults.
// A number that fits a float; false (logged when out of range) otherwise.
bool Number(const Json& value, float& out);

bool Read(const Json& json, std::string_view key, bool& out);
bool Read(const Json& json, std::string_view key, int& out);
bool Read(const Json& json, std::string_view key, float& out);
bool Read(const Json& json, std::string_view key, std::string& out);
// [x, y] or {"x": .., "y": ..}.
bool Read(const Json& json, std::string_view key, Vector2& out);
// [x, y, z], [x, y] or {"x", "y", "z"}.
bool Read(const Json& json, std::string_view key, Vector3& out);
// "#RRGGBB[AA]", a colour name, [r, g, b, a] in 0..1 or {"r", "g", "b", "a"}.
bool Read(const Json& json, std::string_view key, Color& out);

template <class E>
bool ReadEnum(const Json& json, std::string_view key, E& out) {
    int v = 0;
    if (!Read(json, key, v)) return false;
    out = E(v);
    return true;
}

}  // namespace Engine::JsonFields
