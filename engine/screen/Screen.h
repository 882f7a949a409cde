#pragma once

#include "engine/runtime/Delegate.h"
#include "engine/scene/Vector.h"

namespace Engine {

// The device screen in pixels: origin at the lower-left corner, y up (the way screen points reach
// the event system). The backend (window size) or a test sets it; canvases follow every change.
class Screen {
public:
    static constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;
    static constexpr int kTabletWidth = 1536, kTabletHeight = 2048;

    static int Width();
    static int Height();
    static float Dpi();
    // The part of the screen clear of notches and system bars; the full screen unless set.
    static Rect SafeArea();

    // Sets the size; the safe area becomes the full screen.
    static void SetResolution(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetDpi(float dpi);
    // Phone (1080 x 1920) and tablet (1536 x 2048) proportions.
    static void UsePhone() { SetResolution(kPhoneWidth, kPhoneHeight); }
    static void UseTablet() { SetResolution(kTabletWidth, kTabletHeight); }

    // Raised after any change of size, safe area or DPI.
    static Signal<>& OnChanged();
};

}  // namespace Engine
