/*
 * Keeps one process-wide data folder behind a mutex: the first read settles on a default unless a
 * path was set before.
 */
#include "framework/AppPaths.h"

#include <cstdlib>
#include <mutex>
#include <optional>

namespace Framework {

namespace {

std::mutex g_Mutex;
std::optional<std::filesystem::path> g_Path;

std::filesystem::path DefaultPath() {
    // An empty variable counts as unset. With HOME=/home/u and no XDG_DATA_HOME the result is
    // /home/u/.local/share/clueway; with neither, the system's temporary folder is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "clueway";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "clueway";
    return std::filesystem::temp_directory_path() / "clueway";
}

}  // namespace

std::filesystem::path AppPaths::PersistentDataPath() {
    std::lock_guard lock(g_Mutex);
    if (!g_Path) g_Path = DefaultPath();
    // Returned by value, so the caller's copy is unaffected by a later set.
    return *g_Path;
}

void AppPaths::SetPersistentDataPath(std::filesystem::path path) {
    std::lock_guard lock(g_Mutex);
    g_Path = std::move(path);
}

}  // namespace Framework
