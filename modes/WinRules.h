#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/RewardConfig.h"
#include "framework/GameTypes.h"
#include "framework/ItemData.h"
#include "framework/PendingReward.h"

// The chest this win opens. Only Chest1 and None occur.
enum class ChestToOpen { Chest1 = 0, Chest2 = 1, None = 2 };

// How a node of the city progress strip is drawn.
enum class ProgressStatus { None = 0, CompleteStatus = 1, PendingStatus = 2, NotUnlocked = 3 };

// The rules of the level-won window, free of stored state: which city it shows, which chest it
// opens, how the city's strip is filled and how the play time reads.
namespace WinRules {

const char* NameOf(ChestToOpen chest);

// The row index of the city shown after a win, with gameCityId already advanced by the win. A city
// that was just finished (UnlockCity, UnlockContry) is the one before the current city; None and
// End show the current city.
struct ShownCity {
    int rowIndex = 0;
    // A city-end state while the current city is the first: a damaged record. The current city is
    // shown instead.
    bool damaged = false;
};
ShownCity CityShown(ThemedPuzzleLevelState levelState, int gameCityId);

// Chest1 when a city just ended (any state but None) or the won level is the shown city's last.
ChestToOpen CheckRewardState(ThemedPuzzleLevelState levelState, int levelFinished, int chest1LevelID);

// The strip's statuses: a node per level of the city, then the chest node.
struct Statuses {
    std::vector<ProgressStatus> levels;
    ProgressStatus chest = ProgressStatus::NotUnlocked;
    bool operator==(const Statuses&) const = default;
};
// curProgress: levels of the city completed (the pending node's index); totalProgress: the city's
// levels. The strip always holds at least its two built-in level nodes.
Statuses StripStatuses(int curProgress, int totalProgress);
// The level nodes the strip holds for a city of totalProgress levels (never fewer than two).
int StripNodeCount(int totalProgress);

// "--:--" for no time (seconds <= 0, or the largest float), else whole minutes and seconds as
// "MM:SS"; minutes run past 59 (3725 s reads "62:05").
std::string GetTimeStr(float seconds);

// A city chest's items in grant order (coins, fingers, bulbs, lightning, bees), each only when its
// count is above 0.
std::vector<Framework::ItemData> ChestItems(const Config::RewardConfig& row);
// The video bonus a chest offers.
Framework::ItemData ChestBonus(const Config::RewardConfig& row);
// The pending reward the reward dialog keeps for a city chest.
Framework::PendingReward ChestReward(const Config::RewardConfig& row);

}  // namespace WinRules
