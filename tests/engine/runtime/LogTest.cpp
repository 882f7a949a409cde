#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using Engine::Log;
using Engine::LogCapture;
using Engine::LogType;

TEST(Log, ChannelsReachTheCaptureInOrder) {
    LogCapture log;
    Log::Message("hello");
    Log::Warning("careful");
    Log::Error("broken");
    Log::Exception(std::runtime_error("thrown"));
    Log::Exception(std::make_exception_ptr(7));
    Log::Exception(std::exception_ptr());  // nothing to log
    auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].type, LogType::Message);
    EXPECT_EQ(entries[1].type, LogType::Warning);
    EXPECT_EQ(entries[2].type, LogType::Error);
    EXPECT_EQ(entries[3].type, LogType::Exception);
    EXPECT_EQ(entries[3].text, "thrown");
    EXPECT_EQ(entries[4].text, "unknown exception");
    EXPECT_TRUE(log.Contains("care"));
    EXPECT_FALSE(log.Contains(LogType::Error, "care"));
    log.Clear();
    EXPECT_TRUE(log.Entries().empty());
}

TEST(Log, ExceptionsOnlyFilterDropsTheOtherChannels) {
    LogCapture log;
    Log::SetExceptionsOnly(true);
    Log::Message("m");
    Log::Warning("w");
    Log::Error("e");
    Log::Exception("x");
    Log::SetExceptionsOnly(false);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
}

TEST(Log, AFailingListenerNeitherThrowsNorSilencesOthers) {
    int id = Log::AddListener([](const Engine::LogEntry&) { throw std::runtime_error("listener"); });
    LogCapture log;
    EXPECT_NO_THROW(Log::Exception("still logged"));
    EXPECT_TRUE(log.Contains("still logged"));
    Log::RemoveListener(id);
}

// NOTE: relies on the sanitizers: a capture written after it died passes unseen in a plain build;
// the dev preset's AddressSanitizer reports it.
TEST(Log, CapturesEndWhileWorkersLog) {
    // Workers keep logging while captures come and go: a capture must never be written after it died.
    Log::SetEcho(false);
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop) Log::Message("tick");
    });
    for (int i = 0; i < 200; ++i) {
        LogCapture log;
        std::this_thread::yield();
    }
    stop = true;
    worker.join();
    Log::SetEcho(true);
}
