/*
 * Turns members of a JSON object into typed values for component loaders. The readers look keys up
 * through Find, which notes each one in the current ReadScope, and unusable values are reported
 * there or in the log. The current scope is a thread-local pointer, and nested scopes form a stack
 * through m_Outer.
 */
#include "engine/scene/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/json/JsonInput.h"
#include "engine/runtime/Log.h"

namespace Engine::JsonFields {
namespace {

// Null when no load is in progress on this thread; Find and Problem then record nothing.
thread_local ReadScope* t_Scope = nullptr;

const Json* Field(const Json& json, std::string_view key) { return Find(json, key); }

// A number that does not fit is unreadable: the field keeps its default, and the log says so.
bool OutOfRange(const Json& j, const char* type) {
    // Returns false in all cases, so that a reader can log and fail in one return statement.
    Log::Warning(std::string("view template: ") + JsonInput::Quote(j) + " is out of range for " + type +
                 "; the field keeps its default");
    return false;
}

bool Number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Tested as a double, because converting a value beyond float's range is undefined. 1e39 is
    // refused, as the largest float is about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return OutOfRange(j, "a float");
    out = float(d);
    return true;
}

}  // namespace

ReadScope::ReadScope() : m_Outer(t_Scope) { t_Scope = this; }
// Scopes must end in the reverse order of their creation, as local variables do, or t_Scope would
// point to a dead one.
ReadScope::~ReadScope() { t_Scope = m_Outer; }
ReadScope* ReadScope::Current() { return t_Scope; }

bool ReadScope::WasRead(std::string_view key) const {
    for (auto& k : m_Keys)
        if (k == key) return true;
    return false;
}

const Json* Find(const Json& json, std::string_view key) {
    // Noted before the lookup, so a key counts as read even when it is absent.
    if (t_Scope) t_Scope->Note(key);
    if (!json.is_object()) return nullptr;
    auto it = json.find(key);
    return it == json.end() ? nullptr : &*it;
}

void Problem(std::string message) {
    if (t_Scope) t_Scope->Problem(std::move(message));
}

bool Read(const Json& json, std::string_view key, bool& out) {
    const Json* j = Field(json, key);
    if (!j) return false;
    if (j->is_boolean()) out = j->get<bool>();
    else if (j->is_number_unsigned()) out = j->get<uint64_t>() != 0;
    else if (j->is_number_integer()) out = j->get<int64_t>() != 0;
    else return false;
    return true;
}

bool Read(const Json& json, std::string_view key, int& out) {
    const Json* j = Field(json, key);
    if (!j || !j->is_number()) return false;
    // The unsigned test comes first because an unsigned number also counts as an integer, and a
    // large one would turn negative as int64_t. 3000000000 is above 2147483647 and is refused.
    if (j->is_number_unsigned()) {
        const auto u = j->get<uint64_t>();
        if (u > uint64_t(std::numeric_limits<int>::max())) return OutOfRange(*j, "an int");
        out = int(u);
    } else if (j->is_number_integer()) {
        const auto i = j->get<int64_t>();
        if (!std::in_range<int>(i)) return OutOfRange(*j, "an int");
        out = int(i);
    } else {
        const double d = j->get<double>();
        // The bounds lie one beyond int's range because the cast drops the fraction: 2147483647.9
        // passes and becomes 2147483647, 2147483648.0 fails. The condition is negated so that NaN,
        // which fails both comparisons, is refused as well.
        if (!(d > double(std::numeric_limits<int>::min()) - 1.0 && d < double(std::numeric_limits<int>::max()) + 1.0))
            return OutOfRange(*j, "an int");
        out = int(d);
    }
    return true;
}

bool Read(const Json& json, std::string_view key, float& out) {
    const Json* j = Field(json, key);
    return j && Number(*j, out);
}

bool Read(const Json& json, std::string_view key, std::string& out) {
    const Json* j = Field(json, key);
    if (!j || !j->is_string()) return false;
    out = j->get<std::string>();
    return true;
}

bool Read(const Json& json, std::string_view key, Vector2& out) {
    const Json* j = Field(json, key);
    if (!j) return false;
    // Works on a copy, so an array whose second element is bad leaves out untouched. The object
    // form may be partial: {"x": 5} keeps the old y.
    Vector2 v = out;
    if (j->is_array() && j->size() >= 2) {
        if (!Number((*j)[0], v.x) || !Number((*j)[1], v.y)) return false;
    } else if (j->is_object()) {
        Read(*j, "x", v.x);
        Read(*j, "y", v.y);
    } else {
        return false;
    }
    out = v;
    return true;
}

bool Read(const Json& json, std::string_view key, Vector3& out) {
    const Json* j = Field(json, key);
    if (!j) return false;
    Vector3 v = out;
    if (j->is_array() && j->size() >= 2) {
        if (!Number((*j)[0], v.x) || !Number((*j)[1], v.y)) return false;
        // A third element is optional: [1, 2] keeps the old z, but one that is present and not a
        // usable number fails the whole read.
        if (j->size() >= 3 && !Number((*j)[2], v.z)) return false;
    } else if (j->is_object()) {
        Read(*j, "x", v.x);
        Read(*j, "y", v.y);
        Read(*j, "z", v.z);
    } else {
        return false;
    }
    out = v;
    return true;
}

bool Read(const Json& json, std::string_view key, Color& out) {
    const Json* j = Field(json, key);
    if (!j) return false;
    if (j->is_string()) {
        auto c = Color::Parse(j->get<std::string>());
        if (!c) {
            // An unknown colour name is reported to the load, while a value of the wrong shape
            // just returns false.
            Problem("\"" + std::string(key) + "\" has no colour \"" + j->get<std::string>() + "\"" +
                    (j->get<std::string>().starts_with("@") ? " in the palette (Palette.json)" : ""));
            return false;
        }
        out = *c;
        return true;
    }
    Color c = out;
    if (j->is_array() && j->size() >= 3) {
        if (!Number((*j)[0], c.r) || !Number((*j)[1], c.g) || !Number((*j)[2], c.b)) return false;
        // An array without a fourth element means opaque, whatever alpha out had: [1, 0, 0] gives
        // alpha 1. The object form below keeps what it does not mention, so {"a": 0.5} changes
        // alpha alone.
        c.a = 1;
        if (j->size() >= 4 && !Number((*j)[3], c.a)) return false;
    } else if (j->is_object()) {
        Read(*j, "r", c.r);
        Read(*j, "g", c.g);
        Read(*j, "b", c.b);
        Read(*j, "a", c.a);
    } else {
        return false;
    }
    out = c;
    return true;
}

}  // namespace Engine::JsonFields
