/*
 * Checks ThreadTimer in its two modes. With the manual clock that Frames installs, ticks run from
 * f.Step in order of due time, so the tests can compare exact lists. With the real clock, ticks
 * run on a worker thread, and the test pumps frames until a CompletionSource carries the news back
 * to the main thread.
 */
#include "engine/runtime/ThreadTimer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Task.h"
#include "tests/engine/runtime/Frames.h"

using namespace Engine;

TEST(ManualTimer, FirstDelayThenEveryPeriod) {
    Frames f;
    std::vector<int64_t> ticks;  // in ms of clock time
    auto timer = ThreadTimer::Start(
        250, 100, [&] { ticks.push_back(std::llround(Time::RealtimeSinceStartup() * 1000)); });
    f.Step(1, 0.2);
    EXPECT_TRUE(ticks.empty());
    f.Step(1, 0.05);
    EXPECT_EQ(ticks, (std::vector<int64_t>{250}));
    // A long frame delivers every period that fits in it.
    f.Step(1, 0.35);
    // Ticks are due at 250, then 350, 450, 550 and 650 ms. The step to 600 delivers the middle
    // three, and they all read 600 because the clock has already moved when they run.
    EXPECT_EQ(ticks, (std::vector<int64_t>{250, 600, 600, 600}));
    EXPECT_EQ(ThreadTimer::ActiveManualCount(), 1u);
    timer->Stop();
    EXPECT_TRUE(timer->IsStopped());
    f.Step(1, 1);
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ThreadTimer::ActiveManualCount(), 0u);
}

TEST(ManualTimer, PeriodZeroFiresOnceAndTimersFireInTimeOrder) {
    Frames f;
    std::vector<std::string> order;
    // The returned pointer is dropped here and for two timers below, yet they still fire, so a
    // manual timer does not depend on its caller to stay alive.
    ThreadTimer::Start(0, 0, [&] { order.push_back("once"); });
    auto every = ThreadTimer::Start(30, 20, [&] { order.push_back("every20"); });
    ThreadTimer::Start(-10, -1, [&] { order.push_back("negative"); });
    ThreadTimer::Start(40, 0, [&] { order.push_back("at40"); });
    f.Step(1, 0.075);
    // Due times are 0, 0 (the negative delay), 30, 40, 50 and 70 ms, all within the 75 ms step.
    // Equal times fire in the order started. The step to 95 ms adds the tick at 90, making seven.
    EXPECT_EQ(order, (std::vector<std::string>{"once", "negative", "every20", "at40", "every20", "every20"}));
    f.Step(1, 0.02);
    EXPECT_EQ(order.size(), 7u);
    EXPECT_EQ(ThreadTimer::ActiveManualCount(), 1u);
    every->Stop();
}

TEST(ManualTimer, StopInsideItsOwnTickAndAFailingTick) {
    Frames f;
    LogCapture log;
    int ticks = 0;
    std::shared_ptr<ThreadTimer> timer;
    auto owned = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owned;
    // The tick takes timer by reference because the pointer is assigned after Start returns. It
    // copies owned, and becomes its sole holder after the reset below, so watch tells when the
    // tick function is released.
    timer = ThreadTimer::Start(0, 10, [&ticks, &timer, owned] {
        if (++ticks == 3) timer->Stop();
    });
    owned.reset();
    ThreadTimer::Start(0, 0, [] { throw std::runtime_error("tick broke"); });
    // About a hundred periods fit in this one step, so stopping at 3 shows that Stop takes effect
    // in the middle of a delivery.
    f.Step(1, 1);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.Contains(LogType::Exception, "tick broke"));
    f.Step();
    EXPECT_TRUE(watch.expired());  // a stopped timer lets go of what its tick holds
    EXPECT_EQ(ticks, 3);
}

TEST(ThreadTimer, RealTimerTicksOnAWorkerAndStops) {
    Time::SetClock(nullptr);  // the real clock
    std::atomic<int> ticks{0};
    std::atomic<bool> onWorker{true};
    CompletionSource<> thirdTick;
    auto owned = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owned;
    auto timer = ThreadTimer::Start(5, 5, [&, owned] {
        // The flag starts true and is only ever cleared, so a single tick on the main thread fails
        // the test.
        if (MainThread::IsCurrent()) onWorker = false;
        if (++ticks == 3) thirdTick.SetResult();
    });
    owned.reset();
    // Bounded: the main thread runs frames until the worker's third tick reaches it.
    bool seen = false;
    thirdTick.GetTask().Then([&](const Task<>&) { seen = MainThread::IsCurrent(); });
    // The limit turns a lost tick into a failed assertion instead of an endless loop.
    for (int i = 0; i < 200'000 && !seen; ++i) {
        FrameLoop::Tick();
        std::this_thread::yield();
    }
    ASSERT_TRUE(seen);
    timer->Stop();
    int atStop = ticks;
    EXPECT_TRUE(watch.expired());  // Stop waits for a running tick and releases it
    EXPECT_TRUE(onWorker);
    EXPECT_EQ(ticks, atStop);  // no tick after Stop returned

    // A one-shot timer that stops itself inside its tick.
    std::atomic<int> once{0};
    std::shared_ptr<ThreadTimer> self;
    CompletionSource<> fired;
    // The worker may tick before self is assigned. The tick spins on this flag, which is set after
    // the assignment, so reading self there is ordered after writing it.
    std::atomic<bool> ready{false};
    self = ThreadTimer::Start(1, 1, [&] {
        while (!ready) std::this_thread::yield();
        ++once;
        // Stop is called from the very tick it would otherwise wait for, so it must return here or
        // fired would not be set. The period is 1 ms, so this call is what keeps once at 1.
        self->Stop();
        fired.SetResult();
    });
    ready = true;
    bool done = false;
    fired.GetTask().Then([&](const Task<>&) { done = true; });
    for (int i = 0; i < 200'000 && !done; ++i) {
        FrameLoop::Tick();
        std::this_thread::yield();
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(once, 1);
    EXPECT_TRUE(self->IsStopped());
}
