#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameTypes.h"
#include "services/AdData.h"
#include "services/Milestones.h"

// Events to the product-analytics, social-network and install-attribution services, and the
// milestone counters whose crossings, while the installation is young, send named events to all
// three. The rules live in Milestones; this class keeps the stored counters and sends.
namespace Framework {
class FloatPrefData;
}

class ReportMgr {
public:
    // ---- forwarding events
    static void LogMoreABTest(TagKey tagKey, std::string_view logName);
    static void LevelStart(int levelID);
    // Then LevelUp when success is true.
    static void LevelEnd(int LevelID, bool success);
    static void LevelUp();
    static void CityComplete(int cityID);
    static void EarnItem(EItemType itemType, int number);
    // Then the coin and hint milestones; RemoveAD sends and counts nothing.
    static void SpendItem(EItemType itemType, int count);
    static void Login(const std::string& platform, const std::string& userID);
    static void SignUp(const std::string& platform, const std::string& userID);
    static void TutorialBegin();
    static void TutorialComplete();
    static void PostScore(int level, int score);
    // value is the store's localized price, an exact decimal.
    static void Purchase(const std::string& currency, const std::optional<std::string>& transactionID, double value);
    static void PurchaseSDKInit();
    static void PurchaseSDKInitFailed(const std::optional<std::string>& failedReason);
    static void PurchaseSDKInitSuccess();
    static void PurchaseItemClicked(const std::optional<std::string>& itemID);
    static void PurchaseItemStartProcess(const std::optional<std::string>& itemID);
    static void PurchaseItemNotFound(const std::optional<std::string>& itemID);
    static void PurchaseItemComplete(const std::optional<std::string>& itemID);
    static void PurchaseItemFailed(const std::optional<std::string>& itemID, const std::optional<std::string>& reason);
    static void PurchaseItemClaimed();
    static void ShopNotReady();
    static void ShopOpen();
    static void TotalPurchasedValue();
    static void LoadingBegin();
    static void LoadingEnd();
    static void ClickLevel();
    // The home screen's form: the level id does not travel with the event.
    static void ClickLevel(int /*levelId*/) { ClickLevel(); }
    static void OpenHome();

    // ---- hooks that send nothing
    static void FanPageFollowClick() {}
    static void HighMarks() {}
    static void ShowMarks(int /*rateTime*/) {}
    static void CloseMarks() {}
    static void SubMitMarks(int /*marks*/) {}
    static void LogPlayerClickNotification(int /*hours*/) {}
    static void LogPlayerCallBack(int /*hours*/) {}

    // ---- milestones
    static void CheckCoinConsume72_24h(EItemType itemType, int count);
    static void CheckHintUse72_24h(EItemType itemType, int count);
    static void LevelPass();
    static void LevelPass72h(int preValue, int curValue);
    static void LevelPass7d(int preValue, int curValue);
    static void ReportEvent(int preValue, int curValue, int duration, const Milestones::IntMap& dic,
                            std::string_view eventTemplete);
    static void ReportEventRepeat(int preValue, int curValue, int duration, const Milestones::IntMap& dic,
                                  std::string_view eventTemplate);
    // Stored play seconds before and after a settlement.
    static void OnlineTime72_24h(float preTime, float curTime);
    static void OnlineTime7d(float preTime, float curTime);
    static void LogPlayingTime(float preTime, float curTime, float duration, const Milestones::IntMap& dic);
    static void LogPlayingTimeRepeat(float preTime, float curTime, float duration, const Milestones::IntMap& dic,
                                     std::string_view eventTemplate);
    static void LogRewardADTimes();
    static void RewardAdCount();
    static void RewardAdCount7d(int preValue, int curValue);

    // ---- revenue
    static void AdImpression(const std::string& adPlatform, const AdData& adData);
    static void AdLTV(float revenue);
    static void LTV(float revenue);
    static void AdLTV_OneDay(float revenue);
    static void ReportAdLTV(float pre, int hours, const Milestones::FloatMap& dic, std::string_view prefix);
    static void ReportLTV(float pre, int hours, const Milestones::FloatMap& dic, std::string_view prefix);
    static void AdLtv_7d(float preValue, float curValue);
    static void Ltv_7d(float preValue, float curValue);
    static void ReportLTVRepeat(float preValue, float curValue, int hours, const Milestones::FloatMap& dic,
                                std::string_view eventTemplate);

    // Re-reads the per-country daily thresholds and "AdImpressionConfig" (an absent or empty text
    // keeps the list it had).
    static void RefreshConfig();

    // ---- state, for the developer options and tests
    static constexpr const char* adLTV_OneDay_Log = "AdLTV_OneDay_Top{0}Percent";
    static const Milestones::Maps& Maps() { return Milestones::Shipped(); }
    static const std::map<std::string, std::vector<float>>& adLTV_OneDay_Dic();
    static const std::vector<float>& AdImpressionConfigs();
    static int CoinConsumeCount();
    static int LevelPassCount();
    static int RewardADTimes();
    static int RewardVideoCount();
    static float AdLTVValue();
    static float LTVValue();
    static float FbadPurchase();
    static float TotalAdsRevenue();
    // The stored revenue totals themselves, read and written by the developer options: lifetime ad
    // revenue, today's, and the ad-impression totals (0 rewarded, 1 interstitial, 2 banner, 3 all).
    static Framework::FloatPrefData& adLTV();
    static Framework::FloatPrefData& adLTV_OneDay_Value();
    static Framework::FloatPrefData& AdImpressionLTV(int index);
};
