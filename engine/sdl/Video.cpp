#include "engine/sdl/Video.h"

#include <SDL2/SDL_image.h>

namespace Engine::Sdl {

std::unique_ptr<Video> Video::Create(const VideoOptions& options, std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        if (error) *error = "the frame size must be positive";
        return nullptr;
    }
    std::unique_ptr<Video> v(new Video());
    if (options.headless) {
        v->m_Target.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
        if (!v->m_Target) return fail("could not make the frame surface");
        v->m_Renderer.reset(SDL_CreateSoftwareRenderer(v->m_Target.get()));
        if (!v->m_Renderer) return fail("could not make the software renderer");
    } else {
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
        v->m_Window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags));
        if (!v->m_Window) return fail("could not open the window");
        v->m_Renderer.reset(
            SDL_CreateRenderer(v->m_Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        // Machines without a usable GPU driver (and the dummy video driver) draw in software.
        if (!v->m_Renderer) v->m_Renderer.reset(SDL_CreateRenderer(v->m_Window.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!v->m_Renderer) return fail("could not make a renderer for the window");
    }
    SDL_SetRenderDrawBlendMode(v->m_Renderer.get(), SDL_BLENDMODE_BLEND);
    v->RefreshSize();
    return v;
}

bool Video::RefreshSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_Renderer.get(), &w, &h);
    if (m_Window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_Window.get(), &ww, &wh);
        m_PixelScale = ww > 0 ? float(w) / float(ww) : 1.f;
    }
    bool changed = w != m_Width || h != m_Height;
    m_Width = w;
    m_Height = h;
    return changed;
}

void Video::Present() { SDL_RenderPresent(m_Renderer.get()); }

SurfacePtr Video::ReadFrame() const {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, m_Width, m_Height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(m_Renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0)
        return nullptr;
    return s;
}

bool Video::SavePng(const std::string& path, std::string* error) const {
    SurfacePtr frame = ReadFrame();
    if (!frame) {
        if (error) *error = std::string("could not read the frame: ") + SDL_GetError();
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) != 0) {
        if (error) *error = "could not write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace Engine::Sdl
