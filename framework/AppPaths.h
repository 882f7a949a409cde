#pragma once

#include <filesystem>

namespace Framework {

// The application's persistent data folder (picture caches and other files that outlive a run).
// Start-up sets it from the command line; until then it is $XDG_DATA_HOME/clueway, else
// ~/.local/share/clueway.
class AppPaths {
public:
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);
};

}  // namespace Framework
