/*
 * Turns one JSON value into one typed record field, and a float back into JSON. Each ReadMember
 * overload checks kind and range first and assigns out last, so a refused value leaves the field
 * as it was. Refusals go through Wrong, whose exception RowReader rethrows with the field name
 * before TableFromJson adds the table and row.
 */
#include "config/ConfigJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json/JsonInput.h"

namespace Config::detail {

namespace {

// Never returns, so a reader can call it as a guard and carry on without an else.
[[noreturn]] void Wrong(const Engine::Json& value, const char* expected) {
    throw ConfigParseError(std::string("expected ") + expected + ", found " + value.type_name() + " " +
                           Engine::JsonInput::Quote(value));
}

}  // namespace

void ReadMember(const Engine::Json& value, int& out) {
    if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Wrong(value, "a 32-bit integer");
        out = int(v);
        return;
    }
    if (value.is_number_unsigned()) {
        auto v = value.get<uint64_t>();
        if (v > uint64_t(std::numeric_limits<int>::max())) Wrong(value, "a 32-bit integer");
        out = int(v);
        return;
    }
    if (value.is_number_float()) {
        double d = value.get<double>();
        // A whole number held as a double is accepted: 3.0 gives 3, while 3.5 falls through to
        // Wrong. The range is tested before the cast because converting an out-of-range double to
        // int is undefined.
        if (std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max()) {
            out = int(d);
            return;
        }
    }
    Wrong(value, "a whole number");
}

void ReadMember(const Engine::Json& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return;
    }
    if (value.is_number_integer() || value.is_number_unsigned()) {
        auto v = value.get<int64_t>();
        if (v == 0 || v == 1) {
            out = v == 1;
            return;
        }
    }
    Wrong(value, "true or false");
}

// Out of range reads as an error, never as an infinite or undefined float.
void ReadMember(const Engine::Json& value, float& out) {
    if (!value.is_number()) Wrong(value, "a number");
    const double d = value.get<double>();
    // 1e39 is a finite double but above the float maximum of about 3.4e38, so it stops here.
    if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) Wrong(value, "a number in range");
    out = float(d);
}

void ReadMember(const Engine::Json& value, double& out) {
    if (!value.is_number()) Wrong(value, "a number");
    const double d = value.get<double>();
    if (!std::isfinite(d)) Wrong(value, "a number in range");
    out = d;
}

void ReadMember(const Engine::Json& value, std::string& out) {
    if (!value.is_string()) Wrong(value, "a text");
    out = value.get<std::string>();
}

// RowReader skips null before calling this, so an empty optional stays empty.
void ReadMember(const Engine::Json& value, std::optional<std::string>& out) {
    if (!value.is_string()) Wrong(value, "a text");
    out = value.get<std::string>();
}

void WriteMember(Engine::Json& j, float v) { j = Engine::JsonUtil::FloatValue(v); }

}  // namespace Config::detail
