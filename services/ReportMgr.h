#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/GameTypes.h"

// Events to the analytics, attribution and social services.
// NOTE: minimal for now: only the operations the framework already calls, and they send nothing
// yet (the calls that tests look at are recorded). The event reporter fills this class in.
class ReportMgr {
public:
    // "MoreABTest" with one parameter logName = the player's group name for tagKey.
    static void LogMoreABTest(TagKey tagKey, std::string_view logName);
    // Re-reads the per-country ad-revenue thresholds and "AdImpressionConfig" after an activation
    // of remote configuration.
    static void RefreshConfig();

    // "Loading Begin" and "Loading end".
    static void LoadingBegin();
    static void LoadingEnd();
    static void TutorialBegin();

    static void SpendItem(EItemType itemType, int count);
    // Accumulated play seconds before and after a play period was added.
    static void OnlineTime72_24h(float before, float after);
    static void OnlineTime7d(float before, float after);

    struct SpendCall {
        EItemType itemType;
        int count;
    };
    struct OnlineTimeCall {
        float before;
        float after;
    };
    // The names of the events sent (loading and tutorial events), in order.
    static std::vector<std::string>& EventCalls();
    static std::vector<SpendCall>& SpendCalls();
    static std::vector<OnlineTimeCall>& OnlineTimeCalls();

    // ---- player features' events (the least form until the event reporter lands: each call is
    // recorded by name in EventCalls, with its number where it has one) ----------------------------
    static void PurchaseItemClaimed();
    static void OpenHome();
    static void ClickLevel(int levelId);
    static void FanPageFollowClick();
    static void LogPlayerCallBack(int hours);
    static void LogPlayerClickNotification(int hours);
};
