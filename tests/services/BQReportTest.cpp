/*
 * Drives the reporter through its public calls and checks what reaches a local collector, what is
 * kept in the preferences and what is logged. A test sets up preferences, clock or device, calls
 * BQReport, and then reads rows through Sent, which first waits for the posts to finish. Counters
 * and batches live in PrefUtil, so some tests plant stored text before the reporter first reads
 * it. DataMgr::Init comes before the calls that send rows. The play time and pause tests move the
 * manual clock instead of sleeping.
 */
#include <gtest/gtest.h>

#include "config/CityConfig.h"
#include "engine/runtime/Log.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/Main.h"
#include "services/ADMgr.h"
#include "framework/PrefUtil.h"
#include "framework/TagMgr.h"
#include "platform/Attribution.h"
#include "platform/NativeDevice.h"
#include "platform/Settings.h"
#include "services/BQReport.h"
#include "support/RowCollector.h"
#include "tests/framework/DataTestEnv.h"

using Engine::Json;
using Framework::DataMgr;
using Framework::PrefUtil;

namespace {

// The reporter against a plain-HTTP test collector, on a fresh installation and a manual clock.
class BQReportTest : public DataTestEnv {
protected:
    // The base class prepares the environment first. The recorder and the fake device then go in
    // before a test body runs, so calls made by the reporter land in them, and the test keeps both
    // pointers to inspect or alter them.
    void SetUp() override {
        DataTestEnv::SetUp();
        sdk = Platform::InstallRecordingEventServices();
        device = std::make_shared<Platform::FakeNativeDevice>();
        Platform::NativeDevice::Install(device);
    }
    // Posts travel in the background, so reading rows without Settle could miss some. A failed
    // wait is recorded but does not stop the test.
    std::vector<Json> Sent(const char* table) {
        EXPECT_TRUE(collector.Settle());
        return collector.Rows(table);
    }

    TestSupport::RowCollector collector;
    std::shared_ptr<Platform::SdkCallRecorder> sdk;
    std::shared_ptr<Platform::FakeNativeDevice> device;
};

}  // namespace

TEST_F(BQReportTest, FunnelStepsGoOutOnlyInRisingOrder) {
    DataMgr::Init();
    // The second loading step repeats id 4 and home_toturial comes after a higher id, so both are
    // dropped. The highest id sent is stored, which lets the rule hold across runs.
    for (auto step : {GameEventFunnel::level_1_loading, GameEventFunnel::home_toturial, GameEventFunnel::level_1_loading,
                      GameEventFunnel::level_1_play})
        BQReport::GameEventFunnel(step);
    std::vector<int> ids;
    for (auto& row : Sent("GameEventFunnel")) ids.push_back(row["event_id"]);
    std::sort(ids.begin(), ids.end());  // two posts in flight may arrive in either order
    EXPECT_EQ(ids, (std::vector<int>{4, 7}));
    EXPECT_EQ(PrefUtil::GetInt(BQReport::FunnelIndexKey, 0), 7);
}

TEST_F(BQReportTest, PlayTimeStepsAtMostOncePerFrameAndALongFrameCountsOneSecond) {
    // Raises the engine's cap on frame time, so the frame of 3 s below reaches the reporter long
    // and the limit of one second is the reporter's own.
    Engine::Time::SetMaximumDeltaTime(10);
    clock->Advance(1.0 / 60);
    Engine::FrameLoop::Tick();
    auto frame = [&](double seconds) {
        clock->Advance(seconds);
        Engine::FrameLoop::Tick();
        BQReport::Update();
    };
    // The 3 s frame counts as 1, and four more seconds make 5. That completes a step: passTime
    // returns to 0 and the totals grow by 5.
    frame(3);
    EXPECT_FLOAT_EQ(BQReport::passTime(), 1);
    frame(1);
    frame(1);
    frame(1);
    frame(1);
    EXPECT_FLOAT_EQ(BQReport::passTime(), 0);
    EXPECT_EQ(BQReport::retentionTime(), 5);
    EXPECT_EQ(BQReport::realGameTime(), 5);
    EXPECT_EQ(BQReport::inGameTime(), 0) << "no world, no game mode: not in a game";
    // The remainder is carried over: 0.5 plus five frames of 1 s is 5.5, which gives one step of 5
    // and leaves 0.5.
    frame(0.5);
    for (int i = 0; i < 5; ++i) frame(1);
    EXPECT_FLOAT_EQ(BQReport::passTime(), 0.5f);
    EXPECT_EQ(BQReport::retentionTime(), 10);
}

