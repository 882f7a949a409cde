#pragma once

#include <optional>
#include <string>

namespace TestSupport {

// The name of a locale that writes decimals with a comma (de_DE and the like), for tests that prove
// formatting and parsing ignore the process locale. Uses an installed one, else compiles de_DE into
// a temporary folder with localedef and points LOCPATH there (setlocale then finds it by name;
// prefer setlocale to newlocale/std::locale, which leak LOCPATH in glibc). None when the machine has neither.
std::optional<std::string> CommaDecimalLocale();

}  // namespace TestSupport
