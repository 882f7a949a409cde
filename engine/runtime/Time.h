#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"

namespace Engine {

// Frame time, read by everything that moves. Only the frame loop advances it (BeginFrame).
class Time {
public:
    // Replaces the clock and restarts frame time at 0 (start-up, tests).
    static void SetClock(std::shared_ptr<Clock> clock);
    static Clock& GetClock();
    // The manual clock when one is installed, else null.
    static ManualClock* Manual();

    static float DeltaTime() { return s_Delta; }
    static float UnscaledDeltaTime() { return s_UnscaledDelta; }
    static float TimeScale() { return s_Scale; }
    // Negative scales count as 0; a scale that is not a finite number is ignored.
    static void SetTimeScale(float scale);
    // Longest frame step; a longer gap (a stall, a suspended process) counts as this much.
    // Values that are not positive finite numbers are ignored.
    static void SetMaximumDeltaTime(float seconds);
    // Scaled seconds of game time since start-up.
    static double GameTime() { return s_GameTime; }
    // Unscaled seconds since start-up, read from the clock now (not frame-stepped).
    static double RealtimeSinceStartup();
    // Unscaled seconds at the start of this frame: the sum of the (clamped) frame steps.
    static double UnscaledTime() { return s_UnscaledTime; }
    static int64_t FrameCount() { return s_Frame; }

    static DateTime UtcNow();
    static DateTime Now();
    static int LocalOffsetMinutes();
    static std::optional<int> FixedLocalOffsetMinutes();

    // Called by the frame loop at the start of each frame.
    static void BeginFrame();

    // The fixed step: seconds of game time between fixed steps (0.02 unless set). Values that are
    // not positive finite numbers are ignored.
    static float FixedDeltaTime() { return s_FixedDelta; }
    static void SetFixedDeltaTime(float seconds);
    // Fixed steps run since the clock was set.
    static int64_t FixedStepCount() { return s_FixedSteps; }
    // The frame loop's side: counts one fixed step on and answers true while one is due by this
    // frame's game time (so a long frame runs several, a short one may run none).
    static bool NextFixedStep();

private:
    static inline float s_Delta = 0, s_UnscaledDelta = 0, s_Scale = 1, s_MaxDelta = 1.f / 3.f;
    static inline double s_GameTime = 0, s_UnscaledTime = 0, s_Start = 0, s_LastFrame = 0;
    static inline int64_t s_Frame = 0;
    static inline float s_FixedDelta = 0.02f;
    static inline int64_t s_FixedSteps = 0;
    static inline bool s_Started = false;
};

}  // namespace Engine