TEST_F(BQReportTest, HintCountsTakeOnlyHintItemsAndPositiveCounts) {
    BQReport::RecordUsedHint(EItemType::Coin, 5);
    BQReport::RecordUsedHint(EItemType::Finger, 0);
    BQReport::RecordUsedHint(EItemType::Finger, -2);
    BQReport::RecordUsedHint(EItemType::Bulb, 2);
    EXPECT_EQ(BQReport::HintUsedCount(EItemType::Finger), 0);
    EXPECT_EQ(BQReport::HintUsedCount(EItemType::Coin), 0);
    EXPECT_EQ(BQReport::HintUsedCount(EItemType::Bulb), 2);
    // The stored map has an entry for three hint types, although a count was recorded for just one
    // of them.
    auto stored = Json::parse(PrefUtil::GetString("BQReport.hintUsedCountDic"));
    EXPECT_EQ(stored.size(), 3u);
}

TEST_F(BQReportTest, AStoredCounterMapThatLacksAKeyCountsItFromZero) {
    // The keys are enum numbers as text, so "0" stands for Reward. The missing types are added at
    // zero and the completed map is written back, with a warning in the log.
    PrefUtil::SetString("BQReport.adWatchedCountDic", R"({"0": 4})");
    Engine::LogCapture log;
    EXPECT_EQ(BQReport::AdWatchedCount(AdType::Reward), 4);
    EXPECT_EQ(BQReport::AdWatchedCount(AdType::Banner), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "lacked a key"));
    EXPECT_EQ(Json::parse(PrefUtil::GetString("BQReport.adWatchedCountDic")).size(), 3u);
}

TEST_F(BQReportTest, ABannerBatchGoesOutOnItsTenthKeptValueAndTheListSurvivesARestart) {
    DataMgr::Init();
    // Nine revenues kept by an earlier run.
    PrefUtil::SetString("bannerDatas", "[1,1,1,1,1,1,1,1,1]");
    // The list keeps revenue times 1000, so this ad adds 0.002 * 1000 = 2. With the nine stored
    // ones the batch total is 9 * 1 + 2 = 11.
    AdData banner{AdType::Banner, "net-b", "unit-3", "cr-9", "BANNER", "", 0.002};
    BQReport::BannerAD(banner);
    EXPECT_EQ(BQReport::bannerDatas().size(), 9u) << "the first paid banner of a run is counted, not kept";
    EXPECT_TRUE(Sent("BannerAD").empty());
    BQReport::BannerAD(banner);
    auto rows = Sent("BannerAD");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["ad_times"], 10);
    EXPECT_DOUBLE_EQ(rows[0]["total_ecpm"].get<double>(), 11.0);
    // Sending empties the stored list, so the next batch starts from nothing. The watch count is
    // separate and includes the banner that was not kept.
    EXPECT_EQ(PrefUtil::GetString("bannerDatas"), "[]");
    EXPECT_EQ(BQReport::AdWatchedCount(AdType::Banner), 2);
}

