#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Sprite.h"
#include "support/FrameStepper.h"
#include "support/PlatformFakes.h"
#include "support/TempDir.h"

namespace Engine {
class GameObject;
}

// Boots the engine headless for a test: a manual clock, a temporary data folder (removed at the
// end) holding the preference store, the recording audio backend, a log capture, every outside
// service's fake (Fakes) and the asset system on a chosen root. Frames are 1/60 s. Input goes through hit-testing, the way a player's
// finger would: a tap on an element covered by something else is refused.
class Harness : public FrameStepper {
public:
    struct Options {
        std::string assetRoot = CLUEWAY_SOURCE_DIR "/assets";
        int assetLatencyFrames = 1;
        bool tablet = false;
        Engine::DateTime utcStart = Engine::DateTime(2026, 1, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        int localOffsetMinutes = 0;
    };

    Harness();
    explicit Harness(Options options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Initialises the asset system (running frames until it has), then calls startGame (the
    // game's own start-up) when given. False when the assets could not be initialised.
    bool Boot(std::function<void()> startGame = {});

    // ---- time: Step, RunFor, RunUntil, Now and Clock of the frame stepper
    static constexpr double FrameSeconds = kFrameSeconds;

    // ---- input
    struct TapResult {
        bool ok = false;
        std::string hit;     // path of the topmost object at the point ("" when nothing)
        std::string reason;  // why a tap was refused
        Engine::Vector2 point;
        explicit operator bool() const { return ok; }
    };
    // Taps the centre of the element at `path` (see Find). Refused, with nothing fed, when the
    // element is missing or inactive, or the topmost raycast target at its centre is neither the
    // element, an object inside it, nor one of its ancestors (something covers it).
    TapResult Tap(std::string_view path);
    // Taps a screen point (pixels, origin lower-left); false when nothing is there to receive it.
    TapResult Tap(Engine::Vector2 screenPoint);
    // Press and release separately (a press is refused like a tap).
    TapResult Press(std::string_view path);
    TapResult Press(Engine::Vector2 screenPoint);
    void Release();
    // Presses, keeps the pointer down for `seconds`, releases.
    TapResult Hold(std::string_view path, double seconds);
    // Presses at `from`, moves to `to` over `seconds` (a move every frame), releases.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = 0.2);
    TapResult Drag(std::string_view fromPath, Engine::Vector2 delta, double seconds = 0.2);
    // The screen point at the centre of an element.
    Engine::Vector2 CenterOf(std::string_view path);

    // ---- reading the screen
    // An object by path: a full path from a scene root ("Root/UIRoot/SafeArea/MsgBox/Content"),
    // else the first object (breadth first) whose path ends with it ("MsgBox/Content/Title").
    Engine::GameObject* Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    // Active in the hierarchy (false when missing).
    bool IsActive(std::string_view path) const;
    // The text of the Text component at the path, rich-text tags removed ("" when missing).
    std::string Text(std::string_view path) const;
    // The text as written, tags included.
    std::string RichText(std::string_view path) const;
    // The sprite of the Image at the path (null when none).
    Engine::SpritePtr Sprite(std::string_view path) const;
    // The colour of the Graphic at the path (clear when none).
    Engine::Color ColorOf(std::string_view path) const;
    // The slash path of an object from its scene root.
    static std::string PathOf(const Engine::GameObject* go);

    // ---- records
    Engine::RecordingAudioBackend& Sounds() { return *m_Audio; }
    std::vector<std::string> SoundsPlayed() const { return m_Audio->PlayedClips(); }
    Engine::LogCapture& Logs() { return *m_Log; }
    PlatformFakes& Fakes() { return m_Fakes; }
    const std::filesystem::path& DataDir() const { return m_DataDir.Path(); }

private:
    TapResult Check(std::string_view path);
    TapResult HitAt(Engine::Vector2 point) const;

    Options m_Options;
    std::shared_ptr<Engine::RecordingAudioBackend> m_Audio;
    std::unique_ptr<Engine::LogCapture> m_Log;
    TempDir m_DataDir;
    PlatformFakes m_Fakes;
    Engine::Vector2 m_PointerAt;
    bool m_PointerDown = false;
};
