/*
 * Splits a text at its single separator and parses both sides as ints; one bad side voids the
 * pair.
 */
#include "config/ConfigRange.h"

#include <charconv>

namespace Config {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseInt(std::string_view s) {
    s = Trim(s);
    // from_chars reads a minus sign but not a plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int value = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "3x" stops early and fails, as does a number too big for
    // int.
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<int, int>> ParsePair(std::string_view text, char separator) {
    auto at = text.find(separator);
    if (at == std::string_view::npos || text.find(separator, at + 1) != std::string_view::npos) return std::nullopt;
    auto a = ParseInt(text.substr(0, at));
    auto b = ParseInt(text.substr(at + 1));
    if (!a || !b) return std::nullopt;
    // The order is not checked: "5,2" gives {5, 2}.
    return std::pair{*a, *b};
}

std::optional<std::pair<int, int>> ParseRange(std::string_view text) { return ParsePair(text, ','); }

}  // namespace Config
