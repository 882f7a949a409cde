#pragma once

#include <string>

#include "engine/sdl/SdlHandles.h"

namespace Engine::Sdl {

struct VideoOptions {
    // No window: frames are drawn into a memory surface of this size (headless runs).
    bool headless = false;
    int width = 540;
    int height = 960;
    std::string title = "Clueway";
    bool resizable = true;
};

// Where frames are drawn: a window with its renderer, or a memory surface with SDL's software
// renderer. The size is in output pixels, which is what the pointer and the Screen use.
// A window is drawn with GL only where a GPU draws it; elsewhere SDL's software renderer presents
// without GL. CLUEWAY_RENDERER=software or =gpu forces the choice.
class Video {
public:
    // Null with the reason in *error. SDL must be running (SdlLibrary).
    static std::unique_ptr<Video> Create(const VideoOptions& options, std::string* error);

    SDL_Renderer* Renderer() const { return m_Renderer.get(); }
    SDL_Window* Window() const { return m_Window.get(); }
    bool Headless() const { return !m_Window; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Output pixels per window unit (above 1 on high-density displays).
    float PixelScale() const { return m_PixelScale; }

    // Re-reads the output size after the window changed; true when it differs.
    bool RefreshSize();
    void Present();
    // SDL's name for the renderer ("software", "opengl", ...).
    std::string RendererName() const;
    // Present waits for the display's next refresh.
    bool PresentWaits() const;

    // The frame drawn so far (call before Present), as a 32-bit RGBA surface.
    SurfacePtr ReadFrame() const;
    bool SavePng(const std::string& path, std::string* error) const;

private:
    Video() = default;

    WindowPtr m_Window;
    SurfacePtr m_Target;  // headless only
    RendererPtr m_Renderer;
    int m_Width = 0, m_Height = 0;
    float m_PixelScale = 1;
};

}  // namespace Engine::Sdl
