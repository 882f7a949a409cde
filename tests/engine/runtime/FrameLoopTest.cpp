/*
 * Checks the order of work within a frame, how handlers are sorted, added, removed and fail, and
 * how the loop reacts to quit, focus, pause and waiting work. Most tests step single frames
 * through Frames, whose clock is manual; those about Run let the loop drive itself until a handler
 * requests a quit. Handlers hold references to locals of their test, and the tests of Run remove
 * them at the end.
 */
#include "engine/runtime/FrameLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/ThreadTimer.h"
#include "tests/engine/runtime/Frames.h"

using namespace Engine;

TEST(FrameLoop, RunsTheStagesInFrameOrder) {
    Frames f;
    f.Step();
    std::vector<std::string> order;
    // Listed from last stage to first, so the expected order cannot come from the order of
    // registration.
    const std::pair<FrameStage, const char*> stages[] = {
        {FrameStage::Destroy, "destroy"},
        {FrameStage::EndOfFrame, "end"},
        {FrameStage::Draw, "draw"},
        {FrameStage::LateUpdate, "late"},
        {FrameStage::Animators, "animators"},
        {FrameStage::Tweens, "tweens"},
        {FrameStage::Routines, "routines"},
        {FrameStage::Update, "update"},
        {FrameStage::Timers, "timers"},
        {FrameStage::Posted, "posted"},
        {FrameStage::Network, "network"},
        {FrameStage::Input, "input"},
        {FrameStage::PlatformEvents, "events"},
    };
    // Each handler keeps its own copy of the name, while all of them write to the one list.
    for (auto& [stage, name] : stages)
        FrameLoop::AddHandler(stage, [&order, name = name] { order.push_back(name); });
    // The engine's own steps, each at its place.
    MainThread::Post([&] { order.push_back("post"); });
    Yield().Then([&](const Task<>&) { order.push_back("delay"); });
    // With no delay it is due in the very next step, after the Yield continuation and before the
    // handlers of the Timers stage.
    ThreadTimer::Start(0, 0, [&] { order.push_back("timer"); });
    RoutineHost host;
    // The list is a parameter because a coroutine keeps its parameters in its own frame; captures
    // would stay in the lambda object, which must then outlive the routine.
    auto routine = [](std::vector<std::string>& order) -> Routine {
        co_await NextFrame{};
        order.push_back("routine");
        co_await EndOfFrame{};
        order.push_back("routine end of frame");
    };
    // Start runs the routine up to its first wait, so nothing is recorded before the step.
    host.Start(routine(order));
    f.Step();
    // The engine's own work comes before the handlers of the same stage: "post" before "posted",
    // "routine" before "routines", and "routine end of frame" before "end".
    EXPECT_EQ(order,
              (std::vector<std::string>{"events", "input", "network", "post", "posted", "delay", "timer",
                                        "timers", "update", "routine", "routines", "tweens", "animators",
                                        "late", "draw", "routine end of frame", "end", "destroy"}));
}

TEST(FrameLoop, HandlersRunByOrderThenByArrival) {
    Frames f;
    std::vector<int> ran;
    FrameLoop::AddHandler(
        FrameStage::Update, [&] { ran.push_back(1); }, 5);
    FrameLoop::AddHandler(
        FrameStage::Update, [&] { ran.push_back(2); }, -1);
    FrameLoop::AddHandler(
        FrameStage::Update, [&] { ran.push_back(3); }, 5);
    // Given no order, it runs between -1 and 5 although it was added last. The two with order 5
    // keep their arrival order, which gives 2, 4, 1, 3.
    FrameLoop::AddHandler(FrameStage::Update, [&] { ran.push_back(4); });
    f.Step();
    EXPECT_EQ(ran, (std::vector<int>{2, 4, 1, 3}));
}

TEST(FrameLoop, AHandlerRemovedDuringItsStageIsNotCalled) {
    Frames f;
    struct Component {
        int updates = 0;
        void Update() { ++updates; }
    };
    auto victim = std::make_unique<Component>();
    int victimId = 0, added = 0;
    // The first handler destroys the second's object and removes it; it also adds one for next time.
    FrameLoop::AddHandler(FrameStage::Update, [&] {
        // In the second frame the victim is gone, so the handler returns early and adds nothing
        // more.
        if (!victim) return;
        victim.reset();
        // victimId is captured by reference, since it gets its value only after this handler has
        // been registered.
        FrameLoop::RemoveHandler(victimId);
        FrameLoop::AddHandler(FrameStage::Update, [&] { ++added; });
    });
    // The second handler keeps a plain pointer, which dangles once the first has run. Calling it
    // after its removal would use a destroyed object.
    Component* raw = victim.get();
    victimId = FrameLoop::AddHandler(FrameStage::Update, [raw] { raw->Update(); });
    f.Step();
    // A handler added while its stage runs waits for the next frame.
    EXPECT_EQ(added, 0);
    f.Step();
    EXPECT_EQ(added, 1);
}

TEST(FrameLoop, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    Frames f;
    LogCapture log;
    int later = 0;
    FrameLoop::AddHandler(FrameStage::Update, [] { throw std::runtime_error("update broke"); });
    // An int is no std::exception, yet it must be caught and logged as well, hence the count of 2
    // below.
    FrameLoop::AddHandler(FrameStage::Update, [] { throw 3; });
    FrameLoop::AddHandler(FrameStage::Draw, [&] { ++later; });
    f.Step();
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(log.Contains(LogType::Exception, "update broke"));
    EXPECT_EQ(log.Count(LogType::Exception), 2u);
}

