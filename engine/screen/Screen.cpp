/*
 * Holds one screen state for the whole process behind the static Screen functions; each setter
 * stores its value first and then raises the signal, so handlers read the new state.
 */
#include "engine/screen/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::kPhoneWidth;
    int height = Screen::kPhoneHeight;
    float dpi = 420;
    Rect safe{0, 0, float(Screen::kPhoneWidth), float(Screen::kPhoneHeight)};
    Signal<> changed;
};

ScreenState& S() {
    // Built on first use, so it is ready even for callers that run during static initialisation.
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
Rect Screen::SafeArea() { return S().safe; }

void Screen::SetResolution(int width, int height) {
    auto& s = S();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    // Replaces any earlier safe area, so SetSafeArea has to come after SetResolution.
    s.safe = {0, 0, float(s.width), float(s.height)};
    s.changed.Invoke();
}

void Screen::SetSafeArea(Rect area) {
    S().safe = area;
    S().changed.Invoke();
}

void Screen::SetDpi(float dpi) {
    S().dpi = dpi;
    S().changed.Invoke();
}

Signal<>& Screen::OnChanged() { return S().changed; }

}  // namespace Engine
