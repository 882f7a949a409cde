#pragma once

#include <string>

// The player's place in the world of levels.
// NOTE: minimal for now: only the region name that the configuration tables need and the level
// count that gates features. The world progression fills this class in.
class ThemedPuzzleSystem {
public:
    // "GB" when the device's region is GB, "US" for every other device.
    static std::string CountryName();
    // The completed levels of mode Main: the current city's first level minus one plus the levels
    // in the city's completed list. A city id outside the table (a damaged record, an old cloud
    // copy) is clamped to the nearest city and logged.
    static int GetCompleteLevelsCount();
};