TEST_F(BQReportTest, TheMaxLevelOfARecordIsItsHighestCompletedLevelElseItsCityStartMinusOne) {
    LoadConfig();
    Framework::OnlineData cloud;
    cloud.GameCityId = 3;
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    ASSERT_TRUE(cities && cities->size() >= 3);
    // With no completed level in the record, the city decides. Id 3 is the third row, hence index
    // 2, and the level before its StartLevel is the last one surely completed.
    EXPECT_EQ(BQReport::GetMaxLevel(cloud), (*cities)[2].StartLevel - 1);
    cloud.CurrentCityLevelList = {24, 21, 23};
    EXPECT_EQ(BQReport::GetMaxLevel(cloud), 24);
    EXPECT_EQ(cloud.CurrentCityLevelList, (std::vector<int>{21, 23, 24})) << "sorted in place";

    Engine::LogCapture log;
    Framework::OnlineData damaged;
    // No city has this id, so there is no start level to fall back on. The result is 0 and an
    // error in the log, not a crash.
    damaged.GameCityId = 100000;
    EXPECT_EQ(BQReport::GetMaxLevel(damaged), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no row with id 100000"));
}

TEST_F(BQReportTest, ARowOverSixtyFourKilobytesIsRefusedAndNamedInTheLog) {
    DataMgr::Init();
    Engine::LogCapture log;
    // 70 * 1024 is 71680 bytes, over the limit of 65536 before the other fields are added. The
    // short row after it shows that a refusal does not hold up later rows.
    BQReport::LogWrongWords(7, std::string(70 * 1024, 'A'), std::nullopt);
    BQReport::LogWrongWords(7, "OCEAN", std::string("OCENA"));
    auto rows = Sent("WrongWords");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["wrong_word"], "OCENA");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "WrongWords refused"));
}

TEST_F(BQReportTest, AnAdRowCountsItsTypeAndARewardedAdIsAlsoAnEventNamedByItsPlacement) {
    DataMgr::Init();
    AdData ad{AdType::Reward, "net-a", "unit-1", "cr-7", "REWARDED", "", 0.01};
    BQReport::RewardAD(ad, "ClassicIngameRewardVideo");
    // The same ad data, typed Reward, goes to both calls. InterAD still counts it as Interstitial,
    // so the counter follows the call made and not the type in the data.
    BQReport::InterAD(ad, "ClassicLevelCompleteAD");
    EXPECT_EQ(Sent("RewardAD").size(), 1u);
    EXPECT_EQ(Sent("InterAD").size(), 1u);
    EXPECT_EQ(BQReport::AdWatchedCount(AdType::Reward), 1);
    EXPECT_EQ(BQReport::AdWatchedCount(AdType::Interstitial), 1);
    auto events = sdk->Of("analytics");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args["name"], "ClassicIngameRewardVideo");
}

// ---- level statistics ------------------------------------------------------------------------------

struct GateCase {
    const char* name;
    bool debugBuild;
    bool forceRelease;
    bool testDevice;
    bool sent;
};
// GoogleTest finds this by name lookup and prints the case's name in a failure message instead of
// its raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
class LevelStatisticsGateTest : public BQReportTest, public testing::WithParamInterface<GateCase> {};

