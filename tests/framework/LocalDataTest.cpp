/*
 * Checks how a LocalData object and the preference store keep in step: what creation stores, which
 * key holds which value, what a new object reads after a wipe, and the exact text of the pending
 * rewards. The tests change a LocalData inside an inner scope, let it go, and then look at the
 * store through PrefUtil or through a second LocalData. Assigned values reach the store by
 * themselves, while object values edited in place need a call to Save first. The clock is moved on
 * by hand so that a time kept from earlier can be told from the current one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "framework/LocalData.h"
#include "framework/PrefUtil.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;

using LocalDataTest = DataTestEnv;

TEST_F(LocalDataTest, FirstCreationStoresTheFirstOpenTimeAndLaterCreationsKeepIt) {
    Engine::DateTime first;
    {
        LocalData local;
        first = local.FirstOpenTime;
        EXPECT_EQ(first, Engine::Time::Now());
        EXPECT_EQ(PrefUtil::GetDate("LocalData.FirstOpenTime"), first);
    }
    // Without this hour, a second creation that stored the current time again would give the same
    // value and pass unnoticed.
    clock->Advance(3600);
    LocalData later;
    EXPECT_EQ(later.FirstOpenTime.Value(), first);
}

TEST_F(LocalDataTest, EveryValueLivesUnderItsOwnKey) {
    {
        LocalData local;
        // Every bool and int given a value other than its default, so each writes its key.
        for (auto* b : {&local.Music, &local.SFX}) *b = false;
        // Bool values write on a change and skip an equal value, so a member here whose default
        // became true would leave its key absent and fail the key check below.
        for (auto* b : {&local.DailySignRefreshed, &local.GuideFirstHome, &local.GuideFirstCity, &local.GuideFirstEnter,
                        &local.GuideFinger, &local.GuideLightning, &local.GuideBulb, &local.GuideFirstShowShop,
                        &local.GuideSubsidy, &local.GuideBeeInGame, &local.FingerUnlock, &local.LightningUnlock,
                        &local.BulbUnlock, &local.ItemBagInit, &local.ShowFanPageFollow, &local.FanPageFollowClick,
                        &local.MiddleChest, &local.UnlockCountry, &local.IsRateComplete, &local.NoFreeCBLightning,
                        &local.DailyReissue, &local.GuideFirstDailyHome, &local.SkipFilledCell})
            *b = true;
        // The value must differ from the default of all six members. LastEnterLevelID, for one,
        // starts at 1, so assigning 1 would write nothing.
        for (auto* i : {&local.LastEnterLevelID, &local.LastLevelState, &local.BackGiftState, &local.StarProcess,
                        &local.DailyRewardIndex, &local.IngameRewardVideo})
            *i = 5;
        local.playingTimeForSeconds = 1.f;
        // Save on an object value writes what is held even if nothing was changed, so the
        // untouched default is enough to create the key.
        local.PendingRewards.Save();
        local.localSysEmail.Save();
        local.CBBeeUsed.Save();
        local.PlayerPushNotification = "[]";
        local.LastLoginTime = Engine::Time::Now();
        local.GetBackGiftTime = Engine::Time::Now();
        local.GetCBBDisableTime = Engine::Time::Now();
    }
    // These names are the stored format: a value whose key is renamed no longer finds what was
    // saved before. The prefixes are uneven, so a key can't be derived from its member name.
    // FirstOpenTime is in the list without being assigned above, because creating the object
    // stores it.
    const std::set<std::string> keys = {
        "LocalData.Music", "LocalData.SFX", "PlayingTimeForSeconds", "LocalData.PendingRewards",
        "LocalData.DailySignRefreshed", "LocalData.LastEnterLevelID", "LocalData.GuideFirstHome",
        "LocalData.GuideFirstCity", "LocalData.GuideFirstEnter", "LocalData.GuideFinger", "LocalData.GuideLightning",
        "LocalData.GuideBulb", "LocalData.GuideFirstShowShop", "LocalData.GuideSubsidy", "LocalData.GuideBeeInGame",
        "LocalData.FirstOpenTime", "LocalData.FingerUnlock", "LocalData.LightningUnlock", "LocalData.BulbUnlock",
        "LocalData.ItemBagInit", "LocalData.ShowFanPageFollow", "LocalData.FanPageFollowClick",
        "LocalData.LastLevelState", "LocalData.MiddleChest", "LocalData.UnlockCountry", "IsRateComplete",
        "LocalData.localSysEmail", "LocalData.PlayerPushNotification", "lastLoginTimeKey", "GetBackGiftTime",
        "LocalData.BackGiftState", "NoFreeCBLightning", "StarProcess", "DailyReissue", "DailyRewardIndex",
        "GuideFirstDailyHome", "GetCBBDisableTime", "LocalData.CBBeeUsed", "IngameRewardVideo",
        "LocalData.SkipFilledCell"};
    // A set drops duplicates, so the size also shows that no name is listed twice. The sum is 2 +
    // 23 + 6 values from the loops, 1 float, 3 objects, 1 text and 3 dates, plus FirstOpenTime:
    // 40.
    ASSERT_EQ(keys.size(), 40u);
    for (const auto& key : keys) EXPECT_TRUE(PrefUtil::HasKey(key)) << key;
}

TEST_F(LocalDataTest, AfterEveryKeyIsDeletedANewObjectReadsTheDefaultsAgain) {
    {
        LocalData local;
        local.Music = false;
        local.LastEnterLevelID = 9;
        local.PendingRewards->push_back(PendingReward("Chest", {ItemData(EItemType::Coin, 50)}, ItemSource::LevelReward,
                                                      ADLocation::LevelRewardVideo, std::nullopt));
        // The push_back changed the held vector and not the store; this call writes it.
        local.PendingRewards.Save();
    }
    Engine::Prefs::Get().DeleteAll();
    // A day later, FirstOpenTime equals the current time only if the new object stored it afresh.
    clock->Advance(86400);
    LocalData fresh;
    EXPECT_TRUE(fresh.Music.Value());
    EXPECT_EQ(fresh.LastEnterLevelID.Value(), 1);
    EXPECT_TRUE(fresh.PendingRewards->empty());
    EXPECT_EQ(fresh.FirstOpenTime.Value(), Engine::Time::Now());
}

TEST_F(LocalDataTest, PendingRewardsAreStoredWithTheirDeclaredNamesAndNulls) {
    {
        LocalData local;
        local.PendingRewards->push_back(PendingReward("Sign", {ItemData(EItemType::Finger, 2)}, ItemSource::SignReward,
                                                      ADLocation::SignVideo, std::nullopt));
        local.PendingRewards->back().adItem = ItemData(EItemType::Coin, 20, true);
        local.PendingRewards.Save();
    }
    // The text pins member names, their order and the enum numbers, such as 11 for Finger and 10
    // for Coin. Renumbering an enum would turn rewards already stored into other ones. The absent
    // orderId is written as null and not left out.
    EXPECT_EQ(PrefUtil::GetString("LocalData.PendingRewards"),
              R"([{"title":"Sign","items":[{"itemType":11,"num":2,"showAdIcon":false}],"itemSource":8,)"
              R"("adItem":{"itemType":10,"num":20,"showAdIcon":true},"adLocation":3,"orderId":null}])");
    LocalData again;
    ASSERT_EQ(again.PendingRewards->size(), 1u);
    EXPECT_EQ(again.PendingRewards->front().adItem, ItemData(EItemType::Coin, 20, true));
}
