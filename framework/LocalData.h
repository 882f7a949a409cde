#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Email.h"
#include "framework/PendingRewardStore.h"
#include "framework/PendingReward.h"
#include "framework/PrefData.h"

namespace Framework {

// The device-only values of the player, each bound to its own preference key and read once when
// the object is created (start-up, and again after the account is deleted). Declared in the order
// they are created.
class LocalData {
public:
    LocalData();
    LocalData(const LocalData&) = delete;
    LocalData& operator=(const LocalData&) = delete;

    BoolPrefData Music{"LocalData.Music", true};
    BoolPrefData SFX{"LocalData.SFX", true};
    FloatPrefData playingTimeForSeconds{"PlayingTimeForSeconds", 0.f};
    // Runs just before the list is read: a damaged list is set aside instead of dropped.
    bool m_PendingRewardsSalvaged = PendingRewardStore::Salvage();
    ObjectPrefData<std::vector<PendingReward>> PendingRewards{"LocalData.PendingRewards", {}};
    BoolPrefData DailySignRefreshed{"LocalData.DailySignRefreshed", false};
    IntPrefData LastEnterLevelID{"LocalData.LastEnterLevelID", 1};
    BoolPrefData GuideFirstHome{"LocalData.GuideFirstHome", false};
    BoolPrefData GuideFirstCity{"LocalData.GuideFirstCity", false};
    BoolPrefData GuideFirstEnter{"LocalData.GuideFirstEnter", false};
    BoolPrefData GuideFinger{"LocalData.GuideFinger", false};
    BoolPrefData GuideLightning{"LocalData.GuideLightning", false};
    BoolPrefData GuideBulb{"LocalData.GuideBulb", false};
    BoolPrefData GuideFirstShowShop{"LocalData.GuideFirstShowShop", false};
    BoolPrefData GuideSubsidy{"LocalData.GuideSubsidy", false};
    BoolPrefData GuideBeeInGame{"LocalData.GuideBeeInGame", false};
    DatePrefData FirstOpenTime{"LocalData.FirstOpenTime"};
    BoolPrefData FingerUnlock{"LocalData.FingerUnlock", false};
    BoolPrefData LightningUnlock{"LocalData.LightningUnlock", false};
    BoolPrefData BulbUnlock{"LocalData.BulbUnlock", false};
    BoolPrefData ItemBagInit{"LocalData.ItemBagInit", false};
    BoolPrefData ShowFanPageFollow{"LocalData.ShowFanPageFollow", false};
    BoolPrefData FanPageFollowClick{"LocalData.FanPageFollowClick", false};
    IntPrefData LastLevelState{"LocalData.LastLevelState", 0};
    BoolPrefData MiddleChest{"LocalData.MiddleChest", false};
    BoolPrefData UnlockCountry{"LocalData.UnlockCountry", false};
    BoolPrefData IsRateComplete{"IsRateComplete", false};
    ObjectPrefData<std::map<std::string, Email>> localSysEmail{"LocalData.localSysEmail", {}};
    StringPrefData PlayerPushNotification{"LocalData.PlayerPushNotification", std::string()};
    DatePrefData LastLoginTime{"lastLoginTimeKey"};
    DatePrefData GetBackGiftTime{"GetBackGiftTime"};
    // 0 none, 1 due, 2 claimed with its free-bee time running.
    IntPrefData BackGiftState{"LocalData.BackGiftState", 0};
    BoolPrefData NoFreeCBLightning{"NoFreeCBLightning", false};
    IntPrefData StarProcess{"StarProcess", 0};
    BoolPrefData DailyReissue{"DailyReissue", false};
    IntPrefData DailyRewardIndex{"DailyRewardIndex", 0};
    BoolPrefData GuideFirstDailyHome{"GuideFirstDailyHome", false};
    DatePrefData GetCBBDisableTime{"GetCBBDisableTime"};
    // Per level id: whether the pre-level bee offer was used.
    ObjectPrefData<std::map<int, bool>> CBBeeUsed{"LocalData.CBBeeUsed", {}};
    IntPrefData IngameRewardVideo{"IngameRewardVideo", 0};
    BoolPrefData SkipFilledCell{"LocalData.SkipFilledCell", false};
    // Store transactions already granted (their reward stored): a second delivery grants nothing.
    ObjectPrefData<std::vector<std::string>> ProcessedTransactions{"LocalData.ProcessedTransactions", {}};
    // Mail whose attachments were granted ("Player/<id>", "System/<id>"): never offered again.
    ObjectPrefData<std::vector<std::string>> ClaimedEmailIds{"LocalData.ClaimedEmailIds", {}};
};

}  // namespace Framework
