#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"

namespace Engine::JsonFields {

// While one component entry of a template loads, notes which of its keys were read and what was
// wrong with their values, so the loader can refuse a key no field reads (a typo) and a value no
// field knows ("bold" for a font style) instead of silently keeping the default.
class ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    bool WasRead(std::string_view key) const;
    const std::vector<std::string>& Problems() const { return m_Problems; }

    // The innermost scope of this thread, or null outside a load.
    static ReadScope* Current();
    void Note(std::string_view key) { m_Keys.emplace_back(key); }
    void Problem(std::string message) { m_Problems.push_back(std::move(message)); }

private:
    std::vector<std::string> m_Keys;
    std::vector<std::string> m_Problems;
    ReadScope* m_Outer = nullptr;
};

// The member `key` of an object (null when absent or json is no object); notes the key as read.
// Component loaders look keys up through this, never through json.find.
const Json* Find(const Json& json, std::string_view key);
// Reports a value that cannot be used to the load in progress (logged nowhere else).
void Problem(std::string message);

// Readers for template fields. Each leaves `out` as it was and returns false when the key is
// missing or of the wrong shape, so components keep their defaults.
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

// An enumeration by name ("Bold") or by number; an unknown name is a problem of the load.
template <class E>
bool ReadEnum(const Json& json, std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
    const Json* field = Find(json, key);
    if (!field) return false;
    if (!field->is_string()) return ReadEnum(json, key, out);
    const std::string value = field->get<std::string>();
    std::string known;
    for (auto& [name, e] : names) {
        if (value == name) {
            out = e;
            return true;
        }
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    Problem("\"" + std::string(key) + "\" has no value \"" + value + "\" (one of " + known + ")");
    return false;
}

}  // namespace Engine::JsonFields
