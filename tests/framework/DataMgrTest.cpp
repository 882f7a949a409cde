/*
 * Checks the local side of DataMgr: loading or starting the record, storing it, the events it
 * raises, sign-in days and play time. The record lives in memory and is stored as one JSON text
 * under SaveKey. Setters store it at once, whereas changes made through a returned reference wait
 * for Save, so the tests compare the live values with a fresh parse of the stored text. Time comes
 * from the test clock, which decides both the calendar day and the length of a play period.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/PrefUtil.h"
#include "framework/events/EventDispatcher.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "platform/Device.h"
#include "services/ADMgr.h"
#include "tests/support/ScriptedAds.h"
#include "platform/Attribution.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;
using Engine::DateTime;
using Engine::Json;

namespace {

// Parses the stored text anew on every call, so it shows what a next launch would find and not
// what is in memory.
Json StoredRecord() { return Json::parse(PrefUtil::GetString(DataMgr::SaveKey)); }

}  // namespace

// Does not call Init, so a test can first plant a record or set up the device.
class DataMgrTest : public DataTestEnv {
protected:
    // The counter is captured by reference and must live as long as the event can still be raised.
    void Listen(GlobalEvents::Event<> event, int& counter) {
        EventUtil::EventDispatcher::AddEventListener(event, Engine::Delegate<void()>([&counter] { ++counter; }));
    }
    // Stores a record as an earlier launch would have left it; call it before DataMgr::Init.
    void StoreRecord(const OnlineData& r) { PrefUtil::SetString(DataMgr::SaveKey, Engine::JsonUtil::Dump(Json(r))); }
};

TEST_F(DataMgrTest, FirstLaunchStartsANewRecordAndStoresItAtOnce) {
    // Region and app set id are given before Init, which copies them into the new record.
    fakes.device->region = "GB";
    PlatformUtil::OnAppSetId("app-set-1");
    DataMgr::Init();
    ASSERT_TRUE(DataMgr::GetOnlineData());
    EXPECT_EQ(DataMgr::GameCountryId(), 1);
    EXPECT_EQ(DataMgr::GameCityId(), 1);
    EXPECT_EQ(DataMgr::GameCurLevelId(), 1);
    EXPECT_EQ(DataMgr::ItemDic()[EItemType::Coin], 0);
    EXPECT_EQ(DataMgr::AppVersionQueue(), (std::vector<std::string>{"1.1.9"}));
    EXPECT_EQ(DataMgr::UserId(), "app-set-1");
    EXPECT_EQ(DataMgr::UserCountryId(), "GB");
    ASSERT_TRUE(PrefUtil::HasKey(DataMgr::SaveKey));
    // The version entry and the identity are in-place changes: stored with the next save.
    EXPECT_TRUE(StoredRecord()["AppVersionQueue"].empty());
    DataMgr::Save();
    EXPECT_EQ(StoredRecord()["AppVersionQueue"], Json::array({"1.1.9"}));
    EXPECT_TRUE(DataMgr::localData);
}

// One launch per process: each case is its own test.
struct VersionCase {
    std::vector<std::string> stored;
    std::vector<std::string> expected;
};
// The stored queue is planted before Init, because Init is what compares it with the running
// version.
class DataMgrVersionTest : public DataMgrTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(DataMgrVersionTest, TheVersionQueueGrowsOnlyWhenTheVersionChanges) {
    OnlineData r;
    r.AppVersionQueue = GetParam().stored;
    StoreRecord(r);
    DataMgr::Init();
    EXPECT_EQ(DataMgr::AppVersionQueue(), GetParam().expected);
}

// Only the last entry is compared with the running version 1.1.9. In the third case 1.1.9 is
// already in the queue, but the last entry is 1.1.8, so 1.1.9 is added again.
INSTANTIATE_TEST_SUITE_P(Launches, DataMgrVersionTest,
                         ::testing::Values(VersionCase{{"1.1.9"}, {"1.1.9"}},
                                           VersionCase{{"1.1.8"}, {"1.1.8", "1.1.9"}},
                                           VersionCase{{"1.1.9", "1.1.8"}, {"1.1.9", "1.1.8", "1.1.9"}}));

TEST_F(DataMgrTest, AnUnreadableRecordIsKeptAsideAndANewOneIsStarted) {
    Engine::LogCapture log;
    // The closing brace is missing, so the text cannot be parsed at all.
    PrefUtil::SetString(DataMgr::SaveKey, R"({"Coin": "lots", "LevelId": 12)");
    DataMgr::Init();
    ASSERT_TRUE(DataMgr::GetOnlineData());
    EXPECT_EQ(DataMgr::GameCurLevelId(), 1);
    // The old text is kept unchanged under its own key, so the new record stored under SaveKey
    // does not destroy it.
    EXPECT_EQ(PrefUtil::GetString(DataMgr::UnreadableSaveKey), R"({"Coin": "lots", "LevelId": 12)");
    EXPECT_EQ(StoredRecord()["LevelId"], 1) << "the new record is stored";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);
    // The failure is logged and also reported to the crash service, once each.
    EXPECT_EQ(crash->Exceptions().size(), 1u);
    // The accessors and the rest of start-up work on the new record.
    DataMgr::SetGameCurLevelId(2);
    EXPECT_EQ(StoredRecord()["LevelId"], 2);
    EXPECT_TRUE(DataMgr::localData);
}

// The text parses, but Coin holds a string. The record is taken as a whole or not at all, so the
// readable PlayerPay is not adopted and stays false.
TEST_F(DataMgrTest, AReadableRecordOfTheWrongTypesCountsAsUnreadable) {
    PrefUtil::SetString(DataMgr::SaveKey, R"({"PlayerPay": true, "Coin": "lots"})");
    DataMgr::Init();
    EXPECT_FALSE(DataMgr::PlayerPay());
    EXPECT_TRUE(PrefUtil::HasKey(DataMgr::UnreadableSaveKey));
}

// The names are the storage format: renaming a field would lose its value in records already
// stored. Iteration returns them in the order they were written, so the order is checked as well.
TEST_F(DataMgrTest, TheRecordIsStoredWithItsDeclaredNamesInOrder) {
    DataMgr::Init();
    DataMgr::SetLastPayDate(DateTime(2026, 3, 10, 8, 0, 0, Engine::DateTimeKind::Utc));
    DataMgr::SetPlatformType(LoginPlatform::Google);
    DataMgr::ChainBuyData().push_back(0.99f);
    DataMgr::Save();
    Json j = StoredRecord();
    std::vector<std::string> names;
    for (auto it = j.begin(); it != j.end(); ++it) names.push_back(it.key());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "PlayerPay", "ChainBuyData", "IsRemoveAd", "StarterPackStatus", "LastPayDate", "SignDays",
                         "SignTimes", "LastSignDate", "AppVersionQueue", "DailyStreak", "MaxDailyStreak",
                         "LastWinDailyDate", "BrainPower", "Coin", "Finger", "Bulb", "Lightning", "Bee",
                         "GameCountryId", "GameCityId", "CurrentCityLevelList", "LevelId", "UASource",
                         "UserCountryId", "UserId", "PlatformType", "PlatformId", "PlayerName", "PlayerImageUrl",
                         "DataVersion", "DailyLevelState", "AcquiredRebusIds"}));
    EXPECT_EQ(j["LastPayDate"], "2026-03-10T08:00:00Z");
    // A date that was never set is the first day of year 1, written without the Z that marks a UTC
    // time.
    EXPECT_EQ(j["LastSignDate"], "0001-01-01T00:00:00");
    EXPECT_EQ(j["PlatformType"], 2);
    EXPECT_TRUE(j["UASource"].is_null());
    // The dumped text is searched because the number must be written as the short 0.99, not as the
    // longer decimal a float gives when widened to a double.
    EXPECT_EQ(j.dump().find("\"ChainBuyData\":[0.99]") != std::string::npos, true);
}

TEST_F(DataMgrTest, SettersWriteTheWholeRecordAndInPlaceChangesWaitForSave) {
    DataMgr::Init();
    DataMgr::SetGameCountryId(2);
    EXPECT_EQ(StoredRecord()["GameCountryId"], 2);
    DataMgr::CurrentCityLevelList().push_back(7);
    // The list was changed through the returned reference, which DataMgr does not notice; the
    // stored text is still the old one.
    EXPECT_TRUE(StoredRecord()["CurrentCityLevelList"].empty());
    // Not stored yet either; the one Save below writes both changes.
    DataMgr::DailyLevelState()["20260310"] = DailyConfig{2, 1};
    DataMgr::Save();
    EXPECT_EQ(StoredRecord()["CurrentCityLevelList"], Json::array({7}));
    EXPECT_EQ(StoredRecord()["DailyLevelState"], (Json{{"20260310", {{"levelState", 2}, {"SelectedThemeId", 1}}}}));
}

// The listener reads the stored record while the event is being raised. It would see the old city
// if the event came before the store.
TEST_F(DataMgrTest, TheCityIdRaisesItsEventOnlyOnAChangeAndAfterStoring) {
    DataMgr::Init();
    int raised = 0;
    int storedCity = 0;
    EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::OnCityIdChanged, Engine::Delegate<void()>([&] {
                                                       ++raised;
                                                       storedCity = StoredRecord()["GameCityId"];
                                                   }));
    // A new record starts in city 1, so this is no change.
    DataMgr::SetGameCityId(1);
    EXPECT_EQ(raised, 0);
    DataMgr::SetGameCityId(3);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(storedCity, 3);

    // The level id writes only a change.
    DataMgr::SetGameCurLevelId(1);
    EXPECT_EQ(StoredRecord()["LevelId"], 1);
}

TEST_F(DataMgrTest, AdoptingARecordOfAnotherCityRaisesTheEventOnceWithTheNewRecordCurrent) {
    DataMgr::Init();
    int raised = 0, citySeen = 0;
    EventUtil::EventDispatcher::AddEventListener<>(GlobalEvents::OnCityIdChanged, Engine::Delegate<void()>([&] {
                                                       ++raised;
                                                       citySeen = DataMgr::GameCityId();
                                                   }));
    // A new OnlineData is in city 1 like the current record, so adopting it changes the coins but
    // raises no event.
    auto sameCity = std::make_shared<OnlineData>();
    sameCity->Coin = 40;
    DataMgr::SetOnlineData(sameCity);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 40) << "the item table follows the record";

    auto otherCity = std::make_shared<OnlineData>();
    otherCity->GameCityId = 4;
    DataMgr::SetOnlineData(otherCity);
    EXPECT_EQ(raised, 1);
    // The listener asks DataMgr itself, so the new record must be current before the event goes
    // out.
    EXPECT_EQ(citySeen, 4);
    EXPECT_EQ(StoredRecord()["GameCityId"], 4);

    // Null is ignored: the record adopted before stays in place.
    DataMgr::SetOnlineData(nullptr);
    EXPECT_EQ(DataMgr::GameCityId(), 4);
}

// Login data and the cloud version go, while coins, city and level stay on the device. With the
// version back at 0, the record no longer matches the version of the former account's document.
TEST_F(DataMgrTest, LogoutClearsOnlyTheAccount) {
    DataMgr::Init();
    ItemMgr::SetItemCount(EItemType::Coin, 120);
    DataMgr::SetGameCityId(2);
    DataMgr::SetGameCurLevelId(8);
    DataMgr::SetPlatformType(LoginPlatform::Facebook);
    DataMgr::SetPlatformId("fb-1");
    DataMgr::SetPlayerName("Ann");
    DataMgr::SetPlayerImageUrl("https://pictures.example/ann.png");
    DataMgr::SetDataVersion(1700000000);
    DataMgr::Logout();
    EXPECT_FALSE(DataMgr::IsLogin());
    EXPECT_EQ(DataMgr::PlatformType(), LoginPlatform::None);
    EXPECT_FALSE(DataMgr::PlayerName());
    EXPECT_FALSE(DataMgr::PlayerImageUrl());
    EXPECT_EQ(DataMgr::DataVersion(), 0);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 120);
    EXPECT_EQ(DataMgr::GameCityId(), 2);
    EXPECT_EQ(DataMgr::GameCurLevelId(), 8);
    // The id is cleared in the stored record too, so a restart does not bring the login back.
    EXPECT_TRUE(StoredRecord()["PlatformId"].is_null());
}

TEST_F(DataMgrTest, PlayPeriodsCountSignTimesAndDays) {
    DataMgr::Init();
    int dayChanges = 0;
    Listen(GlobalEvents::OnDayChange, dayChanges);

    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignTimes(), 1);
    EXPECT_EQ(DataMgr::SignDays(), 1);
    EXPECT_EQ(DataMgr::LastSignDate(), Engine::Time::Now().Date());
    EXPECT_TRUE(DataMgr::localData->DailySignRefreshed.Value());
    // The first period counts as a new day, because a new record has no earlier sign-in date.
    EXPECT_EQ(dayChanges, 1);

    clock->Advance(3 * 3600);  // the same day, 12:00
    DataMgr::SessionEnd();
    // Another period on the same day raises SignTimes only.
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignTimes(), 2);
    EXPECT_EQ(DataMgr::SignDays(), 1);
    EXPECT_EQ(dayChanges, 1);

    // Coming back from an ad counts nothing, but restarts the period clock.
    ADMgr::curLocation = ADLocation::InShopVideo;
    // 12:00 plus 20 hours is 08:00 on the next day, so only the ad location keeps the day from
    // counting.
    clock->Advance(20 * 3600);  // the next day
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignTimes(), 2);
    EXPECT_EQ(DataMgr::SignDays(), 1);
    EXPECT_EQ(dayChanges, 1);
    ADMgr::curLocation = ADLocation::None;

    // The same moment without the ad location: the new day skipped before is counted now.
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignTimes(), 3);
    EXPECT_EQ(DataMgr::SignDays(), 2);
    EXPECT_EQ(dayChanges, 2);
    EXPECT_EQ(StoredRecord()["SignDays"], 2);
}

// At 23:59 local time it is already 04:59 UTC on 11 March. A day taken from UTC would count a
// second sign-in there; the local one does so only a minute later.
TEST_F(DataMgrTest, TheCalendarDayIsTheLocalOne) {
    clock->SetLocalOffsetMinutes(-5 * 60);  // 04:00 local on 10 March
    DataMgr::Init();
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::LastSignDate(), DateTime(2026, 3, 10, 0, 0, 0, Engine::DateTimeKind::Local));
    clock->Advance(19 * 3600 + 59 * 60);  // 23:59 local, still 10 March
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignDays(), 1);
    clock->Advance(60);  // midnight local
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignDays(), 2);
}

TEST_F(DataMgrTest, APlayPeriodAddsItsWholeSeconds) {
    auto sdk = Platform::InstallRecordingEventServices();
    DataMgr::Init();
    DataMgr::SessionStart();
    clock->Advance(59.9);
    DataMgr::SessionEnd();
    // 59.9 seconds are cut to 59, not rounded up.
    EXPECT_EQ(DataMgr::localData->playingTimeForSeconds.Value(), 59.f);
    EXPECT_TRUE(sdk->Calls().empty()) << "no play-minute milestone within the first minute";
    // CalculatePlayingTime starts the next period at once.
    clock->Advance(2.5);
    DataMgr::CalculatePlayingTime();
    // The second period of 2.5 seconds adds 2, which makes 61. Fractions are dropped per period,
    // so play time falls behind the install time of 62.4 below.
    EXPECT_EQ(DataMgr::localData->playingTimeForSeconds.Value(), 61.f);
    EXPECT_EQ(DataMgr::UserPlayingTime().count(), 61.0);
    EXPECT_EQ(DataMgr::UserInstallTime().count(), 62.4);

    // The settlement hands the stored play time before and after to the play-minute milestones.
    clock->Advance(29 * 60);
    DataMgr::CalculatePlayingTime();
    std::vector<std::string> names;
    for (auto& c : sdk->Of("analytics")) names.push_back(c.args["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"E_24h_onlinetime30", "onlinetime20", "onlinetime30"}));
}

TEST_F(DataMgrTest, GrantingAdRemovalSetsTheFlagAndHidesTheBannerOnce) {
    auto& ads = TestSupport::InstallScriptedAds();
    DataMgr::Init();
    // Non-zero sizes first, so the zero insets below show that hiding the banner gave its space
    // back.
    UIMgr::ReSize(40, 250);
    // The grant goes through the item table, yet it must reach the record's flag, the stored text
    // and the banner.
    ItemMgr::AddItem(EItemType::RemoveAD, 1, ItemSource::InShopBuy, false, true, false);
    EXPECT_TRUE(DataMgr::IsRemoveAd());
    EXPECT_EQ(StoredRecord()["IsRemoveAd"], true);
    EXPECT_EQ(ads.CountCalls("HideBanner"), 1u);
    EXPECT_EQ(UIMgr::TopInset(), 0);
    EXPECT_EQ(UIMgr::BottomInset(), 0);
    // Saving with the flag already set must not hide the banner a second time.
    DataMgr::Save();
    EXPECT_EQ(ads.CountCalls("HideBanner"), 1u) << "only the change hides the banner";
}
