#pragma once

#include <string>

namespace App {

// The folder the game keeps its saves in: the chosen one, else $XDG_DATA_HOME/clueway, else
// ~/.local/share/clueway. Empty with the reason in *error when no home can be found.
std::string DefaultDataFolder(std::string* error);

// Creates the folder when missing and proves that a file can be written in it.
bool PrepareDataFolder(const std::string& folder, std::string* error);

// The asset folder: $CLUEWAY_ASSET_ROOT when set, else the one the build was made from.
std::string AssetFolder();

}  // namespace App
