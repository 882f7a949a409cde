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
#include "support/ScreenDriver.h"
#include "support/TempDir.h"

namespace Engine {
class GameObject;
}

// Boots the engine headless for a test: a manual clock, a temporary data folder (removed at the
// end) holding the preference store, the recording audio backend, a log capture, every outside
// service's fake (Fakes) and the asset system on a chosen root. Frames are 1/60 s (FrameStepper);
// input and reads go through the ScreenDriver, by hit-testing as a player's finger would.
class Harness : public FrameStepper, public ScreenDriver {
public:
    struct Options {
        std::string assetRoot = CLUEWAY_SOURCE_DIR "/assets";
        int assetLatencyFrames = 1;
        bool tablet = false;
        Engine::DateTime utcStart = Engine::DateTime(2026, 1, 1, 9, 0, 0, Engine::DateTimeKind::Utc);
        int localOffsetMinutes = 0;
        // A data folder kept from an earlier launch (a relaunch); empty: a fresh one, removed at the end.
        std::filesystem::path dataDir;
        // A game booted for a new player opens level 1 under the typing tutorial's cover; off,
        // the tutorial counts as seen (unless the stored data already says otherwise).
        bool firstLevelTutorial = false;
        // The same for the three hint tutorials (after 1, 4 and 7 completed levels).
        bool hintTutorials = false;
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

    // ---- records
    Engine::RecordingAudioBackend& Sounds() { return *m_Audio; }
    std::vector<std::string> SoundsPlayed() const { return m_Audio->PlayedClips(); }
    Engine::LogCapture& Logs() { return *m_Log; }
    PlatformFakes& Fakes() { return m_Fakes; }
    const std::filesystem::path& DataDir() const { return m_DataPath; }
    const Options& GetOptions() const { return m_Options; }

private:
    Options m_Options;
    std::shared_ptr<Engine::RecordingAudioBackend> m_Audio;
    std::unique_ptr<Engine::LogCapture> m_Log;
    TempDir m_DataDir;
    std::filesystem::path m_DataPath;
    PlatformFakes m_Fakes;
};