TEST_P(LevelStatisticsGateTest, OnlyAReleaseBuildOnAPlayersDeviceSendsLevelStatistics) {
    const auto& c = GetParam();
    // The gate depends on the build and the device, so both are set before anything is
    // initialised. Forcing a debug build to release does not open it, and a device whose
    // advertising id is in the TestDevices list is refused even in a release build.
    Framework::CommonUtil::OverrideDebugBuild(c.debugBuild);
    if (c.forceRelease) Framework::CommonUtil::SetForceToRelease(true);
    if (c.testDevice) device->advertisingId = Platform::Settings::GetList("TestDevices").at(0);
    DataMgr::Init();
    DataMgr::SetPlayerPay(true);
    // GetListFromDicByKey lines the counts up with the question ids. For ids 5, 6, 7 the map {5:
    // 2, 7: 1} gives [2, 0, 1], with 0 for the id it lacks.
    BQReport::LevelStatisticData(2, 12, 3, {5, 6, 7}, BQReport::GetListFromDicByKey({{5, 2}, {7, 1}}, {5, 6, 7}),
                                 BQReport::GetListFromDicByKey({{5, 1}, {6, 2}, {7, 3}}, {5, 6, 7}));
    ASSERT_TRUE(collector.Settle());
    auto messages = collector.ServerMessages();
    ASSERT_EQ(messages.size(), c.sent ? 1u : 0u);
    if (!c.sent) return;
    EXPECT_EQ(messages[0]["mId"], 102);
    EXPECT_EQ(messages[0]["is_pay"], 1);
    EXPECT_EQ(messages[0]["q_wrongtimes"], Json::parse("[2, 0, 1]"));
    EXPECT_EQ(messages[0]["q_finishseq"], Json::parse("[1, 2, 3]"));
    EXPECT_FALSE(messages[0].contains("table"));
    EXPECT_EQ(messages[0]["ab"], Framework::TagMgr::GroupName(Framework::TagMgr::GetGroup(TagKey::Level)));
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, LevelStatisticsGateTest,
                         testing::Values(GateCase{"Release", false, false, false, true},
                                         GateCase{"DebugBuild", true, false, false, false},
                                         GateCase{"DebugBuildForcedToRelease", true, true, false, false},
                                         GateCase{"TestDevice", false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BQReportTest, TimeAwayWhileAnAdShowedCountsAsPlayTimeAndAnOrdinaryResumeAddsNothing) {
    DataMgr::Init();
    ADMgr::Init();  // its pause listener notes whether an ad is on screen as the game goes away
    BQReport::Init();
    Game::Main::OnAppPauseEvent.Invoke(true);
    clock->Advance(30.6);
    Game::Main::OnAppPauseEvent.Invoke(false);
    EXPECT_EQ(BQReport::realGameTime(), 0) << "no ad was showing";

    // The ad state must be set before the pause, because the listener looks at it then. Clearing
    // the location while away does not undo that, and the 30.6 s count as 30.
    ADMgr::curLocation = ADLocation::InShopVideo;
    ADMgr::IsShowingAD = true;
    Game::Main::OnAppPauseEvent.Invoke(true);
    clock->Advance(30.6);
    ADMgr::curLocation = ADLocation::None;  // closed while away
    Game::Main::OnAppPauseEvent.Invoke(false);
    EXPECT_EQ(BQReport::realGameTime(), 30) << "whole seconds away";
    EXPECT_FALSE(ADMgr::IsShowingAD);

    // An ad shown only once the game was away (as the back-to-app ad is, on the resume) does not
    // make the time before it play time.
    Game::Main::OnAppPauseEvent.Invoke(true);
    ADMgr::IsShowingAD = true;
    clock->Advance(30.6);
    Game::Main::OnAppPauseEvent.Invoke(false);
    EXPECT_EQ(BQReport::realGameTime(), 30);
    // Three rounds of pause and resume still leave the number of opens at one.
    EXPECT_EQ(BQReport::opengame_times(), 1);
}

namespace {
struct QuestionRecord {
    std::string Answer;
};
// The board's word as the behaviour row reads it.
struct Word {
    // It offers just the calls the row needs. Since the type is local to this test,
    // PlayBehaviorInfo has to accept any word type with these members.
    bool horizontal;
    QuestionRecord question;
    std::string group;
    bool IsHorizontal() const { return horizontal; }
    const QuestionRecord& Question() const { return question; }
    std::string GetVerticalGroupAnswer() const { return group; }
};
}  // namespace

TEST_F(BQReportTest, ABehaviourRowNamesAHorizontalWordByItsAnswerAVerticalOneByItsGroupAndNoneByNothing) {
    DataMgr::Init();
    Word across{true, {"OCEAN"}, ""};
    Word down{false, {"SEA"}, "SEASHELL"};
    // The cast gives the null pointer a word type; a bare nullptr has none for a template to
    // deduce.
    BQReport::PlayBehaviorInfo(BQReport::ClickType::player_manual, &across, static_cast<const Word*>(nullptr), 1);
    // Waiting here fixes the arrival order, so rows[0] below is surely the first call's row.
    ASSERT_TRUE(collector.Settle());
    // The vertical word is named by its group answer SEASHELL and not by its own answer SEA.
    BQReport::PlayBehaviorInfo(BQReport::ClickType::click_next, &down, &across, 2);
    auto rows = Sent("PlayBehaviorInfo");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["current_word"], "OCEAN");
    EXPECT_EQ(rows[0]["before_word"], "");
    EXPECT_EQ(rows[1]["current_word"], "SEASHELL");
    EXPECT_EQ(rows[1]["before_word"], "OCEAN");
    EXPECT_EQ(rows[1]["click_type"], "click_next");
}
