#pragma once

#include <functional>
#include <map>

#include "framework/GameTypes.h"

namespace Framework {
class Subscriptions;
}

// The ad manager. NOTE: minimal for now: what the framework and start-up call. Init listens to the
// pause event and to "OnDayChange" (which zeroes today's show counts), the banner switches are
// counted (read by tests). Placements and the mediation adapter come with the online services.
class ADMgr {
public:
    // Once per run (guarded). Does nothing more when ad removal is owned.
    static void Init();
    static bool IsInited() { return s_Inited; }

    // The placement of the ad being shown; None when no ad is showing.
    static inline ADLocation curLocation = ADLocation::None;

    static void ShowBanner() { ++s_ShowBannerCount; }
    static void HideBanner() { ++s_HideBannerCount; }
    static int ShowBannerCount() { return s_ShowBannerCount; }
    static int HideBannerCount() { return s_HideBannerCount; }

    // Ads shown today per placement; "OnDayChange" sets every count to 0.
    static int TodayShowCount(ADLocation location);
    static void SetTodayShowCount(ADLocation location, int count) { s_TodayShowCount[location] = count; }
    static int DayChangeCount() { return s_DayChangeCount; }
    static int PauseEventCount() { return s_PauseEventCount; }

private:
    static void OnDayChange();
    static void OnAppPause(bool paused);
    static Framework::Subscriptions& Subscriptions();

    static inline bool s_Inited = false;
    static inline int s_ShowBannerCount = 0;
    static inline int s_HideBannerCount = 0;
    static inline int s_DayChangeCount = 0;
    static inline int s_PauseEventCount = 0;
    static inline std::map<ADLocation, int> s_TodayShowCount;

    // ---- placements (the least the reward windows need until the ad placements land) ----------
public:
    using Callback = std::function<void()>;
    // False for location None or once ads are removed; otherwise the ad's answer (canShowAnswer),
    // false when none is set: without a mediation adapter no ad is ever ready.
    static bool CanShow(AdType adType, ADLocation location, bool ignoreReady);
    // Nothing for location None or once ads are removed. Otherwise counts today's show and hands
    // the ad to showAnswer, which plays it: it may run the reward and close callbacks (either may be
    // empty). Without an answer the ad does not play and neither callback runs.
    static void Show(AdType adType, ADLocation location, Callback rewardCallback, Callback closeCallback);
    // Test hooks standing in for the mediation adapter.
    static inline std::function<bool(AdType, ADLocation, bool)> canShowAnswer;
    static inline std::function<void(AdType, ADLocation, Callback reward, Callback close)> showAnswer;
};
