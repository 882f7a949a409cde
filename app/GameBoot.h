#pragma once

#include <string>

namespace Game {

struct BootSettings {
    std::string dataFolder;  // exists and is writable; the preference store is already open in it
    std::string assetFolder;
    bool tablet = false;
    bool headless = false;
};

// Starts the game: called once, after the engine, the window, sound and the preference store are
// up and before the first frame. Installs the desktop stand-ins of the outside services, then boots.
void Boot(const BootSettings& settings);

}  // namespace Game
