/*
 * Steps a wrapped routine by hand and checks when its callback runs: after the last step, at once
 * for a null routine, and not at all once stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ManualFrames.h"
#include "framework/CallWrapper.h"

namespace {

// Holds log by reference, so the vector must outlive the routine. It also waits after step3, so it
// ends one frame later than its last entry.
Engine::Routine ThreeSteps(std::vector<std::string>& log) {
    for (int i = 1; i <= 3; ++i) {
        log.push_back("step" + std::to_string(i));
        co_await Engine::NextFrame{};
    }
}

}  // namespace

TEST(CallWrapper, CallsBackOnceRightAfterTheLastStep) {
    ManualFrames frames;
    Engine::RoutineHost host;
    std::vector<std::string> log;
    host.Start(CallWrapper(ThreeSteps(log), [&] { log.push_back("done"); }));
    EXPECT_EQ(log, (std::vector<std::string>{"step1"}));
    // Start has run step1 already; two frames add step2 and step3, and the third ends the routine
    // and calls back in that same frame.
    frames.Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"step1", "step2", "step3"}));
    frames.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step1", "step2", "step3", "done"}));
    frames.Step(3);
    EXPECT_EQ(log.size(), 4u);
}

TEST(CallWrapper, NullRoutineCallsBackAtOnce) {
    ManualFrames frames;
    Engine::RoutineHost host;
    int done = 0;
    host.Start(CallWrapper(Engine::Routine(), [&] { ++done; }));
    EXPECT_EQ(done, 1);
    host.Start(CallWrapper(Engine::Routine(), nullptr));  // no callback: just ends
}

TEST(CallWrapper, StoppedRoutineNeverCallsBack) {
    ManualFrames frames;
    Engine::RoutineHost host;
    std::vector<std::string> log;
    int done = 0;
    auto h = host.Start(CallWrapper(ThreeSteps(log), [&] { ++done; }));
    h.Stop();
    frames.Step(5);
    EXPECT_EQ(done, 0);
}
