#include "engine/sdl/Backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/KeyMap.h"
#include "engine/ui/DrawList.h"

namespace Engine::Sdl {

std::unique_ptr<Backend> Backend::Start(const BackendOptions& options, std::string* error) {
    std::unique_ptr<Backend> b(new Backend());
    VideoDriver driver = options.video.headless  ? VideoDriver::None
                         : options.offscreenWindow ? VideoDriver::Offscreen
                                                   : VideoDriver::Desktop;
    b->m_Library = SdlLibrary::Start(driver, error);
    if (!b->m_Library) return nullptr;
    auto files = FontLibrary::Discover(options.font, error);
    if (!files) return nullptr;
    b->m_Fonts = std::make_unique<FontLibrary>(std::move(*files));
    b->m_Video = Video::Create(options.video, error);
    if (!b->m_Video) return nullptr;
    b->m_Mixer = MixerDevice::Open(options.silentAudio || options.video.headless, error);
    if (!b->m_Mixer) return nullptr;
    b->m_Audio = std::make_shared<SdlAudioBackend>(*b->m_Mixer);
    Audio::SetBackend(b->m_Audio);
    b->m_Events = std::make_unique<EventPump>(*b->m_Video);
    b->m_Ui = std::make_unique<UiRenderer>(b->m_Video->Renderer(), *b->m_Fonts);
    b->m_Metrics = std::make_shared<TtfFontMetrics>(*b->m_Fonts);
    FontMetrics::SetCurrent(b->m_Metrics);

    Backend* self = b.get();
    Screen::SetResolution(b->m_Video->Width(), b->m_Video->Height());
    if (SDL_Window* w = b->m_Video->Window()) {
        float dpi = 0;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w), &dpi, nullptr, nullptr) == 0 && dpi > 0) Screen::SetDpi(dpi);
    }
    b->m_Events->onPointer = [self](const PointerEvent& p) { self->RoutePointer(p); };
    b->m_Events->onKey = [](const KeyEvent& k) {
        if (k.repeat) return;
        Key key = ToEngineKey(k.key);
        if (key == Key::Unknown) return;
        if (k.down) Keyboard::Press(key);
        else Keyboard::Release(key);
    };
    b->m_Events->onText = [](const char* utf8) { Keyboard::TypeText(utf8); };
    b->m_Events->onResize = [](int w, int h) { Screen::SetResolution(w, h); };
    b->m_Events->onExpose = [self] { self->Invalidate(); };
    if (const char* log = std::getenv("CLUEWAY_FRAME_LOG"); log && *log) {
        b->m_FrameLog.reset(std::fopen(log, "a"));
        if (!b->m_FrameLog) Log::Warning(std::string("CLUEWAY_FRAME_LOG: cannot write ") + log);
    }
    b->m_PresentWaits = b->m_Video->PresentWaits();
    b->m_DrawWhen = options.drawWhen.value_or(options.video.headless ? DrawWhen::Captured : DrawWhen::Changed);

    b->m_Handlers.push_back(FrameLoop::AddHandler(FrameStage::PlatformEvents, [self] { self->m_Events->Pump(); }));
    // Late in the draw step, so that whatever else draws in it has run.
    b->m_Handlers.push_back(FrameLoop::AddHandler(FrameStage::Draw, [self] { self->DrawStep(); }, 1000));
    return b;
}

Backend::~Backend() {
    for (int id : m_Handlers) FrameLoop::RemoveHandler(id);
    // Layout must not measure with fonts that are about to close.
    if (m_Metrics) FontMetrics::SetCurrent(nullptr);
    m_Metrics.reset();
    // Textures and fonts go before the renderer and the libraries that made them.
    m_Ui.reset();
    m_Events.reset();
    if (m_Audio) Audio::SetBackend(nullptr);
    m_Audio.reset();
    m_Mixer.reset();
    m_Fonts.reset();
    m_Video.reset();
    m_Library.reset();
}

void Backend::CaptureNextFrame(std::string path, CaptureDone done) {
    m_CapturePath = std::move(path);
    m_CaptureDone = std::move(done);
}

void Backend::RoutePointer(const PointerEvent& p) {
    // The frame's y runs down, the screen's up.
    const Vector2 at{p.x, float(m_Video->Height()) - p.y};
    EventSystem& es = EventSystem::Current();
    switch (p.kind) {
        case PointerEvent::Kind::Down: es.PointerDown(at, p.pointerId); break;
        case PointerEvent::Kind::Move: es.PointerMove(at, p.pointerId); break;
        case PointerEvent::Kind::Up: es.PointerUp(at, p.pointerId); break;
        case PointerEvent::Kind::Scroll: es.Scroll(at, {p.scrollX, p.scrollY}, p.pointerId); break;
        case PointerEvent::Kind::Cancel:
            // Released far outside the frame: the press ends, and over nothing it cannot click.
            es.PointerUp({-1e6f, -1e6f}, p.pointerId);
            break;
    }
}

void Backend::DrawStep() {
    const bool capture = !m_CapturePath.empty();
    if (m_DrawWhen == DrawWhen::Captured && !capture) return;
    auto commands = DrawList::Build();
    const bool changed = m_LastDrawn.Update(commands);
    if (!changed && !m_Invalid && !capture) return;
    const auto frameTime = std::chrono::microseconds(1'000'000 / std::max(FrameLoop::TargetFrameRate(), 1));
    const auto now = std::chrono::steady_clock::now();
    // While work waits for the next frame, that frame comes at once: a frame of such a wait is not
    // drawn before the wait has lasted a frame time, nor within a frame time of the last picture.
    // Nobody would see it, and drawing it (or waiting for the display) delays the work; a short
    // wait shows only its end, not each half-made step.
    const bool waits = FrameLoop::IsHurried() || FrameLoop::WorkWaits();
    if (waits && !m_Deferred) m_WaitBegan = now;
    const bool held = waits && now - std::max(m_LastPresent, m_WaitBegan) < frameTime;
    // The window's first picture waits for the start-up's loads too (a tenth of a second at
    // most): it is then the loading screen rather than an empty frame, and the first present,
    // for which the display server sets up the window's buffer, no longer delays the loads.
    const bool firstWaits = !m_Presented && now - m_Opened < std::chrono::milliseconds(100) && waits;
    if (!capture && (firstWaits || held)) {
        m_Deferred = true;
        m_Invalid = true;
        // Should this frame's work have ended the hurry, the picture still comes at once.
        FrameLoop::RequestPromptFrame();
        return;
    }
    Render(commands);
}

void Backend::DrawFrame() {
    auto commands = DrawList::Build();
    m_LastDrawn.Update(commands);
    Render(commands);
}

void Backend::Render(const std::vector<DrawCommand>& commands) {
    m_Invalid = false;
    m_Deferred = false;
    m_Ui->Draw(commands, m_Video->Height());
    if (!m_CapturePath.empty()) {
        std::string err;
        bool ok = m_Video->SavePng(m_CapturePath, &err);
        m_CapturePath.clear();
        auto done = std::move(m_CaptureDone);
        m_CaptureDone = nullptr;
        if (done) done(ok, err);
    }
    m_Video->Present();
    m_LastPresent = std::chrono::steady_clock::now();
    m_Presented = true;
    ++m_PresentCount;
    if (m_FrameLog) {
        // The system's monotonic clock, which a measuring script reads too.
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(m_FrameLog.get(), "%.3f\n", std::chrono::duration<double, std::milli>(now).count());
        std::fflush(m_FrameLog.get());
    }
}

}  // namespace Engine::Sdl
