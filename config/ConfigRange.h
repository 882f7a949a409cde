#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace Config {

// A range text "a,b" (first and last value, both included): exactly two whole numbers separated
// by one comma; blanks around a number are allowed. Nullopt for any other text.
std::optional<std::pair<int, int>> ParseRange(std::string_view text);

// Two whole numbers separated by ';' ("3;3"), as Subsection and the fly-hint counts hold them.
std::optional<std::pair<int, int>> ParsePair(std::string_view text, char separator = ';');

}  // namespace Config
