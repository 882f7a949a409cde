#include "engine/sdl/Backend.h"

#include "engine/audio/Audio.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"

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

    Backend* self = b.get();
    b->m_Handlers.push_back(FrameLoop::AddHandler(FrameStage::PlatformEvents, [self] { self->m_Events->Pump(); }));
    // Late in the draw step, so that whatever else draws in it has run.
    b->m_Handlers.push_back(FrameLoop::AddHandler(FrameStage::Draw, [self] { self->DrawFrame(); }, 1000));
    return b;
}

Backend::~Backend() {
    for (int id : m_Handlers) FrameLoop::RemoveHandler(id);
    // Textures and fonts go before the renderer and the libraries that made them.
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

void Backend::DrawFrame() {
    SDL_Renderer* r = m_Video->Renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    if (!m_CapturePath.empty()) {
        std::string err;
        bool ok = m_Video->SavePng(m_CapturePath, &err);
        m_CapturePath.clear();
        auto done = std::move(m_CaptureDone);
        m_CaptureDone = nullptr;
        if (done) done(ok, err);
    }
    m_Video->Present();
}

}  // namespace Engine::Sdl
