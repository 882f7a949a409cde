#pragma once

#include "framework/GameTypes.h"

// The ad manager. NOTE: only what the framework reads exists so far: the placement being shown and
// the banner switch (counted, read by tests). Placements and the mediation adapter come with the
// online services.
class ADMgr {
public:
    // The placement of the ad being shown; None when no ad is showing.
    static inline ADLocation curLocation = ADLocation::None;

    static void HideBanner() { ++s_HideBannerCount; }
    static int HideBannerCount() { return s_HideBannerCount; }

private:
    static inline int s_HideBannerCount = 0;
};
