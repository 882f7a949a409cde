#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/runtime/Clock.h"
#include "support/FrameStepper.h"
#include "engine/scene/GameObject.h"
#include "engine/sdl/Backend.h"

namespace SdlTest {

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool Near(int R, int G, int B, int tolerance = 8) const {
        return std::abs(r - R) <= tolerance && std::abs(g - G) <= tolerance && std::abs(b - B) <= tolerance;
    }
};

// A headless backend with one root canvas at scale 1 (a canvas unit is a frame pixel), frames
// stepped on a manual clock.
class UiFrame {
public:
    explicit UiFrame(int width = 200, int height = 200);
    ~UiFrame();

    // An object under parent (the canvas when null) covering the frame rect x, y (from the
    // top-left, y down, as in the PNG) of size w x h.
    Engine::GameObject* Box(const std::string& name, float x, float y, float w, float h,
                            Engine::GameObject* parent = nullptr);
    void Frame();
    // The colour at a frame pixel (y down) of the last frame drawn.
    Pixel At(int x, int y);

    Engine::Sdl::Backend& Backend() { return *m_Backend; }
    Engine::GameObject* Canvas() { return m_Canvas; }

private:
    FrameStepper m_Frames;
    std::unique_ptr<Engine::Sdl::Backend> m_Backend;
    Engine::GameObject* m_Canvas = nullptr;
    Engine::Sdl::SurfacePtr m_Frame;
    int m_Height;
};

}  // namespace SdlTest
