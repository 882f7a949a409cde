#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/DrawListKey.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/MixerDevice.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/sdl/TtfFontMetrics.h"
#include "engine/sdl/UiRenderer.h"
#include "engine/sdl/Video.h"

namespace Engine::Sdl {

// Which frames the frame loop's draw step draws.
enum class DrawWhen {
    Changed,   // those whose draw list or window changed (the default with a window)
    Captured,  // only those CaptureNextFrame asks for (the default headless)
};

struct BackendOptions {
    VideoOptions video;
    // With a window: SDL's dummy video driver instead of the desktop (tests).
    bool offscreenWindow = false;
    // The silent audio driver even when a sound device exists (headless runs, tests).
    bool silentAudio = false;
    // A font file or folder; empty: $CLUEWAY_FONT, else DejaVu Sans.
    std::string font;
    // Unset: Changed with a window, Captured headless.
    std::optional<DrawWhen> drawWhen;
};

// The desktop backend: SDL's window (or a memory frame when headless), fonts, sound and input,
// hooked into the frame loop. While it lives it reads SDL's events at the start of each frame
// (pointers and keys go to the event system and the keyboard, the frame size to the Screen), lays
// text out with the real font, and draws the UI at the end of the frame's draw step: only a frame
// that differs from the one on screen (or that the window lost) is drawn and presented, so an idle
// screen costs next to nothing.
class Backend {
public:
    // Null with the reason in *error.
    static std::unique_ptr<Backend> Start(const BackendOptions& options, std::string* error);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    Video& GetVideo() { return *m_Video; }
    FontLibrary& Fonts() { return *m_Fonts; }
    MixerDevice& Mixer() { return *m_Mixer; }
    EventPump& Events() { return *m_Events; }
    UiRenderer& Ui() { return *m_Ui; }

    // Writes the next frame drawn as a PNG file, then calls done with the outcome.
    using CaptureDone = std::function<void(bool ok, const std::string& error)>;
    void CaptureNextFrame(std::string path, CaptureDone done);

    // Draws and presents one frame now, changed or not.
    void DrawFrame();
    // The next draw step draws, changed or not (the window's contents were lost).
    void Invalidate() { m_Invalid = true; }
    void SetDrawWhen(DrawWhen when) { m_DrawWhen = when; }
    // Frames presented so far.
    uint64_t Presented() const { return m_PresentCount; }

private:
    Backend() = default;
    void RoutePointer(const PointerEvent& p);
    // The frame loop's draw step.
    void DrawStep();
    void Render(const std::vector<DrawCommand>& commands);

    std::unique_ptr<SdlLibrary> m_Library;
    std::unique_ptr<Video> m_Video;
    std::unique_ptr<FontLibrary> m_Fonts;
    std::unique_ptr<MixerDevice> m_Mixer;
    std::shared_ptr<SdlAudioBackend> m_Audio;
    std::unique_ptr<EventPump> m_Events;
    std::unique_ptr<UiRenderer> m_Ui;
    std::shared_ptr<TtfFontMetrics> m_Metrics;
    std::vector<int> m_Handlers;
    std::string m_CapturePath;
    CaptureDone m_CaptureDone;
    DrawWhen m_DrawWhen = DrawWhen::Changed;
    DrawListKey m_LastDrawn;
    bool m_Invalid = true;
    bool m_PresentWaits = false;
    std::chrono::steady_clock::time_point m_LastPresent;
    bool m_Presented = false;
    uint64_t m_PresentCount = 0;
    bool m_Deferred = false;  // the last frame to be drawn was put off
    std::chrono::steady_clock::time_point m_WaitBegan;
    std::chrono::steady_clock::time_point m_Opened = std::chrono::steady_clock::now();
    // $CLUEWAY_FRAME_LOG: one line a presented frame, its time in milliseconds of the monotonic
    // clock, for measuring start-up from outside.
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> m_FrameLog;
};

}  // namespace Engine::Sdl
