/*
 * Opens a shared library on first use, looks up symbols in it, and checks what a missing library
 * reports. The last two tests use the background queue, which is shared by all libraries: jobs run
 * in the order given, can be held back, and may include opening a library ahead of its use.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <future>
#include <mutex>
#include <vector>

#include "engine/runtime/LazyLibrary.h"

using Engine::LazyLibrary;

TEST(LazyLibrary, OpensOnFirstUseAndFindsItsSymbols) {
    LazyLibrary math("libm.so.6");
    ASSERT_TRUE(math.Available()) << math.Error();
    EXPECT_TRUE(math.Error().empty());
    EXPECT_NE(math.Find("cos"), nullptr);
    EXPECT_EQ(math.Find("no_such_function_here"), nullptr);
}

TEST(LazyLibrary, SymbolsMadeBeforeOrAfterItOpensAreFound) {
    LazyLibrary math("libm.so.6");
    LazyLibrary::Symbol before(math, "cos"), absent(math, "no_such_function_here");
    ASSERT_TRUE(math.Available());
    LazyLibrary::Symbol after(math, "sin");
    // std::cos is overloaded, so the cast picks the double version and thereby the type of pointer
    // that As returns.
    auto* cosine = before.As(static_cast<double (*)(double)>(&std::cos));
    auto* sine = after.As(static_cast<double (*)(double)>(&std::sin));
    ASSERT_NE(cosine, nullptr);
    ASSERT_NE(sine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_DOUBLE_EQ(sine(0.0), 0.0);
    EXPECT_EQ(absent.Get(), nullptr);
}

TEST(LazyLibrary, AMissingLibraryIsUnavailableWithAReason) {
    LazyLibrary missing("libclueway-not-installed.so.0");
    LazyLibrary::Symbol symbol(missing, "anything");
    // Asked before Available, so the lookup itself meets the failed opening and must give null.
    EXPECT_EQ(symbol.Get(), nullptr);
    EXPECT_FALSE(missing.Available());
    EXPECT_NE(missing.Error().find("libclueway-not-installed.so.0"), std::string::npos) << missing.Error();
    EXPECT_EQ(missing.Find("anything"), nullptr);
}

TEST(LazyLibrary, BackgroundJobsRunInTheOrderGivenAndALoadAheadIsAwaited) {
    LazyLibrary math("libm.so.6");
    std::mutex m;
    std::vector<int> order;
    // Set by the last job. As jobs run in order, waiting for it means the three others are done,
    // and the list can be read without the lock.
    std::promise<void> last;
    for (int i = 0; i < 3; ++i)
        LazyLibrary::InBackground([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
        });
    math.LoadAhead();
    LazyLibrary::InBackground([&] { last.set_value(); });
    EXPECT_TRUE(math.Available());  // waits for the loading thread if it is opening it now
    last.get_future().wait();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST(LazyLibrary, HeldJobsWaitForTheReleaseAndANeededLibraryOpensOnItsCaller) {
    LazyLibrary math("libm.so.6");
    // Must come before the jobs are queued, or they could start at once.
    LazyLibrary::HoldBackground();
    std::atomic<bool> ran{false};
    std::promise<void> done;
    math.LoadAhead();
    LazyLibrary::InBackground([&] {
        ran = true;
        done.set_value();
    });
    // Gives a job that is wrongly let go the time to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ran) << "a held job ran";
    EXPECT_FALSE(math.Settled());
    EXPECT_TRUE(math.Available()) << "the caller opens what it needs at once";
    EXPECT_TRUE(math.Settled());
    LazyLibrary::ReleaseBackground();
    // The job refers to ran and done, so the test must not leave before it has finished.
    done.get_future().wait();
    EXPECT_TRUE(ran);
}
