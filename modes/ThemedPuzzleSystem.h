#pragma once

#include <string>

// The player's place in the world of levels.
// NOTE: minimal for now: only the region name that the configuration tables need. The world
// progression fills this class in.
class ThemedPuzzleSystem {
public:
    // "GB" when the device's region is GB, "US" for every other device.
    static std::string CountryName();
};
