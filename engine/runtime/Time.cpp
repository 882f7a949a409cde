/*
 * Keeps game time, unscaled time and fixed steps on top of one replaceable clock. BeginFrame turns
 * the clock's advance since the last frame into a clamped step and adds it to both totals;
 * NextFixedStep then measures its step count against game time, so it belongs after BeginFrame.
 * SetClock restarts totals and counts but keeps the time scale, the step limit and the fixed step
 * length.
 */
#include "engine/runtime/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Engine {
namespace {

std::shared_ptr<Clock>& ClockSlot() {
    static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    return clock;
}

}  // namespace

void Time::SetClock(std::shared_ptr<Clock> clock) {
    ClockSlot() = clock ? std::move(clock) : std::make_shared<RealClock>();
    s_Start = s_LastFrame = ClockSlot()->MonotonicSeconds();
    s_Started = true;
    s_Delta = s_UnscaledDelta = 0;
    s_GameTime = s_UnscaledTime = 0;
    s_Frame = 0;
    s_FixedSteps = 0;
}

void Time::SetFixedDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) s_FixedDelta = seconds;
}

// With a step of 0.02 and game time at 0.05, steps 1 and 2 (0.02, 0.04) are due and step 3 (0.06)
// is not.
bool Time::NextFixedStep() {
    // Counted from the step number rather than summed, so a manual clock lands on whole steps.
    if (double(s_FixedSteps + 1) * double(s_FixedDelta) > s_GameTime + 1e-7) return false;
    ++s_FixedSteps;
    return true;
}

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale)) return;
    s_Scale = scale < 0 ? 0 : scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0) s_MaxDelta = seconds;
}

Clock& Time::GetClock() { return *ClockSlot(); }

ManualClock* Time::Manual() { return dynamic_cast<ManualClock*>(ClockSlot().get()); }

double Time::RealtimeSinceStartup() {
    if (!s_Started) {
        s_Started = true;
        s_Start = s_LastFrame = ClockSlot()->MonotonicSeconds();
    }
    return ClockSlot()->MonotonicSeconds() - s_Start;
}

DateTime Time::UtcNow() { return ClockSlot()->UtcNow(); }

DateTime Time::Now() {
    DateTime utc = UtcNow();
    return utc.AddMinutes(LocalUtcOffsetMinutes(utc)).WithKind(DateTimeKind::Local);
}

int Time::LocalOffsetMinutes() { return LocalUtcOffsetMinutes(UtcNow()); }

std::optional<int> Time::FixedLocalOffsetMinutes() { return ClockSlot()->LocalOffsetMinutes(); }

void Time::BeginFrame() {
    double now = RealtimeSinceStartup() + s_Start;
    double step = std::clamp(now - s_LastFrame, 0.0, double(s_MaxDelta));
    // Stores the real reading: after a 2 s stall at the default limit the frame counts 1/3 s, and
    // the rest is dropped instead of spilling into the next.
    s_LastFrame = now;
    ++s_Frame;
    s_UnscaledDelta = float(step);
    s_Delta = float(step * s_Scale);
    s_UnscaledTime += step;
    s_GameTime += step * s_Scale;
}

}  // namespace Engine
