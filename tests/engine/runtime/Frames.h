#pragma once

#include <memory>

#include "support/FrameStepper.h"

// A manual clock at scale 1 with the default frame clamp; every test runs in its own process.
struct Frames : FrameStepper {
    std::shared_ptr<Engine::ManualClock> clock = ClockPtr();

    Frames() {
        Engine::Time::SetTimeScale(1);
        Engine::Time::SetMaximumDeltaTime(1.f / 3.f);
    }
};
