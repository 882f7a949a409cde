#pragma once

#include <string_view>

#include "framework/GameTypes.h"

// Events to the analytics, attribution and social services.
// NOTE: minimal for now: only the operations the framework already calls, and they send nothing
// yet. The event reporter fills this class in.
class ReportMgr {
public:
    // "MoreABTest" with one parameter logName = the player's group name for tagKey.
    static void LogMoreABTest(TagKey tagKey, std::string_view logName);
    // Re-reads the per-country ad-revenue thresholds and "AdImpressionConfig" after an activation
    // of remote configuration.
    static void RefreshConfig();
};