TEST(FrameLoop, ATickFromInsideAFrameIsRefused) {
    Frames f;
    LogCapture log;
    int updates = 0;
    FrameLoop::AddHandler(FrameStage::Update, [&] {
        ++updates;
        // If this were let through, Update would run again inside itself and recurse without end.
        FrameLoop::Tick();
    });
    f.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "inside a frame"));
    // The refusal leaves the loop working: the next frame runs normally and updates goes from 1 to
    // 2.
    f.Step();
    EXPECT_EQ(updates, 2);
}

TEST(FrameLoop, FocusAndPauseSignalOnlyChanges) {
    std::vector<std::string> seen;
    FrameLoop::OnFocus() += Delegate<void(bool)>([&](bool v) { seen.push_back(v ? "focus" : "blur"); });
    FrameLoop::OnPause() += Delegate<void(bool)>([&](bool v) { seen.push_back(v ? "pause" : "resume"); });
    EXPECT_TRUE(FrameLoop::HasFocus());
    EXPECT_FALSE(FrameLoop::IsPaused());
    // Focus is already true, so nothing is signalled. The same goes for the second SetPaused(true)
    // below, so six calls give four entries.
    FrameLoop::SetFocus(true);
    FrameLoop::SetFocus(false);
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(true);
    FrameLoop::SetPaused(false);
    FrameLoop::SetFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(FrameLoop::IsPaused());
}

TEST(FrameLoop, RunStopsAtAQuitRequestAndSignalsQuit) {
    Time::SetClock(nullptr);
    FrameLoop::SetTargetFrameRate(0);  // no frame pacing: the test does not wait
    EXPECT_EQ(FrameLoop::TargetFrameRate(), 0);
    int frames = 0, quits = 0;
    FrameLoop::OnQuit() += Delegate<void()>([&] { ++quits; });
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        // The frame that makes the request is the last one: Run returns with frames at 3.
        if (++frames == 3) FrameLoop::RequestQuit();
    });
    FrameLoop::Run();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(FrameLoop::QuitRequested());
    // The request stays set after Run has returned, until it is reset.
    FrameLoop::ResetQuit();
    EXPECT_FALSE(FrameLoop::QuitRequested());
    FrameLoop::RemoveHandler(id);
}

// While work waits for the next frame, frames run at once and say so; a probe that is gone or
// says no leaves the frames to their pace.
TEST(FrameLoop, WorkForWhenNothingWaitsRunsAfterTheFirstUnhurriedFrame) {
    Time::SetClock(nullptr);
    FrameLoop::SetTargetFrameRate(1000);
    // -1 marks that the work has not run yet.
    int waiting = 3, frames = 0, ranAfter = -1;
    int probe = FrameLoop::AddHurryProbe([&] { return waiting > 0; });
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        ++frames;
        --waiting;
        // Three frames follow the one that ends the wait. If the work ran again in them, ranAfter
        // would rise above 3.
        if (frames == 6) FrameLoop::RequestQuit();
    });
    FrameLoop::WhenNothingWaits([&] { ranAfter = frames; });
    FrameLoop::Run();
    FrameLoop::ResetQuit();
    EXPECT_EQ(ranAfter, 3) << "it runs once frame 3 has ended the wait, and once";

    // Work that keeps waiting holds it back for two seconds of Run, no longer.
    waiting = 1 << 30;
    ranAfter = -1;
    bool ran = false;
    // The old handler counts waiting down; with it gone the probe goes on saying that work waits.
    FrameLoop::RemoveHandler(id);
    id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        // Run can end only after the held work has run, so work that was never let go would hang
        // the test rather than fail it.
        if (ran) FrameLoop::RequestQuit();
    });
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::WhenNothingWaits([&] { ran = true; });
    FrameLoop::Run();
    FrameLoop::ResetQuit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(ran);
    EXPECT_GE(seconds, 2.0);
    // The upper bound is loose, to leave room for a slow machine.
    EXPECT_LT(seconds, 10.0);
    // Probe and handler refer to locals of this test, so they go before those do.
    FrameLoop::RemoveHurryProbe(probe);
    FrameLoop::RemoveHandler(id);
    FrameLoop::SetTargetFrameRate(60);
}

TEST(FrameLoop, FramesRunAtOnceWhileAProbeSaysWorkWaits) {
    Time::SetClock(nullptr);
    FrameLoop::SetTargetFrameRate(1000);  // paced frames, but short ones
    // The probe's answer after one frame shows in the next. Frame 1 is unhurried and lowers
    // waiting from 3 to 2, frames 2 and 3 are hurried, and frame 3 brings it to 0, so frames 4 and
    // 5 keep their pace.
    std::vector<bool> hurried;
    int waiting = 3;
    int probe = FrameLoop::AddHurryProbe([&] { return waiting > 0; });
    // A probe that says no does not outvote one that says yes.
    int never = FrameLoop::AddHurryProbe([] { return false; });
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        hurried.push_back(FrameLoop::IsHurried());
        --waiting;
        if (hurried.size() == 5) FrameLoop::RequestQuit();
    });
    FrameLoop::Run();
    EXPECT_EQ(hurried, (std::vector<bool>{false, true, true, false, false}));
    EXPECT_FALSE(FrameLoop::IsHurried()) << "outside Run no frame is hurried";

    // Clears the request that ended the first Run before Run is called again.
    FrameLoop::ResetQuit();
    FrameLoop::RemoveHurryProbe(probe);
    // High enough that the removed probe would say yes through all five frames, if it were still
    // asked.
    waiting = 10;
    hurried.clear();
    FrameLoop::Run();
    EXPECT_EQ(hurried, std::vector<bool>(5, false)) << "a removed probe is not asked";
    FrameLoop::ResetQuit();
    FrameLoop::RemoveHurryProbe(never);
    FrameLoop::RemoveHandler(id);
    FrameLoop::SetTargetFrameRate(60);
}
