#include "engine/sdl/Video.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "engine/image/ImageCodec.h"
#include "engine/runtime/Log.h"

namespace Engine::Sdl {
namespace {

// A GPU the desktop's GL driver could use: a DRM render or card node, or the proprietary driver's
// control node. Without one, GL is drawn by the CPU.
bool MachineHasGpu() {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/dri", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return fs::exists("/dev/nvidiactl", ec);
}

// The GL driver's own name for itself, when the renderer draws with GL ("" otherwise).
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || !std::string_view(info.name).starts_with("opengl"))
        return "";
    using GetString = const unsigned char* (*)(unsigned int);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool SoftwareGl(const std::string& glRenderer) {
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SWR"})
        if (glRenderer.find(cpu) != std::string::npos) return true;
    return false;
}

// Measured on a machine without a GPU: an idle-free login screen drawn by SDL's software renderer
// and presented straight to the window costs a third of the CPU it costs through a software GL
// driver, and a quarter of the memory. So GL is used only where a GPU draws it.
RendererPtr CreateWindowRenderer(SDL_Window* window) {
    const char* forced = std::getenv("CLUEWAY_RENDERER");
    const std::string_view choice = forced ? forced : "";
    bool software = choice == "software" || (choice != "gpu" && !MachineHasGpu());
    if (!choice.empty() && choice != "software" && choice != "gpu")
        Log::Warning("CLUEWAY_RENDERER is \"" + std::string(choice) + "\"; expected \"software\" or \"gpu\", choosing by the machine");
    RendererPtr renderer;
    if (!software) {
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (renderer && choice != "gpu" && SoftwareGl(GlRendererName(renderer.get()))) renderer.reset();
    }
    if (!renderer) {
        // The window's pixels go to the display without GL (shared memory on X11).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    return renderer;
}

}  // namespace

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
        v->m_Renderer = CreateWindowRenderer(v->m_Window.get());
        if (!v->m_Renderer) return fail("could not make a renderer for the window");
    }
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

bool Video::PresentWaits() const {
    SDL_RendererInfo info{};
    // SDL's software renderer reports vsync on a window, but its present returns at once.
    return SDL_GetRendererInfo(m_Renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
           !(info.flags & SDL_RENDERER_SOFTWARE);
}

std::string Video::RendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_Renderer.get(), &info) != 0 || !info.name) return "";
    return info.name;
}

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
    Texture2D picture(frame->w, frame->h);
    for (int y = 0; y < frame->h; ++y)
        std::memcpy(picture.Pixels().data() + size_t(y) * frame->w * 4,
                    static_cast<const uint8_t*>(frame->pixels) + size_t(y) * frame->pitch, size_t(frame->w) * 4);
    const std::vector<uint8_t> png = ImageCodec::EncodePng(picture);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    out.close();
    if (png.empty() || !out) {
        if (error) *error = "could not write " + path + (png.empty() ? ": the picture could not be encoded" : "");
        return false;
    }
    return true;
}

}  // namespace Engine::Sdl
