/*
 * Checks when TimeMgr's schedulers deliver and when they leave its set. AddScheduler takes a
 * callback, a delay in seconds, a count and an interval. Most tests use the manual clock, with
 * Recorder noting the time of each delivery; the last one uses the real clock and worker threads.
 * A tick and its delivery are separate steps: the callback runs later, on the main thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ManualFrames.h"
#include "engine/runtime/MainThread.h"
#include "framework/TimeMgr.h"

using Framework::TimeMgr;

namespace {

struct Recorder {
    ManualFrames& frames;
    std::vector<double> at;
    std::function<void()> Callback() {
        // The lambda holds this, so the Recorder must outlive the frames in which callbacks may
        // still arrive.
        return [this] { at.push_back(frames.Now()); };
    }
};

}  // namespace

TEST(TimeMgr, CountZeroSchedulesNothing) {
    ManualFrames frames;
    Recorder rec{frames};
    // A count of zero yields a null scheduler, not one that sits idle.
    EXPECT_EQ(TimeMgr::AddScheduler(rec.Callback(), 0, 0, 1), nullptr);
    frames.RunFor(3);
    EXPECT_TRUE(rec.at.empty());
    EXPECT_EQ(TimeMgr::SchedulerCount(), 0u);
}

TEST(TimeMgr, EndlessPollStartsAtOnceAndRepeatsEverySecond) {
    ManualFrames frames;
    Recorder rec{frames};
    auto s = TimeMgr::AddScheduler(rec.Callback(), 0, -1, 1);
    ASSERT_NE(s, nullptr);
    frames.RunFor(3.5);
    // Within 3.5 s the calls fall at 0, 1, 2 and 3 s, the first without waiting for an interval.
    // The times are compared without subtracting a start, so the manual clock must begin at 0.
    ASSERT_EQ(rec.at.size(), 4u);
    for (size_t i = 0; i < rec.at.size(); ++i) EXPECT_NEAR(rec.at[i], double(i), 0.05) << i;
    EXPECT_TRUE(TimeMgr::Contains(s));
    // An endless scheduler keeps its count of -1; it is not counted down by deliveries.
    EXPECT_EQ(s->Count(), -1);
}

TEST(TimeMgr, CountedSchedulerDeliversExactlyCountThenLeavesTheSet) {
    struct Case {
        float delay;
        int count;
        float interval;
        std::vector<double> expected;
    };
    // The delay comes before the first call only: 0.2, then 0.2 + 0.5 = 0.7, then 1.2. Running for
    // 4 s leaves room for a surplus call to show.
    for (const Case& c : {Case{1.5f, 1, 1.f, {1.5}}, Case{0.2f, 3, 0.5f, {0.2, 0.7, 1.2}}}) {
        ManualFrames frames;
        Recorder rec{frames};
        double start = frames.Now();
        auto s = TimeMgr::AddScheduler(rec.Callback(), c.delay, c.count, c.interval);
        frames.RunFor(4);
        ASSERT_EQ(rec.at.size(), c.expected.size());
        for (size_t i = 0; i < rec.at.size(); ++i) EXPECT_NEAR(rec.at[i] - start, c.expected[i], 0.05);
        EXPECT_FALSE(TimeMgr::Contains(s));
        EXPECT_EQ(TimeMgr::SchedulerCount(), 0u);
    }
}

TEST(TimeMgr, PeriodZeroFiresOnceAndRemovesItsScheduler) {
    // With a period of zero the count has no effect: endless, one and five all end after a single
    // call.
    for (int count : {-1, 1, 5}) {
        ManualFrames frames;
        Recorder rec{frames};
        auto s = TimeMgr::AddScheduler(rec.Callback(), 0.5f, count, 0.f);
        frames.RunFor(3);
        EXPECT_EQ(rec.at.size(), 1u) << count;
        EXPECT_FALSE(TimeMgr::Contains(s)) << count;
        // The timer beneath the scheduler must be gone as well, not just the entry in the set.
        EXPECT_EQ(Engine::ThreadTimer::ActiveManualCount(), 0u);
    }
}

TEST(TimeMgr, DelaysAreTruncatedToWholeMilliseconds) {
    ManualFrames frames;
    Recorder rec{frames};
    // 0.0109 s is 10 ms, so it is due in the first frame (16.7 ms), not in the second.
    TimeMgr::AddScheduler(rec.Callback(), 0.0109f, 1, 0);
    frames.Step(2);
    ASSERT_EQ(rec.at.size(), 1u);
    EXPECT_NEAR(rec.at[0], 2.0 / 60, 1e-6);  // ticked in frame 1, delivered in frame 2
}

TEST(TimeMgr, NullCallbackStillCountsDown) {
    ManualFrames frames;
    auto s = TimeMgr::AddScheduler(nullptr, 0, 2, 0.1f);
    frames.RunFor(1);
    // The two ticks, at 0 and 0.1 s, use up the count although there is nothing to call.
    EXPECT_FALSE(TimeMgr::Contains(s));
}

// The thread-pool path: ticks run on a worker and remove their schedulers under the lock while the
// main thread keeps adding. Only the pool can show this, so this one test waits on real time.
TEST(TimeMgr, PoolTicksDeliverOnTheMainThread) {
    Engine::Time::SetClock(std::make_shared<Engine::RealClock>());
    // Makes this thread the one that IsCurrent is compared with inside the callbacks.
    Engine::MainThread::MarkCurrent();
    int delivered = 0;
    bool offMain = false;
    for (int i = 0; i < 50; ++i)
        TimeMgr::AddScheduler([&] { ++delivered; offMain |= !Engine::MainThread::IsCurrent(); }, 0, 2, 0.001f);
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Fifty schedulers with two calls each make 100. The set must also be empty before the loop
    // ends, and the ten-second limit turns a lost tick into a failure, not a hang.
    while ((delivered < 100 || TimeMgr::SchedulerCount() > 0) && std::chrono::steady_clock::now() < until) {
        // Posted callbacks run inside this call, so without it the count would stay at 0.
        Engine::MainThread::RunPosted();
        std::this_thread::yield();
    }
    // One more drain lets a surplus callback push the count past 100 and fail the check.
    Engine::MainThread::RunPosted();
    EXPECT_EQ(delivered, 100);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(TimeMgr::SchedulerCount(), 0u);
}
