#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/ConfigMgr.h"
#include "platform/CloudStore.h"
#include "platform/RemoteConfigFake.h"
#include "platform/CrashReporter.h"
#include "support/FrameStepper.h"
#include "support/PlatformFakes.h"

// A fresh preference store, a manual clock (local time = UTC unless a test moves the offset), a
// recording crash reporter and an in-memory cloud, for the data managers' tests.
class DataTestEnv : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Prefs::Install(Engine::PrefStore::InMemory());
        Engine::MainThread::MarkCurrent();
        fakes = PlatformFakes::Install();
        crash = fakes.crash;
        cloud = fakes.cloud;
    }

    void Frames(int n) { frames.Step(n); }

    // Runs frames until the task finishes (a bounded number).
    template <class T>
    void RunUntilDone(const Engine::Task<T>& task, int maxFrames = 30) {
        frames.RunUntilDone(task, maxFrames * FrameStepper::kFrameSeconds);
        ASSERT_TRUE(task.IsDone()) << "the task did not finish within " << maxFrames << " frames";
    }

    // The shipped tables through ConfigMgr, with a remote service that holds nothing.
    void LoadConfig() {
        auto init = Framework::ConfigMgr::Init();
        RunUntilDone(init);
        init.Result();
        // Let the launch's fetch-and-activate finish too.
        for (int i = 0; i < 20 && Engine::MainThread::PendingCount() > 0; ++i) Frames(1);
    }

    FrameStepper frames{Engine::DateTime(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Utc), 0};
    std::shared_ptr<Engine::ManualClock> clock = frames.ClockPtr();
    PlatformFakes fakes;
    Platform::RecordingCrashReporter* crash = nullptr;
    Platform::LocalCloudStore* cloud = nullptr;
};
