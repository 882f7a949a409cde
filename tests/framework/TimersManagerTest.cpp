/*
 * Checks one-shot timers that are identified by their callback. Counter builds a new delegate on
 * each call of Cb, yet delegates bound to the same object and method count as equal, so a timer
 * can be removed or queried without keeping the delegate that started it. The manual clock gives
 * the time of the last run.
 */
#include <gtest/gtest.h>

#include "ManualFrames.h"
#include "framework/TimersManager.h"

using Framework::TimersManager;

namespace {

struct Counter {
    int runs = 0;
    double lastAt = -1;
    ManualFrames* frames = nullptr;
    void Hit() {
        ++runs;
        // Reads the clock through the pointer, so frames must be set before a timer can fire.
        lastAt = frames->Now();
    }
    TimersManager::Callback Cb() { return TimersManager::Callback::Bind<&Counter::Hit>(this); }
};

}  // namespace

TEST(TimersManager, RunsOnceAfterTheInterval) {
    ManualFrames frames;
    Counter c{0, -1, &frames};
    double start = frames.Now();
    TimersManager::AddTimer(1.f, c.Cb());
    frames.RunFor(0.9);
    EXPECT_EQ(c.runs, 0);
    frames.RunFor(0.3);
    EXPECT_EQ(c.runs, 1);
    EXPECT_NEAR(c.lastAt - start, 1.0, 0.05);
    EXPECT_FALSE(TimersManager::IsPending(c.Cb()));
}

TEST(TimersManager, RemoveBeforeTheEndCancels) {
    ManualFrames frames;
    Counter c{0, -1, &frames};
    TimersManager::AddTimer(1.f, c.Cb());
    frames.RunFor(0.5);
    TimersManager::RemoveTimer(c.Cb());
    frames.RunFor(2);
    EXPECT_EQ(c.runs, 0);
}

TEST(TimersManager, SameCallbackTwiceRunsOnceAtTheFirstDeadline) {
    ManualFrames frames;
    Counter c{0, -1, &frames};
    double start = frames.Now();
    TimersManager::AddTimer(1.f, c.Cb());
    frames.RunFor(0.5);
    TimersManager::AddTimer(1.f, c.Cb());
    frames.RunFor(2);
    // The second add at 0.5 s changes nothing: a restarted timer would run at 1.5 s, and a
    // separate one would make two runs.
    EXPECT_EQ(c.runs, 1);
    EXPECT_NEAR(c.lastAt - start, 1.0, 0.05);
}

TEST(TimersManager, SameMethodOnOtherObjectsIsAnotherCallback) {
    ManualFrames frames;
    Counter a{0, -1, &frames}, b{0, -1, &frames};
    TimersManager::AddTimer(0.5f, a.Cb());
    TimersManager::AddTimer(0.5f, b.Cb());
    // Both timers share the method, so only the bound object can tell them apart; b must still
    // run.
    TimersManager::RemoveTimer(a.Cb());
    frames.RunFor(1);
    EXPECT_EQ(a.runs, 0);
    EXPECT_EQ(b.runs, 1);
}
