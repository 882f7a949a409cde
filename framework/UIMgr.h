#pragma once

namespace Framework {

// The window manager. NOTE: only the insets that the player record resets exist so far; the window
// manager itself comes with the view objects.
class UIMgr {
public:
    // Keeps the two insets of the UI root inside the safe area.
    static void ReSize(float top, float bottom) {
        s_Top = top;
        s_Bottom = bottom;
    }
    static float TopInset() { return s_Top; }
    static float BottomInset() { return s_Bottom; }

private:
    static inline float s_Top = 0, s_Bottom = 0;
};

}  // namespace Framework
