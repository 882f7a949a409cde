/*
 * Checks the gift for returning players, from the pure rules for times and stored ids up to the
 * start of the game and the gift window. The start-up tests set the remote switch and hours first,
 * then construct a NotificationSystem, which reads the last start from LocalData, decides whether
 * a gift is due and replaces the scheduled invitation. State passes from one start to the next
 * through LocalData and the fake notification service, while the clock is moved by hand in
 * between. BackGiftState goes from 0 to 1 when the gift is due and to 2 when the window's button
 * is pressed. The last test runs the desktop notification store on a real directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Log.h"
#include "features/BackGiftDialog.h"
#include "features/NotificationSystem.h"
#include "framework/CommonUtil.h"
#include "platform/LocalNotifications.h"
#include "platform/RemoteConfigFake.h"
#include "services/ReportMgr.h"
#include "tests/features/RewardTestEnv.h"

using Engine::DateTime;
using Framework::DataMgr;
using Framework::UIMgr;

namespace {

// The time moves forward to the next 9:00 or 20:00, strictly later than the input. A start on 10
// March at 10:30 plus 72 hours is 13 March 10:30, which becomes 20:00 that day; 21:15 becomes 9:00
// on the 14th. An exact 9:00 goes on to 20:00 and an exact 20:00 to the next morning, also across
// a year's end.
TEST(BackGiftRules, FireTimeMovesToNineOrTwenty) {
    struct Case {
        DateTime start;
        DateTime fire;
    } cases[] = {
        {DateTime(2026, 3, 10, 10, 30, 0), DateTime(2026, 3, 13, 20, 0, 0)},
        {DateTime(2026, 3, 10, 21, 15, 0), DateTime(2026, 3, 14, 9, 0, 0)},
        {DateTime(2026, 3, 10, 8, 59, 0), DateTime(2026, 3, 13, 9, 0, 0)},
        {DateTime(2026, 3, 10, 9, 0, 0), DateTime(2026, 3, 13, 20, 0, 0)},
        {DateTime(2026, 3, 10, 20, 0, 0), DateTime(2026, 3, 14, 9, 0, 0)},
        {DateTime(2026, 12, 31, 22, 0, 0), DateTime(2027, 1, 4, 9, 0, 0)},
    };
    for (auto& c : cases)
        EXPECT_EQ(BackGift::FireTime(c.start.AddHours(72)).ToIso8601(), c.fire.ToIso8601()) << c.start.ToIso8601();
}

// The arguments are the hours away, the hours required, the switch and the current BackGiftState.
// Only state 0 can become due, and the comparison is strict.
TEST(BackGiftRules, DueOnlyAboveTheHoursWithTheSwitchOnAndNoGiftYet) {
    EXPECT_TRUE(BackGift::BecomesDue(72.01, 72, true, 0));
    EXPECT_FALSE(BackGift::BecomesDue(72, 72, true, 0)) << "exactly the hours is not above them";
    EXPECT_FALSE(BackGift::BecomesDue(100, 72, false, 0));
    EXPECT_FALSE(BackGift::BecomesDue(100, 72, true, 2)) << "a running free-bee time never turns into a new gift";
}

TEST(BackGiftRules, StoredIdsThatAreNoIntArrayReadAsEmpty) {
    Engine::LogCapture log;
    EXPECT_EQ(BackGift::ParseIds("[3,4]"), (std::vector<int>{3, 4}));
    EXPECT_TRUE(BackGift::ParseIds("").empty());
    // One wrong element empties the whole result: [1,"x"] does not yield 1, and 1.5 is not cut
    // down to 1.
    for (auto* bad : {"{\"a\":1}", "[1,\"x\"]", "not json", "[1.5]"}) EXPECT_TRUE(BackGift::ParseIds(bad).empty()) << bad;
    EXPECT_TRUE(log.Contains("LocalData.PlayerPushNotification is not an int array"));
}

// ---- start-up, on a manual clock -----------------------------------------------------------------

class BackGiftTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be checked
        // here before going on with a half-made environment.
        if (HasFatalFailure()) return;
        auto fake = std::make_unique<Platform::FakeLocalNotifications>();
        // The service takes ownership below; notes is a borrowed pointer that is valid only while
        // this fake stays installed.
        notes = fake.get();
        Platform::LocalNotifications::Install(std::move(fake));
    }
    void SetRemote(bool open, const std::string& hours = "72") {
        auto* remote = dynamic_cast<Platform::RemoteConfigFake*>(&Platform::RemoteConfig::Get());
        ASSERT_TRUE(remote);
        remote->Activated["BackGiftIsOpen"] = open ? "true" : "false";
        remote->Activated["BackGiftHours"] = hours;
        // Both values have to be in place before this call, and SetRemote has to come before
        // Start, because the start-up reads the switch and the hours.
        Framework::ConfigMgr::ChangeConfig();
    }
    // A start of the game: what SystemManager creates.
    std::unique_ptr<NotificationSystem> Start() { return std::make_unique<NotificationSystem>(); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }

    Platform::FakeLocalNotifications* notes = nullptr;
};

TEST_F(BackGiftTest, TheFirstStartGivesNoGiftAndSchedulesOneInvitation) {
    SetRemote(true);
    auto system = Start();
    EXPECT_EQ(Local().BackGiftState.Value(), 0);
    ASSERT_EQ(notes->channels.size(), 1u);
    EXPECT_EQ(notes->channels[0].id, "huiliu_1");
    EXPECT_EQ(notes->channels[0].importance, 4);
    ASSERT_EQ(notes->scheduled.size(), 1u);
    EXPECT_EQ(notes->scheduled[0].channel, "huiliu_1");
    EXPECT_EQ(notes->scheduled[0].title, "👋 Hello, long time to see!");
    EXPECT_EQ(Local().PlayerPushNotification.Text(), "[1]");
    // Exact equality works because the clock is manual and does not move between the start and
    // this check.
    EXPECT_EQ(Local().LastLoginTime.Value(), Engine::Time::Now());
}

TEST_F(BackGiftTest, AwayBeyondTheHoursMakesTheGiftDueAndOneNotificationAtATime) {
    SetRemote(true);
    // The returned system is dropped at once, so whatever the second start knows comes from
    // LocalData and the notification service, as after a real restart.
    Start();
    // One minute beyond 72 hours, since exactly 72 would not be enough.
    clock->SetUtcNow(clock->UtcNow().AddHours(72).AddMinutes(1));
    auto again = Start();
    EXPECT_EQ(Local().BackGiftState.Value(), 1);
    EXPECT_EQ(notes->cancelled, (std::vector<int>{1})) << "the earlier invitation is cancelled";
    EXPECT_EQ(again->pushIdList, (std::vector<int>{2}));
    notes->intent = "opened";
    RunFor(30.5);
}

TEST_F(BackGiftTest, SwitchedOffNothingBecomesDueAndNothingIsScheduled) {
    SetRemote(false);
    Start();
    // 200 hours is far beyond the limit, so only the switch can hold the gift back.
    clock->SetUtcNow(clock->UtcNow().AddHours(200));
    Start();
    EXPECT_EQ(Local().BackGiftState.Value(), 0);
    EXPECT_TRUE(notes->scheduled.empty());
}

TEST_F(BackGiftTest, ALastStartInTheFutureGivesNoGiftAndBadHoursUse72) {
    SetRemote(true, "0");
    // The time away comes out as minus 500 hours, as after a device clock was set back. The start
    // must log this and give no gift.
    Local().LastLoginTime = Engine::Time::Now().AddHours(500);
    Engine::LogCapture log;
    Start();
    EXPECT_EQ(Local().BackGiftState.Value(), 0);
    EXPECT_TRUE(log.Contains("in the future"));
    EXPECT_TRUE(log.Contains("using 72"));
    // The unusable "0" is replaced by 72, so the invitation lands where FireTime puts now plus 72
    // hours.
    EXPECT_EQ(notes->scheduled.back().fireTime.ToIso8601(),
              BackGift::FireTime(Engine::Time::Now().AddHours(72)).ToIso8601());
}

TEST_F(BackGiftTest, AFailingCancelIsLoggedAndEveryOtherIdIsStillCancelled) {
    SetRemote(true);
    Local().PlayerPushNotification = std::string("[5,6,7]");
    notes->failCancel = {5};
    Engine::LogCapture log;
    auto system = Start();
    // The fake's list holds attempts, so 5 appears although its cancel failed; 6 and 7 show that
    // the loop went on.
    EXPECT_EQ(notes->cancelled, (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(log.Contains("notification 5 could not be cancelled"));
    // Only the new invitation remains: the failed id 5 is not carried over to the next start.
    EXPECT_EQ(system->pushIdList.size(), 1u);
}

TEST_F(BackGiftTest, TheGiftWindowStartsTheFreeBeesAndOpensItsReward) {
    Local().BackGiftState = 1;
    UIMgr::Open<Game::BackGiftDialog>();
    auto gift = WaitOpen<Game::BackGiftDialog>();
    EXPECT_EQ(TextAt(gift, "Content/Coin/Text_Num"), "+300");
    ASSERT_TRUE(Press(gift, "Content/CommonBtn/BtnPress"));
    EXPECT_TRUE(gift->IsClosed());
    EXPECT_EQ(Local().BackGiftState.Value(), 2);
    // The free-bee time starts with the press itself, while the reward is stored for its own
    // dialog.
    EXPECT_EQ(Framework::CommonUtil::GetTimeLimitBeeLeftTime(), 30);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::BackGift);
    EXPECT_EQ(Stored()[0].items, (std::vector<Framework::ItemData>{{EItemType::Coin, 300}, {EItemType::Timelimit8Bee, 1}}));
}

TEST_F(BackGiftTest, WithoutItsRowTheGiftWindowStillStartsTheBeesAndCloses) {
    auto rewards = Framework::ConfigMgr::GetAll<Config::RewardConfig>();
    // GetAll hands out the live table, so erasing the row changes it for everyone; the copy puts
    // it back once the button was pressed.
    auto saved = *rewards;
    std::erase_if(*rewards, [](const Config::RewardConfig& r) { return r.ID == 8001; });
    Local().BackGiftState = 1;
    UIMgr::Open<Game::BackGiftDialog>();
    auto gift = WaitOpen<Game::BackGiftDialog>();
    ASSERT_TRUE(Press(gift, "Content/CommonBtn/BtnPress"));
    *rewards = saved;
    EXPECT_TRUE(gift->IsClosed());
    EXPECT_EQ(Local().BackGiftState.Value(), 2);
    // Without row 8001 there is nothing to show, so no reward dialog opens, yet the state still
    // reaches 2.
    EXPECT_EQ(OpenDialogs(), 0);
}

// ---- the desktop stand-in ------------------------------------------------------------------------

TEST_F(BackGiftTest, TheDesktopStandInKeepsItsIdsRisingAndSetsAnUnreadableFileAside) {
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("clueway-notes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        Platform::DesktopLocalNotifications first(dir.string());
        EXPECT_EQ(first.Schedule("a", "b", Engine::Time::Now().AddMinutes(1), "huiliu_1"), 1);
        EXPECT_EQ(first.Schedule("c", "d", Engine::Time::Now().AddHours(5), "huiliu_1"), 2);
        // The first cancel removes entry 2 and the second finds nothing, which is reported as
        // false.
        EXPECT_TRUE(first.Cancel(2));
        EXPECT_FALSE(first.Cancel(2));
    }
    {
        Platform::DesktopLocalNotifications again(dir.string());
        ASSERT_EQ(again.Entries().size(), 1u);
        Engine::LogCapture log;
        // Entry 1 was due one minute ahead, so 61 seconds carry the clock just past it.
        RunFor(61);
        EXPECT_TRUE(again.Entries()[0].delivered);
        EXPECT_TRUE(log.Contains("notification 1 delivered"));
        // Id 2 was cancelled and its entry is gone, so the next id must come from a stored counter
        // and not from the entries left.
        EXPECT_EQ(again.Schedule("e", "f", Engine::Time::Now(), "huiliu_1"), 3) << "an id is never given twice";
    }
    // The text breaks off inside an entry, like a write that was interrupted. The temporary stream
    // closes at the end of this statement, so the file is complete on disk before the next object
    // reads it.
    std::ofstream(dir / "notifications.json", std::ios::trunc) << R"({"nextId": 9, "entries": [{"id": 8, "title": )";
    {
        Engine::LogCapture log;
        Platform::DesktopLocalNotifications broken(dir.string());
        EXPECT_TRUE(std::filesystem::exists(dir / "notifications.json.unreadable"));
        EXPECT_TRUE(log.Contains("unreadable"));
        // 10 lies above both the nextId 9 and the id 8 in the broken text, so no id named there is
        // given out again.
        EXPECT_EQ(broken.Schedule("g", "h", Engine::Time::Now(), "huiliu_1"), 10);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
