/*
 * Runs coroutines on a host and steps frames to see when each wait ends and when coroutine frames
 * are freed. Start runs a routine to its first wait, and the scheduler then resumes it in later
 * frames; a host ends its routines when it is destroyed. Small routines shared by the tests write
 * their steps and their end to a Trace. The tests cover the kinds of wait, nesting, stopping from
 * inside and outside, exceptions and tasks.
 */
#include "engine/runtime/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "tests/engine/runtime/Frames.h"

using namespace Engine;

namespace {

// What routines did, by frame, and how many of their frames were freed.
struct Trace {
    std::vector<std::string> steps;
    int framesFreed = 0;
    // Appends the frame number, so "b@1" means that step b ran in frame 1.
    void Mark(const std::string& what) { steps.push_back(what + "@" + std::to_string(Time::FrameCount())); }
};
// A local of the routine, destroyed when the body ends or when a suspended frame is freed. It
// exists only once the body has begun, so a routine that never started is not counted.
struct FrameProbe {
    // The trace must outlive the routine. Tests declare it before the Owner, which is therefore
    // destroyed first.
    Trace& trace;
    ~FrameProbe() { ++trace.framesFreed; }
};

Routine Frames3(Trace& t) {
    FrameProbe probe{t};
    t.Mark("a");
    co_await NextFrame{};
    t.Mark("b");
    co_await NextFrame{};
    t.Mark("c");
}

Routine Waits(Trace& t, double seconds, bool real) {
    FrameProbe probe{t};
    if (real)
        co_await WaitRealSeconds{seconds};
    else
        co_await WaitSeconds{seconds};
    t.Mark("waited");
}

// With frames at 0 it never waits, and both marks fall in the same step.
Routine Child(Trace& t, int frames) {
    FrameProbe probe{t};
    t.Mark("child start");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    t.Mark("child end");
}

Routine Parent(Trace& t) {
    FrameProbe probe{t};
    t.Mark("parent start");
    co_await Child(t, 2);
    t.Mark("parent after first");
    co_await Child(t, 0);
    t.Mark("parent end");
}

Routine AwaitsTask(Trace& t, Task<int> task) {
    FrameProbe probe{t};
    // If the task failed, its exception comes out here and the mark below is not reached.
    int v = co_await task;
    t.Mark("got " + std::to_string(v));
}

// A game object stand-in: its routines end with it.
struct Owner {
    RoutineHost host;
};

}  // namespace

TEST(Routine, RunsAtOnceToItsFirstWaitThenOneStepAFrame) {
    Frames f;
    Trace t;
    Owner o;
    auto h = o.host.Start(Frames3(t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a@0"}));
    EXPECT_TRUE(h.IsRunning());
    // The last step comes in frame 2; the third frame finds nothing left to run.
    f.Step(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(t.framesFreed, 1);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
    EXPECT_FALSE(o.host.Start(Routine()));  // nothing to run
}

TEST(Routine, EndOfFrameResumesAfterDrawingInTheSameFrame) {
    Frames f;
    std::vector<std::string> order;
    int draw = FrameLoop::AddHandler(FrameStage::Draw, [&] { order.push_back("draw"); });
    int destroy = FrameLoop::AddHandler(FrameStage::Destroy, [&] { order.push_back("destroy"); });
    Owner o;
    auto routine = [](std::vector<std::string>& order) -> Routine {
        for (int i = 0; i < 2; ++i) {
            // The second wait begins while frame 1 is in its end-of-frame step and must hold until
            // frame 2, not go straight on.
            co_await EndOfFrame{};
            order.push_back("end of frame");
        }
    };
    int update = FrameLoop::AddHandler(FrameStage::Update, [&] {
        // Started in Update of frame 1, so its first wait ends after the drawing of that same
        // frame.
        if (Time::FrameCount() == 1) o.host.Start(routine(order));
    });
    f.Step(2);
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end of frame", "destroy", "draw", "end of frame",
                                               "destroy"}));
    for (int id : {draw, destroy, update}) FrameLoop::RemoveHandler(id);
}

TEST(Routine, WaitsCountScaledGameTimeOrRealTime) {
    Frames f;
    Trace t;
    Owner o;
    // At half speed a second of game time takes two real seconds: with frames of 1/60 s the real
    // wait ends at frame 60 and the scaled one at frame 120.
    Time::SetTimeScale(0.5f);
    o.host.Start(Waits(t, 1.0, false));
    o.host.Start(Waits(t, 1.0, true));
    f.Step(59);
    EXPECT_TRUE(t.steps.empty());
    f.Step();  // one second of real time
    EXPECT_EQ(t.steps, (std::vector<std::string>{"waited@60"}));
    f.Step(59);
    EXPECT_EQ(t.steps.size(), 1u);
    f.Step();  // one second of game time at half speed
    EXPECT_EQ(t.steps.back(), "waited@120");
    EXPECT_EQ(t.framesFreed, 2);
}

