#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"

// The one way tests drive time: installs a manual clock and runs frames of 1/60 s on it. No test
// sleeps. Every fixture (window, data, scene, SDL and game harnesses) steps through one of these.
class FrameStepper {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    FrameStepper() : FrameStepper(std::make_shared<Engine::ManualClock>()) {}
    // A clock that starts at a chosen wall-clock time (local = UTC + offset minutes).
    FrameStepper(Engine::DateTime utcStart, int localOffsetMinutes)
        : FrameStepper(std::make_shared<Engine::ManualClock>(utcStart, localOffsetMinutes)) {}
    explicit FrameStepper(std::shared_ptr<Engine::ManualClock> clock) : m_Clock(std::move(clock)) {
        Engine::Time::SetClock(m_Clock);
    }

    // Advances the clock by dt, then runs one frame; n times.
    void Step(int frames = 1, double dt = kFrameSeconds) {
        for (int i = 0; i < frames; ++i) {
            m_Clock->Advance(dt);
            Engine::FrameLoop::Tick();
        }
    }
    // Frames until `seconds` more of clock time have passed.
    void RunFor(double seconds) {
        double end = m_Clock->MonotonicSeconds() + seconds - 1e-9;
        while (m_Clock->MonotonicSeconds() < end) Step();
    }
    // Frames until the condition holds (checked before each frame); false after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 5) {
        double end = m_Clock->MonotonicSeconds() + limitSeconds;
        while (!condition()) {
            if (m_Clock->MonotonicSeconds() >= end - 1e-9) return false;
            Step();
        }
        return true;
    }
    template <class T>
    bool RunUntilDone(const Engine::Task<T>& task, double limitSeconds = 5) {
        return RunUntil([&] { return task.IsDone(); }, limitSeconds);
    }

    double Now() const { return m_Clock->MonotonicSeconds(); }
    Engine::ManualClock& Clock() { return *m_Clock; }
    const std::shared_ptr<Engine::ManualClock>& ClockPtr() const { return m_Clock; }

private:
    std::shared_ptr<Engine::ManualClock> m_Clock;
};
