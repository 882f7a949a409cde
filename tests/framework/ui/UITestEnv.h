#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PrefStore.h"
#include "framework/LoadingUI.h"
#include "framework/Main.h"
#include "framework/ThreadMgr.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "platform/CrashReporter.h"
#include "support/FrameStepper.h"
#include "support/PlatformFakes.h"
#include "support/ScreenDriver.h"

// The shipped assets on a manual clock, with the persistent root view and the loading overlay made,
// for the window and scene managers' tests.
class UITestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::Install(Engine::PrefStore::InMemory());
        Engine::MainThread::MarkCurrent();
        Framework::ThreadMgr::Init();
        fakes = PlatformFakes::Install();
        crash = fakes.crash;
        Engine::Screen::SetResolution(1080, 1920);
        Engine::Audio::SetBackend(sound);
        // Comes before any view is loaded, because shipped templates carry game components such as
        // DailyDayItem.
        Game::RegisterGameComponents();
        Engine::Assets::SetRoot(AssetRoot());
        auto init = Engine::Assets::Initialize();
        RunUntilDone(init);
        ASSERT_TRUE(init.Result()) << "the asset catalogue did not load";
        if (WantsSound()) {
            Framework::SoundMgr::Init();
            // The effects source appears some time after Init, so sounds could be missed if a test
            // began earlier.
            ASSERT_TRUE(RunUntil([] { return Framework::SoundMgr::SfxSource() != nullptr; }));
        }
        if (WantsOverlay()) {
            auto overlay = Game::LoadingUI::Init();
            RunUntilDone(overlay);
            overlay.Result();
            // Starts the test without the blocker, so that what IsShown reports comes from the
            // test's own calls.
            Game::LoadingUI::UnBlock();
        }
    }

    // The window manager's closed event is process-wide: a listener of this test must not outlive it.
    void TearDown() override { Framework::UIMgr::EventOnUIClosed.Clear(); }

    virtual std::string AssetRoot() const { return std::string(CLUEWAY_SOURCE_DIR) + "/assets"; }
    virtual bool WantsOverlay() const { return true; }
    // Follows the overlay, so a subclass that needs neither overrides one method.
    virtual bool WantsSound() const { return WantsOverlay(); }

    // How often a clip was played since the test began.
    int Played(const std::string& clip) const {
        int n = 0;
        for (auto& c : sound->PlayedClips()) n += c == clip;
        return n;
    }

    void Frames(int n = 1) { frames.Step(n); }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    // Steps frames until the condition holds; false means the limit passed first, so callers
    // assert on the result.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 5) {
        return frames.RunUntil(condition, limitSeconds);
    }
    template <class T>
    void RunUntilDone(const Engine::Task<T>& task, double limitSeconds = 5) {
        // A fatal failure leaves this helper but not the calling test, which goes on to its next
        // line.
        ASSERT_TRUE(frames.RunUntilDone(task, limitSeconds)) << "the task did not finish";
    }
    double Now() const { return frames.Now(); }

    static Engine::Transform* UIRoot() { return Framework::UIMgr::uiRoot(); }

    // Declared before the clock and the screen driver, which are initialised from it.
    FrameStepper frames;
    std::shared_ptr<Engine::ManualClock> clock = frames.ClockPtr();
    // Taps by hit-testing, as a player would.
    ScreenDriver screen{frames};
    std::shared_ptr<Engine::RecordingAudioBackend> sound = std::make_shared<Engine::RecordingAudioBackend>();
    PlatformFakes fakes;
    // Borrowed from the fakes in SetUp and null until then.
    Platform::RecordingCrashReporter* crash = nullptr;
};