TEST(Routine, AFixedStepWaitResumesOncePerStepOfGameTimeWhateverTheFrames) {
    Frames f;
    Owner o;
    int steps = 0;
    auto routine = [](int& steps) -> Routine {
        // Never ends by itself; it goes with its host.
        for (;;) {
            co_await WaitForFixedUpdate{};
            ++steps;
        }
    };
    Time::SetFixedDeltaTime(0.02f);
    o.host.Start(routine(steps));
    f.Step(60);  // one second in frames of 1/60 s: exactly 50 steps, none lost to rounding
    EXPECT_EQ(steps, 50);
    EXPECT_EQ(Time::FixedStepCount(), 50);
    // 0.1 s at 0.02 s a step makes five. It is below the largest delta of 1/3 s that Frames sets,
    // so nothing is cut off.
    f.Step(1, 0.1);  // one long frame runs five steps
    EXPECT_EQ(steps, 55);
    Time::SetTimeScale(0);  // paused game time runs none
    f.Step(30);
    EXPECT_EQ(steps, 55);
    // A negative step is ignored and the old value stays.
    Time::SetFixedDeltaTime(-1);
    EXPECT_FLOAT_EQ(Time::FixedDeltaTime(), 0.02f);
}

TEST(Routine, WaitUntilChecksOnceAFrame) {
    Frames f;
    Owner o;
    int checks = 0, done = 0;
    bool open = false;
    auto routine = [](int& checks, int& done, bool& open) -> Routine {
        co_await WaitUntil{[&] {
            ++checks;
            return open;
        }};
        ++done;
    };
    o.host.Start(routine(checks, done, open));
    f.Step(3);
    // Three frames, three checks: Start itself does not ask the condition.
    EXPECT_EQ(checks, 3);
    open = true;
    f.Step(2);
    // The first frame after opening checks once more and goes on; the second has nothing left to
    // check.
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(done, 1);
}

TEST(Routine, AnOwnerDestroyedWhileItWaitsEndsItForGood) {
    Frames f;
    Trace t;
    auto owner = std::make_unique<Owner>();
    auto h = owner->host.Start(Frames3(t));
    owner->host.Start(Waits(t, 5, false));
    owner->host.Start(Parent(t));  // waiting inside a nested routine
    owner.reset();
    EXPECT_FALSE(h.IsRunning());
    // One each for Frames3, Waits and Parent, and one for the Child that Parent waits on.
    EXPECT_EQ(t.framesFreed, 4);  // every frame, nested ones too, freed at once
    auto before = t.steps;
    // 400 frames are more than six seconds, well past the five-second wait, so a routine left over
    // would show itself.
    f.Step(400);
    EXPECT_EQ(t.steps, before);
    h.Stop();  // stopping a routine that has gone is harmless
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Frames f;
    Trace t;
    Owner o;
    RoutineHandle self;
    auto routine = [](Trace& t, RoutineHandle& self) -> Routine {
        FrameProbe probe{t};
        // This wait lets Start return and self be assigned. Without it, Stop would act on a handle
        // that is still empty.
        co_await NextFrame{};
        self.Stop();
        t.Mark("after stop");  // the step in progress goes on to its next wait
        co_await Child(t, 1);  // a child started after the stop never runs
        t.Mark("never");
    };
    self = o.host.Start(routine(t, self));
    f.Step(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"after stop@1"}));
    // Only the routine's own probe counts: the child's body never began, so it made none.
    EXPECT_EQ(t.framesFreed, 1);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_EQ(o.host.RunningCount(), 0u);
}

TEST(Routine, ARoutineThatDestroysItsOwnerWhileRunningIsFreedSafely) {
    Frames f;
    Trace t;
    auto owner = std::make_unique<Owner>();
    auto routine = [](Trace& t, std::unique_ptr<Owner>& owner) -> Routine {
        FrameProbe probe{t};
        co_await NextFrame{};
        owner.reset();  // the host that runs this routine goes away under it
        t.Mark("owner gone");
        // The routine's frame has to survive the loss of its host up to this wait, since the mark
        // above still uses it.
        co_await NextFrame{};
        t.Mark("never");
    };
    owner->host.Start(routine(t, owner));
    owner->host.Start(Frames3(t));
    f.Step(3);
    EXPECT_EQ(owner, nullptr);
    // Frames3 has no "b": the first routine destroyed the host before its turn came in frame 1.
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a@0", "owner gone@1"}));
    EXPECT_EQ(t.framesFreed, 2);
}

TEST(Routine, ARoutineCanStopAllOfItsHostIncludingItselfAndStartAgain) {
    Frames f;
    Trace t;
    Owner o;
    auto routine = [](Trace& t, Owner& o) -> Routine {
        co_await NextFrame{};
        o.host.StopAll();
        // Start runs the new routine at once, even from inside another, hence "a@1" in the current
        // frame.
        o.host.Start(Frames3(t));  // a fresh start after the stop runs normally
        co_await NextFrame{};
        t.Mark("never");
    };
    o.host.Start(routine(t, o));
    o.host.Start(Waits(t, 1, false));
    f.Step(4);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    // Frames3 and Waits; the routine that called StopAll carries no probe.
    EXPECT_EQ(t.framesFreed, 2);
}

