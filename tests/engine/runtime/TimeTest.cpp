/*
 * Pins down how Time derives its values from the clock. Game time is scaled and limited per frame,
 * unscaled time is limited but not scaled, and realtime is read straight from the clock. Most
 * tests move a manual clock through Frames and compare the three; the others look at wall time, at
 * the manual clock alone and at the real clock.
 */
#include "engine/runtime/Time.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/runtime/Frames.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Time;

TEST(Time, FramesAdvanceScaledAndUnscaledTime) {
    Frames f;
    EXPECT_EQ(Time::FrameCount(), 0);
    f.Step(3, 0.1);
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_NEAR(Time::GameTime(), 0.3, 1e-9);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);

    Time::SetTimeScale(2);
    f.Step(1, 0.1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
    // Three steps of 0.1 at scale 1 plus one at scale 2 give 0.3 + 0.2, while unscaled time counts
    // four plain steps.
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    EXPECT_NEAR(Time::UnscaledTime(), 0.4, 1e-6);

    Time::SetTimeScale(0);  // paused game time, real time goes on
    f.Step(1, 0.1);
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_NEAR(Time::GameTime(), 0.5, 1e-6);
    // Equal to game time by coincidence: this is five steps of 0.1, the other is 0.3 + 0.2 + 0.
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.5, 1e-9);
}

TEST(Time, BadScalesAndLimitsAreRefused) {
    Frames f;
    // A negative scale becomes 0, whereas NaN and infinity below are ignored and leave the last
    // good value, 1.5.
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::TimeScale(), 0.f);
    Time::SetTimeScale(1.5f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Time::TimeScale(), 1.5f);
    Time::SetMaximumDeltaTime(-1);
    Time::SetMaximumDeltaTime(std::numeric_limits<float>::quiet_NaN());
    // The refused limits must leave the old one in force: 0.1 at scale 1.5 gives 0.15, neither cut
    // to zero nor turned into NaN.
    f.Step(1, 0.1);
    EXPECT_NEAR(Time::GameTime(), 0.15, 1e-6);
}

TEST(Time, ALongStallCountsAsOneMaximumStepButRealtimeIsExact) {
    Frames f;
    Time::SetMaximumDeltaTime(0.25f);
    f.Step(1, 10);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_NEAR(Time::GameTime(), 0.25, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 0.25, 1e-9);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 10, 1e-9);
}

TEST(Time, RealtimeIsReadFromTheClockBetweenFrames) {
    Frames f;
    f.Step();
    // Moves the clock without running a frame, so realtime gains the 2 seconds while unscaled time
    // stays at the one default step of 1/60.
    f.clock->Advance(2);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2 + 1.0 / 60, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0 / 60, 1e-9);
}

TEST(Time, NowFollowsTheClockInUtcAndLocal) {
    auto clock =
        std::make_shared<Engine::ManualClock>(DateTime(2026, 3, 1, 23, 30, 0, DateTimeKind::Utc), 60);
    Time::SetClock(clock);
    EXPECT_EQ(Time::UtcNow(), DateTime(2026, 3, 1, 23, 30, 0));
    EXPECT_EQ(Time::UtcNow().Kind(), DateTimeKind::Utc);
    // An offset of 60 minutes carries 23:30 past midnight, so the date changes too. Kind is
    // checked separately because equality of the date values does not show it.
    EXPECT_EQ(Time::Now(), DateTime(2026, 3, 2, 0, 30, 0));
    EXPECT_EQ(Time::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Time::LocalOffsetMinutes(), 60);

    clock->Advance(90);
    EXPECT_EQ(Time::UtcNow(), DateTime(2026, 3, 1, 23, 31, 30));
    // The player sets the phone's clock: wall time jumps, monotonic time does not.
    clock->SetUtcNow(DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Time::UtcNow(), DateTime(2027, 1, 1));
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 90, 1e-9);
    clock->Advance(1);
    EXPECT_EQ(Time::UtcNow(), DateTime(2027, 1, 1, 0, 0, 1));
    clock->SetLocalOffsetMinutes(-480);
    // 480 minutes behind UTC takes 00:00:01 on 1 January back to 16:00:01 on the last day of the
    // previous year.
    EXPECT_EQ(Time::Now(), DateTime(2026, 12, 31, 16, 0, 1));
}

TEST(Time, ManualClockIgnoresBackwardSteps) {
    Engine::ManualClock clock;
    clock.Advance(1);
    clock.Advance(-5);
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.MonotonicSeconds(), 1);
}

TEST(Time, RealClockMovesForward) {
    Time::SetClock(nullptr);  // the real clock
    EXPECT_EQ(Time::Manual(), nullptr);
    EXPECT_FALSE(Time::GetClock().IsManual());
    double a = Time::GetClock().MonotonicSeconds();
    auto now = Time::UtcNow();
    // Two readings may be equal on a coarse clock, so this asks for no step back rather than for
    // progress.
    EXPECT_GE(Time::GetClock().MonotonicSeconds(), a);
    EXPECT_GT(now.Year(), 2020);
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
}
