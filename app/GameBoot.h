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
// up and before the first frame. The executable carries a weak placeholder that shows a loading
// screen; the game's own definition, linked into the executable, replaces it.
// NOTE: put that definition in a source of app/ (an object of the executable). A definition that
// sits only inside a static library is never pulled in, because the placeholder already satisfies
// the linker.
void Boot(const BootSettings& settings);

}  // namespace Game
