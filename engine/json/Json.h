#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/DateTime.h"

namespace Engine {

// Stored JSON keeps members in declaration order, writes nulls, enums as numbers and map keys as
// text. Nothing here depends on the process locale.
using Json = nlohmann::ordered_json;

namespace JsonUtil {

// A float as the double with the same shortest decimal form (0.99f is written 0.99).
double FloatValue(float f);
// Shortest round-trip text of a float or double ("0.99", "1", "1e-07").
std::string FormatFloat(float f);
std::string FormatDouble(double d);
// Locale-independent parse of a decimal number; nullopt when the whole text is not a number.
std::optional<double> ParseDouble(std::string_view text);

// Dates are ISO 8601 round-trip text; the minimum date is "0001-01-01T00:00:00".
Json FromDate(const DateTime& d);
std::optional<DateTime> ToDate(const Json& j);

// Parses text; nullopt (no exception) when it is not JSON.
std::optional<Json> Parse(std::string_view text);
// Compact text.
std::string Dump(const Json& j);

}  // namespace JsonUtil
}  // namespace Engine
