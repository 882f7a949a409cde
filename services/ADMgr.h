#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/ADConfig.h"
#include "engine/runtime/DateTime.h"
#include "framework/GameTypes.h"
#include "framework/PrefData.h"
#include "services/AdAdapter.h"
#include "services/AdRules.h"

namespace Framework {
class Subscriptions;
}

// The ad manager: the placement rules, the show flow with its reward and close callbacks, the
// banner, the interstitial shown when the player comes back, and ad revenue sent to the reporters.
// It speaks only to its adapter.
class ADMgr {
public:
    struct ADConfigWrapper {
        Config::ADConfig Config;
        std::unique_ptr<Framework::IntPrefData> TodayShowCount;  // "ADTodayShowCount{ID}"
    };
    using Callback = std::function<void()>;

    // Once per run. With ad removal owned nothing is set up: no table, no service, no listener.
    static void Init();
    static bool IsInited() { return s_Inited; }

    // Whether the placement may show an ad of that type now.
    static bool CanShow(AdType adType, ADLocation location, bool ignoreReady = false);
    // The same checks, saying which one refused.
    static AdRules::Verdict Check(AdType adType, ADLocation location, bool ignoreReady = false);
    // Shows an ad; the caller asked CanShow when it decided to offer it. rewardCallback runs at most
    // once, when this show's reward is earned; closeCallback when it closes (or fails to display).
    static void Show(AdType adType, ADLocation location, Callback rewardCallback, Callback closeCallback);

    static void ShowBanner();
    static void HideBanner();
    static int BannerHeight();
    static void ShowTestTool();

    // The placement whose ad is on screen; None when none.
    static inline ADLocation curLocation = ADLocation::None;
    // Set while an ad is shown; the reporter clears it on the next resume.
    static inline bool IsShowingAD = false;
    // The rewarded video now shown came from the shop's exit offer.
    static inline bool CloseShopVideo = false;

    // True when an ad was on screen as the application last went to the background: only then does
    // the time away count as play time. Reading it clears it.
    static bool TakeAdOnScreenAtPause();

    static int TodayShowCount(ADLocation location);
    static const ADConfigWrapper* Wrapper(ADLocation location);
    static AdAdapter& Adapter();
    // Another adapter (tests); the default is the mediation adapter.
    static void SetAdapter(std::unique_ptr<AdAdapter> adapter);

    static const char* LocationName(ADLocation location);

private:
    static void OnDayChange();
    static void OnAppPause(bool paused);
    static Framework::Subscriptions& Subscriptions();
    static void OnAdFailedLoaded(AdType type, const std::string& message, const std::string& description);
    static void OnAdClosed(const AdData& data);
    static void OnAdFailedToDisplay(const AdData& data);
    static void OnUserEarnedReward(const AdData& data);
    static void OnAdPaid(const AdData& data);
    static void ReportRevenue(AdData data, ADLocation location, bool closeShopVideo);
    static Framework::ObjectPrefData<std::map<int, int64_t>>& CdGroupDic();
    static int64_t NowUnixSeconds();

    static inline bool s_Inited = false;
    static inline std::map<ADLocation, ADConfigWrapper> configDic;
    static inline Callback rewardAction, closeAction;
    static inline Engine::DateTime lastFocusTime = Engine::DateTime::MinValue();
    static inline bool s_AdOnScreenAtPause = false;
    // The placement of the latest show, kept after its close so late revenue is still its own.
    static inline std::atomic<int> s_LastShowLocation{0};
    static inline std::atomic<bool> s_LastShowFromShopOffer{false};
};
