#pragma once

#include <functional>
#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

// Drives frames of 1/60 s on a manual clock; installed by each test that needs it.
class ManualFrames {
public:
    ManualFrames() : m_Clock(std::make_shared<Engine::ManualClock>()) {
        Engine::Time::SetClock(m_Clock);
        Engine::FrameLoop::Tick();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            m_Clock->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
    }
    // Frames until `seconds` more of clock time have passed.
    void RunFor(double seconds) {
        double end = m_Clock->MonotonicSeconds() + seconds - 1e-9;
        while (m_Clock->MonotonicSeconds() < end) Step();
    }
    // Frames until the condition holds; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit = 5) {
        double end = m_Clock->MonotonicSeconds() + limit;
        while (!condition()) {
            if (m_Clock->MonotonicSeconds() >= end) return false;
            Step();
        }
        return true;
    }
    double Now() const { return m_Clock->MonotonicSeconds(); }
    Engine::ManualClock& Clock() { return *m_Clock; }

private:
    std::shared_ptr<Engine::ManualClock> m_Clock;
};
