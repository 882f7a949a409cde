#pragma once

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

// Installs a manual clock and runs frames on it; every test runs in its own process.
struct Frames {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();

    Frames() {
        Engine::Time::SetClock(clock);
        Engine::Time::SetTimeScale(1);
        Engine::Time::SetMaximumDeltaTime(1.f / 3.f);
    }
    // Advances the clock by dt, then runs one frame, n times.
    void Step(int n = 1, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(dt);
            Engine::FrameLoop::Tick();
        }
    }
};
