/*
 * Adds the day offset to the engine's UTC time at each call, so a changed offset applies
 * immediately.
 */
#include "framework/DateMgr.h"

#include "engine/runtime/Time.h"

namespace Framework {

IntPrefData& DateMgr::DailyOffsetDays() {
    static IntPrefData offset("DailyOffsetDays", 0);
    return offset;
}

Engine::DateTime DateMgr::UtcNow() { return Engine::Time::UtcNow().AddDays(DailyOffsetDays().Value()); }

}  // namespace Framework
