#pragma once

#include <cstdint>
#include <map>

#include "config/ADConfig.h"
#include "framework/GameTypes.h"

// The ad rules as functions of their inputs, so each can be tested alone.
namespace AdRules {

// Why a placement may not show an ad now; Allowed when every check passed.
enum class Verdict {
    Allowed,
    RemovedOrNone,  // ad removal owned, or placement None
    NotReady,
    NoRow,
    Closed,
    BelowBeginLevel,
    DayCapReached,
    CoolingDown,
    LostDraw,
};

struct PlacementState {
    bool removeAd = false;
    bool ignoreReady = false;
    bool ready = false;
    const Config::ADConfig* row = nullptr;  // null when the placement has no row
    int todayShowCount = 0;
    int64_t groupStamp = 0;  // Unix seconds of the group's last ad; 0 when none
    int64_t nowUnix = 0;
    int completedLevels = 0;
};

// The checks in their order; draw() gives a uniform integer 0..99 and is called only when every
// other check passed.
template <class Draw>
Verdict Check(ADLocation location, const PlacementState& s, Draw&& draw) {
    if (s.removeAd || location == ADLocation::None) return Verdict::RemovedOrNone;
    if (!s.ignoreReady && !s.ready) return Verdict::NotReady;
    if (!s.row) return Verdict::NoRow;
    if (!s.row->IsOpen) return Verdict::Closed;
    if (s.completedLevels < s.row->BeginLevel) return Verdict::BelowBeginLevel;
    if (s.todayShowCount >= s.row->DayMaxCount) return Verdict::DayCapReached;
    // Computed wide: a stamp from a damaged store must not wrap the difference.
    if (static_cast<long double>(s.nowUnix) - static_cast<long double>(s.groupStamp) <= s.row->CD)
        return Verdict::CoolingDown;
    return draw() < s.row->Probability ? Verdict::Allowed : Verdict::LostDraw;
}

const char* ToString(Verdict v);

// The load state of one ad unit.
enum class AdStatus { NotFill = 0, Filled = 1, Loading = 2 };

struct LoadDecision {
    bool start = false;
    AdStatus status = AdStatus::NotFill;  // the unit's status after the check
};

// The seconds a unit waits after its last load start before the next: 1, 2, 4 ... 64.
float RetryWait(int retryCount);

// A load request for a unit at `now` (seconds of real time since start): a start older than 60 s
// frees the unit; a running or filled unit refuses; then the back-off wait must have passed.
LoadDecision LoadGate(AdStatus status, int retryCount, float loadTimeStamp, float now);

}  // namespace AdRules
