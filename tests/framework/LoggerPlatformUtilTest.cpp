/*
 * Covers exception logging, the log level in and outside debug builds, the choice and keeping of
 * the user id, and the shifted daily clock. The fixture aliases share one environment, which
 * supplies the store and the crash reporter. The two plain tests have no fixture, so they set up
 * the store or the main thread themselves.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/Log.h"
#include "framework/CommonUtil.h"
#include "framework/DateMgr.h"
#include "framework/Logger.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "engine/runtime/MainThread.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;

using LoggerTest = DataTestEnv;
using PlatformUtilTest = DataTestEnv;
using DateMgrTest = DataTestEnv;

TEST_F(LoggerTest, AnExceptionGoesOnceToTheLogAndOnceToTheCrashReporter) {
    Engine::LogCapture log;
    Logger::LogException(std::out_of_range("city 99"));
    Logger::LogException(std::make_exception_ptr(std::runtime_error("upload")));
    // A null exception pointer is accepted and reports nothing, which is why both counts below
    // stay at 2 after three calls.
    Logger::LogException(std::exception_ptr());
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
    ASSERT_EQ(crash->Exceptions().size(), 2u);
    EXPECT_EQ(crash->Exceptions()[0], "std::out_of_range: city 99");
}

TEST_F(LoggerTest, OutsideDebugBuildsTheLogKeepsWarningsErrorsAndExceptions) {
    // Sends one entry of every kind and returns the letters of those that got through, in order,
    // so one string shows what the current level lets pass.
    auto logsEach = [] {
        Engine::LogCapture log;
        Engine::Log::Message("m");
        Engine::Log::Warning("w");
        Engine::Log::Error("e");
        Engine::Log::Exception(std::string_view("x"));
        std::string kinds;
        for (const auto& e : log.Entries()) kinds += e.text;
        return kinds;
    };
    CommonUtil::OverrideDebugBuild(true);
    Logger::Init();
    EXPECT_EQ(logsEach(), "mwex");
    CommonUtil::OverrideDebugBuild(false);
    CommonUtil::SetForceToRelease(false);
    // Init has to run again after the override, since it is the call that sets the level from the
    // build kind.
    Logger::Init();
    EXPECT_EQ(logsEach(), "wex");
    // The minimum type is shared by the whole process, so it is put back to let plain messages
    // through again.
    Engine::Log::SetMinimumType(Engine::LogType::Message);
}

TEST_F(PlatformUtilTest, TheUserIdIsTheAdvertisingIdOrElseTheAppSetIdAndIsKept) {
    Platform::Device::SetAdvertisingId("00000000-0000-0000-0000-000000000000");
    // An id that can't be determined yet must not be stored, or the app-set id arriving later
    // would be shut out.
    EXPECT_EQ(PlatformUtil::UserID(), "") << "no app-set id yet: nothing stored";
    EXPECT_FALSE(PrefUtil::HasKey("PlatformUtil.userID"));
    PlatformUtil::OnAppSetId("app-set-9");
    EXPECT_EQ(PlatformUtil::UserID(), "app-set-9");
    // The second id has no effect, because the first was stored under PlatformUtil.userID when it
    // was read.
    PlatformUtil::OnAppSetId("app-set-10");
    EXPECT_EQ(PlatformUtil::UserID(), "app-set-9") << "kept for good";
}

TEST(PlatformUtil, AnAdvertisingIdIsUsedWhenItIsReal) {
    // A new store is needed because a user id kept from before would win over the advertising id.
    Engine::Prefs::Install(Engine::PrefStore::InMemory());
    Platform::Device::SetAdvertisingId("6f9619ff-8b86-d011-b42d-00c04fc964ff");
    PlatformUtil::OnAppSetId("app-set-1");
    EXPECT_EQ(PlatformUtil::UserID(), "6f9619ff-8b86-d011-b42d-00c04fc964ff");
    Engine::MainThread::Clear();
}

TEST(PlatformUtil, InitRunsItsCallbackOnTheMainThreadOnceTheIdArrives) {
    Engine::MainThread::MarkCurrent();
    int calls = 0;
    PlatformUtil::Init([&] { ++calls; });
    // The callback is posted to the main thread and not run inside Init, so it waits for
    // RunPosted.
    EXPECT_EQ(calls, 0);
    Engine::MainThread::RunPosted();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(PlatformUtil::IDFV().empty());
}

TEST_F(DateMgrTest, TheDailyClockIsUtcShiftedByWholeDays) {
    EXPECT_EQ(DateMgr::UtcNow(), Engine::Time::UtcNow());
    // The accessor gives something assignable that writes through to the store, as the key read on
    // the next line shows.
    DateMgr::DailyOffsetDays() = 3;
    EXPECT_EQ(PrefUtil::GetInt("DailyOffsetDays"), 3);
    EXPECT_EQ(DateMgr::UtcNow(), Engine::Time::UtcNow().AddDays(3));
}
