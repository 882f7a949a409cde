/*
 * Drives PlatformUtil's device, advertising and user ids against a fake native device, a manual
 * clock and an in-memory preference store. Init() starts the app set id request and counts runs of
 * its continuation, and RunFor() then ticks the frame loop, which is where that continuation and
 * the time-out take effect. The cases cover an answer in time, one that comes late or never, and a
 * native call that fails. PlatformUtil is used through static calls, so what it has read outlives
 * a fixture within one process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/PlatformUtil.h"
#include "framework/ThreadMgr.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"

using Framework::PlatformUtil;

namespace {

class DeviceIdentityTest : public ::testing::Test {
protected:
    // Runs before every case, so the store, clock, crash recorder and fake device are new each
    // time. The fake is kept in a shared pointer so that a test can still change its answers after
    // it has been installed.
    void SetUp() override {
        Engine::Prefs::Install(Engine::PrefStore::InMemory());
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        Engine::MainThread::MarkCurrent();
        Framework::ThreadMgr::Init();
        Platform::CrashReporter::Install(std::make_unique<Platform::RecordingCrashReporter>());
        device = std::make_shared<Platform::FakeNativeDevice>();
        Platform::NativeDevice::Install(device);
    }
    // Time moves only here, one sixtieth of a second before each tick. The length is rounded up to
    // whole frames, so RunFor(0.05) is about three ticks.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
    }
    // Starts Init and counts the continuation's runs (and whether they ran on the main thread).
    void Init() {
        PlatformUtil::Init([this] {
            ++continued;
            // Sticky: one run off the main thread leaves the flag false, whatever later runs do.
            onMainThread = onMainThread && Engine::MainThread::IsCurrent();
        });
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<Platform::FakeNativeDevice> device;
    int continued = 0;
    bool onMainThread = true;
};

TEST_F(DeviceIdentityTest, TheAnswerFromAWorkerThreadContinuesOnTheMainThreadOnce) {
    device->appSetId = "set-1";
    Init();
    EXPECT_EQ(PlatformUtil::IDFV(), "set-1") << "kept before the continuation is posted";
    EXPECT_EQ(continued, 0) << "the continuation runs in a later frame";
    RunFor(0.05);
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(onMainThread);
    // This wait has to outlast AppSetIdTimeoutMs, or the check after it proves nothing. Lengthen
    // it if that constant grows.
    RunFor(11);
    EXPECT_EQ(continued, 1) << "the time-out does not run it again";
}

struct UserIdCase {
    const char* name;
    const char* adId;
    bool failAdId;
    const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const UserIdCase& c, std::ostream* os) { *os << c.name; }

// One process a case: the advertising id is read once per run.
class UserIdTest : public DeviceIdentityTest, public testing::WithParamInterface<UserIdCase> {};

// The app set id differs from each advertising id, so the result shows which source was used.
// FailingRead keeps the usable "ad-77", which leaves the failing read as the only possible reason
// for getting "set-9".
TEST_P(UserIdTest, TheUserIdIsTheAdvertisingIdUnlessItIsEmptyZeroedOrUnreadable) {
    const auto& c = GetParam();
    device->advertisingId = c.adId;
    device->failAdvertisingId = c.failAdId;
    device->appSetId = "set-9";
    Init();
    RunFor(0.05);
    EXPECT_EQ(PlatformUtil::UserID(), c.expected);
    EXPECT_EQ(Engine::Prefs::Get().GetString("PlatformUtil.userID"), c.expected);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, UserIdTest,
                         testing::Values(UserIdCase{"Usable", "ad-77", false, "ad-77"},
                                         UserIdCase{"Zeroed", "00000000-0000-0000-0000-000000000000", false, "set-9"},
                                         UserIdCase{"Empty", "", false, "set-9"},
                                         UserIdCase{"FailingRead", "ad-77", true, "set-9"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceIdentityTest, BeforeTheAppSetIdArrivesAnEmptyIdIsNotStored) {
    // The fake holds its answer back until Deliver() is called, which lets the test read the user
    // id while the request is still open.
    device->answer = Platform::FakeNativeDevice::Answer::WhenDelivered;
    Init();
    EXPECT_EQ(PlatformUtil::UserID(), "");
    EXPECT_FALSE(Engine::Prefs::Get().HasKey("PlatformUtil.userID"));
    ASSERT_TRUE(device->Deliver());
    EXPECT_EQ(PlatformUtil::UserID(), "fake-app-set-id") << "the next read tries again";
    // Changing the device's id after the first successful read shows that later reads use the kept
    // value.
    device->appSetId = "other";
    EXPECT_EQ(PlatformUtil::UserID(), "fake-app-set-id") << "kept for good";
}

TEST_F(DeviceIdentityTest, ALayerThatNeverAnswersTimesOutToThePersistedFallback) {
    device->answer = Platform::FakeNativeDevice::Answer::Never;
    Engine::LogCapture log;
    Init();
    // Stops half a second short of the limit, and the next second of frames crosses it, so both
    // sides of the time-out are checked.
    RunFor(PlatformUtil::AppSetIdTimeoutMs / 1000.0 - 0.5);
    EXPECT_EQ(continued, 0);
    RunFor(1);
    EXPECT_EQ(continued, 1);
    std::string fallback = Engine::Prefs::Get().GetString(PlatformUtil::FallbackAppSetIdKey);
    EXPECT_FALSE(fallback.empty());
    EXPECT_EQ(PlatformUtil::IDFV(), fallback);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fallback"));
}

TEST_F(DeviceIdentityTest, AnAnswerAfterTheTimeOutIsIgnored) {
    device->answer = Platform::FakeNativeDevice::Answer::WhenDelivered;
    // Must be stored before Init(), so that the time-out finds a fallback from an earlier launch
    // and reuses it.
    Engine::Prefs::Get().SetString(PlatformUtil::FallbackAppSetIdKey, "kept-fallback");
    Init();
    RunFor(PlatformUtil::AppSetIdTimeoutMs / 1000.0 + 0.1);
    ASSERT_EQ(continued, 1);
    EXPECT_EQ(PlatformUtil::IDFV(), "kept-fallback") << "the same fallback at every such launch";
    // The late answer arrives when the continuation has already run. It must neither run it again
    // nor replace the id already handed out.
    device->Deliver();
    RunFor(0.1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(PlatformUtil::IDFV(), "kept-fallback");
}

TEST_F(DeviceIdentityTest, AFailingNativeCallIsLoggedAndFallsBackAtOnce) {
    device->failGetAppSetId = true;
    Init();
    // A few frames are enough: a failing call does not wait for the time-out, and its exception
    // goes to the crash reporter.
    RunFor(0.05);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(PlatformUtil::IDFV().empty());
    auto& crash = dynamic_cast<Platform::RecordingCrashReporter&>(Platform::CrashReporter::Get());
    EXPECT_EQ(crash.Exceptions().size(), 1u);
}

TEST_F(DeviceIdentityTest, TheAdvertisingIdIsReadOncePerRun) {
    device->advertisingId = "ad-1";
    EXPECT_EQ(PlatformUtil::IDFA(), "ad-1");
    device->advertisingId = "ad-2";
    EXPECT_EQ(PlatformUtil::IDFA(), "ad-1");
    // Counts native reads, so it also catches a second read whose result was thrown away.
    EXPECT_EQ(device->AdvertisingIdCalls(), 1);
}

}  // namespace
