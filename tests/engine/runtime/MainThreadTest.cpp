/*
 * Posts callbacks to the main thread and runs them by stepping frames. A frame runs what was
 * queued before it began, in posting order, and leaves newer posts to a later frame. The tests
 * also cover posts from several threads, callbacks that throw, and clearing the queue.
 */
#include "engine/runtime/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "tests/engine/runtime/Frames.h"

using Engine::MainThread;

TEST(MainThread, PostsRunInALaterFrameInPostingOrder) {
    Frames f;
    std::vector<int> ran;
    MainThread::Post([&] {
        ran.push_back(1);
        // Posted while the queue runs: waits for the next frame.
        MainThread::Post([&] { ran.push_back(3); });
    });
    MainThread::Post([&] { ran.push_back(2); });
    MainThread::Post(nullptr);
    EXPECT_TRUE(ran.empty());
    // The null post was dropped, so only two wait.
    EXPECT_EQ(MainThread::PendingCount(), 2u);
    f.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    f.Step();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(MainThread, PostsFromSeveralThreadsKeepEachThreadsOrder) {
    Frames f;
    constexpr int kThreads = 4, kEach = 500;
    // Only posted callbacks write to it, and they run on the main thread, so it needs no lock.
    std::vector<std::pair<int, int>> ran;
    std::vector<std::thread> threads;
    // Holds the workers until all are created, so that their posts overlap.
    std::atomic<bool> go{false};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                EXPECT_FALSE(MainThread::IsCurrent());
                // t and i are copied, as the callback runs after the loop has moved on.
                MainThread::Post([&ran, t, i] {
                    EXPECT_TRUE(MainThread::IsCurrent());
                    ran.emplace_back(t, i);
                });
            }
        });
    }
    go = true;
    // The main thread keeps running frames while the workers post.
    while (ran.size() < size_t(kThreads * kEach)) f.Step();
    for (auto& th : threads) th.join();
    f.Step();
    ASSERT_EQ(ran.size(), size_t(kThreads * kEach));
    // Holds the next index due from each thread. Threads may interleave freely: (2,0), (1,0),
    // (2,1) passes, while (2,1) before (2,0) fails.
    std::vector<int> next(kThreads, 0);
    for (auto [t, i] : ran) EXPECT_EQ(i, next[t]++) << "thread " << t;
}

TEST(MainThread, AFailingCallbackIsLoggedAndTheRestStillRun) {
    Frames f;
    Engine::LogCapture log;
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("posted work broke"); });
    MainThread::Post([] { throw 42; });
    MainThread::Post([&] { ++ran; });
    f.Step();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "posted work broke"));
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
}

TEST(MainThread, ClearDropsPendingWork) {
    int ran = 0;
    MainThread::Post([&] { ++ran; });
    MainThread::Clear();
    // Runs the queue directly, without a frame, and returns 0 because nothing was left.
    EXPECT_EQ(MainThread::RunPosted(), 0);
    EXPECT_EQ(ran, 0);
}