TEST(Routine, ANestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    Frames f;
    Trace t;
    Owner o;
    auto h = o.host.Start(Parent(t));
    f.Step(3);
    // The parent goes on in the step in which its child ends. The second child needs no frame, so
    // everything from "child end@2" onwards falls in frame 2.
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start@0", "child start@0", "child end@2",
                                                 "parent after first@2", "child start@2", "child end@2",
                                                 "parent end@2"}));
    EXPECT_EQ(t.framesFreed, 3);
    EXPECT_FALSE(h.IsRunning());
}

TEST(Routine, StoppingAParentFreesTheChildItWaitsOn) {
    Frames f;
    Trace t;
    Owner o;
    auto h = o.host.Start(Parent(t));
    f.Step();
    h.Stop();
    // The parent and its first child; the second was never created.
    EXPECT_EQ(t.framesFreed, 2);
    f.Step(3);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"parent start@0", "child start@0"}));
}

TEST(Routine, AnExceptionIsLoggedAndEndsTheWholeStack) {
    Frames f;
    LogCapture log;
    Trace t;
    Owner o;
    auto failing = [](Trace& t) -> Routine {
        FrameProbe probe{t};
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto parent = [](Trace& t, Routine child) -> Routine {
        FrameProbe probe{t};
        // The child is handed over to the wait. Its exception ends the parent too, so the mark
        // below is not reached.
        co_await std::move(child);
        t.Mark("never");
    };
    auto h = o.host.Start(parent(t, failing(t)));
    f.Step(2);
    EXPECT_TRUE(log.Contains(LogType::Exception, "routine broke"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t.steps.empty());
    // Both the child that threw and the parent that waited on it.
    EXPECT_EQ(t.framesFreed, 2);
}

TEST(Routine, AwaitingATaskResumesInTheRoutineStepAfterItFinishes) {
    Frames f;
    Trace t;
    Owner o;
    CompletionSource<int> main, worker;
    o.host.Start(AwaitsTask(t, main.GetTask()));
    o.host.Start(AwaitsTask(t, worker.GetTask()));
    o.host.Start(AwaitsTask(t, Task<int>::FromResult(1)));  // already done: straight through
    EXPECT_EQ(t.steps, (std::vector<std::string>{"got 1@0"}));
    f.Step(2);
    main.SetResult(2);
    EXPECT_EQ(t.steps.size(), 1u);  // routines resume in their own step, not inside SetResult
    f.Step();
    EXPECT_EQ(t.steps.back(), "got 2@3");
    // The result comes from another thread, but the routine still resumes in the next frame's
    // step. The join makes sure it is set by then.
    std::thread([&] { worker.SetResult(3); }).join();
    f.Step();
    EXPECT_EQ(t.steps.back(), "got 3@4");
    EXPECT_EQ(t.framesFreed, 3);
}

TEST(Routine, AFailedTaskFailsTheRoutineAndAStoppedRoutineIgnoresItsTask) {
    Frames f;
    LogCapture log;
    Trace t;
    auto owner = std::make_unique<Owner>();
    CompletionSource<int> failing, late;
    owner->host.Start(AwaitsTask(t, failing.GetTask()));
    owner->host.Start(AwaitsTask(t, late.GetTask()));
    failing.SetException(std::make_exception_ptr(std::runtime_error("load failed")));
    f.Step();
    EXPECT_TRUE(log.Contains(LogType::Exception, "load failed"));
    // Only the routine whose task failed has ended; the other still waits on late.
    EXPECT_EQ(t.framesFreed, 1);
    owner.reset();
    EXPECT_EQ(t.framesFreed, 2);
    // The waiting routine is already freed, so this result must find nothing to resume.
    late.SetResult(5);
    f.Step(2);
    EXPECT_TRUE(t.steps.empty());
}

TEST(Routine, HandlesAndCounts) {
    Frames f;
    Trace t;
    Owner o;
    auto a = o.host.Start(Frames3(t));
    auto b = o.host.Start(Waits(t, 10, false));
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == a);
    EXPECT_EQ(o.host.RunningCount(), 2u);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 2u);
    o.host.Stop(b);
    // A handle to a stopped routine tests false, though the handle itself was not changed here.
    EXPECT_FALSE(b);
    EXPECT_EQ(o.host.RunningCount(), 1u);
    EXPECT_TRUE(RoutineHandle() == RoutineHandle());
    EXPECT_FALSE(RoutineHandle().IsRunning());
    o.host.StopAll();
    EXPECT_FALSE(a);
    EXPECT_EQ(t.framesFreed, 2);
}
