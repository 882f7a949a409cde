#pragma once

namespace Engine {

// The UI's once-a-frame work, run just before drawing: root canvases fitted to the screen, then
// dirty layouts rebuilt. Installed when the first canvas is enabled.
class UISystem {
public:
    static void EnsureHooks();
    // What the frame runs before drawing; callable by hand.
    static void Update();
};

}  // namespace Engine
