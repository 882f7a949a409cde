/*
 * Decides when an ad unit may start a load and puts show verdicts into words. Nothing is stored
 * here: LoadGate returns the unit's next status together with its decision.
 */
#include "services/AdRules.h"

#include <algorithm>

namespace AdRules {

const char* ToString(Verdict v) {
    switch (v) {
    case Verdict::Allowed: return "allowed";
    case Verdict::RemovedOrNone: return "ad removal owned or no placement";
    case Verdict::NotReady: return "no ad ready";
    case Verdict::NoRow: return "no table row";
    case Verdict::Closed: return "placement closed";
    case Verdict::BelowBeginLevel: return "too few levels completed";
    case Verdict::DayCapReached: return "day cap reached";
    case Verdict::CoolingDown: return "cool-down running";
    case Verdict::LostDraw: return "probability draw lost";
    }
    return "?";
}

// The clamp bounds the shift: a count of 3 gives 8 s, 9 gives 64 s, and a negative count gives 1
// s.
float RetryWait(int retryCount) { return float(1 << std::clamp(retryCount, 0, 6)); }

LoadDecision LoadGate(AdStatus status, int retryCount, float loadTimeStamp, float now) {
    float e = now - loadTimeStamp;
    LoadDecision d{false, status};
    // Freeing the unit does not skip the back-off: with a count of 6, a unit 62 s old becomes
    // NotFill but starts only from 64 s.
    if (e > 60)
        d.status = AdStatus::NotFill;
    else if (status != AdStatus::NotFill)
        return d;
    if (e < RetryWait(retryCount)) return d;
    d.start = true;
    d.status = AdStatus::Loading;
    return d;
}

}  // namespace AdRules
