#include "app/DataFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"

namespace App {
namespace fs = std::filesystem;

std::string DefaultDataFolder(std::string* error) {
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base-directory rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return (fs::path(xdg) / "clueway").string();
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return (fs::path(home) / ".local" / "share" / "clueway").string();
    if (error) *error = "neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir";
    return {};
}

bool PrepareDataFolder(const std::string& folder, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "the data folder " + folder + " cannot be written: " + why;
        return false;
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail(ec.message());
    if (!fs::is_directory(folder, ec)) return fail("it is not a folder");
    // Permission bits do not tell the whole story (read-only mounts, root): try a real write.
    fs::path probe = fs::path(folder) / (".write-test-" + std::to_string(::getpid()));
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out || !(out << "ok") || !(out.flush())) return fail(std::strerror(errno));
    }
    fs::remove(probe, ec);
    return true;
}

std::string AssetFolder() { return Engine::Assets::Root(); }

}  // namespace App
