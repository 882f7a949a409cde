#include "support/CommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace TestSupport {
namespace {

// setlocale rather than newlocale: glibc's newlocale leaks its copy of LOCPATH on every call.
bool HasCommaDecimal(const char* name) {
    std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, name)) return false;
    bool comma = std::strcmp(std::localeconv()->decimal_point, ",") == 0;
    std::setlocale(LC_NUMERIC, previous.c_str());
    return comma;
}

}  // namespace

std::optional<std::string> CommaDecimalLocale() {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"})
        if (HasCommaDecimal(name)) return std::string(name);

    // glibc looks a codeset up under its normalised spelling: de_DE.UTF-8 lives in de_DE.utf8.
    // Built aside and renamed into place, so tests running in parallel never see half a locale.
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "clueway-locales";
    fs::path target = folder / "de_DE.utf8";
    std::error_code ec;
    if (!fs::exists(target / "LC_NUMERIC", ec)) {
        fs::create_directories(folder, ec);
        std::string build = (folder / "build-XXXXXX").string();
        if (!::mkdtemp(build.data())) return std::nullopt;
        fs::path built = fs::path(build) / "de_DE.utf8";
        std::string command = "localedef -i de_DE -f UTF-8 '" + built.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) fs::rename(built, target, ec);  // a lost race is fine
        fs::remove_all(build, ec);
        if (!fs::exists(target / "LC_NUMERIC", ec)) return std::nullopt;
    }
    ::setenv("LOCPATH", folder.c_str(), 1);
    if (HasCommaDecimal("de_DE.UTF-8")) return std::string("de_DE.UTF-8");
    return std::nullopt;
}

}  // namespace TestSupport
