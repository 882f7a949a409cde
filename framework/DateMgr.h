#pragma once

#include "engine/runtime/DateTime.h"
#include "framework/PrefData.h"

namespace Framework {

// The clock of the daily features: UTC now shifted by a whole-day offset set from the developer
// options.
class DateMgr {
public:
    static IntPrefData& DailyOffsetDays();
    static Engine::DateTime UtcNow();
};

}  // namespace Framework
