#pragma once

#include <string>

#include "framework/GameTypes.h"

// One paid ad impression as the mediation adapter reports it: the ad network, the ad unit, the
// creative, the format and the revenue of this impression in US dollars.
struct AdData {
    AdType adType = AdType::Reward;
    std::string Source;
    std::string UnitName;
    std::string VideoId;
    std::string Format;
    std::string NetworkPlacement;
    double Revenue = 0;
};
