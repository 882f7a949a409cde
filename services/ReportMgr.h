#pragma once

#include <vector>

#include "framework/GameTypes.h"

// Analytics events. NOTE: only the entry points the framework calls exist so far; they record their
// calls (read by tests) and send nothing. The events themselves come with the online services.
class ReportMgr {
public:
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
    static std::vector<SpendCall>& SpendCalls();
    static std::vector<OnlineTimeCall>& OnlineTimeCalls();
};
