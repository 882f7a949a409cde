/*
 * Works out what the level-won window displays from plain arguments, keeping nothing between
 * calls. CityShown undoes the advance the win has already made, and CheckRewardState decides from
 * the same level state whether a chest opens. The strip and time helpers turn counts and seconds
 * into display values. The chest helpers read one reward row, and ChestReward wraps the list built
 * by ChestItems.
 */
#include "modes/WinRules.h"

#include <cstdio>
#include <limits>

namespace WinRules {

const char* NameOf(ChestToOpen chest) {
    switch (chest) {
        case ChestToOpen::Chest1: return "Chest1";
        case ChestToOpen::Chest2: return "Chest2";
        case ChestToOpen::None: return "None";
    }
    return "None";
}

ShownCity CityShown(ThemedPuzzleLevelState levelState, int gameCityId) {
    bool cityEnded = levelState == ThemedPuzzleLevelState::UnlockCity || levelState == ThemedPuzzleLevelState::UnlockContry;
    if (!cityEnded) return {gameCityId - 1, false};
    // With gameCityId 5, an ended city gives row 3 and an ongoing one row 4; with gameCityId 1 the
    // step back would give -1, so row 0 is returned as damaged.
    if (gameCityId - 2 < 0) return {gameCityId - 1, true};
    return {gameCityId - 2, false};
}

ChestToOpen CheckRewardState(ThemedPuzzleLevelState levelState, int levelFinished, int chest1LevelID) {
    int state = int(levelState);
    // Compares raw enum numbers, so renumbering ThemedPuzzleLevelState changes which wins open the
    // chest.
    if ((state >= 1 && state <= 3) || levelFinished == chest1LevelID) return ChestToOpen::Chest1;
    return ChestToOpen::None;
}

int StripNodeCount(int totalProgress) { return totalProgress < 2 ? 2 : totalProgress; }

Statuses StripStatuses(int curProgress, int totalProgress) {
    Statuses out;
    int nodes = StripNodeCount(totalProgress);
    out.levels.reserve(size_t(nodes));
    // Progress 2 of 5 gives two complete nodes, one pending and two locked; progress 5 of 5 leaves
    // none pending and completes the chest.
    for (int i = 0; i < nodes; ++i)
        out.levels.push_back(i < curProgress    ? ProgressStatus::CompleteStatus
                             : i == curProgress ? ProgressStatus::PendingStatus
                                                : ProgressStatus::NotUnlocked);
    out.chest = curProgress == totalProgress ? ProgressStatus::CompleteStatus : ProgressStatus::NotUnlocked;
    return out;
}

std::string GetTimeStr(float seconds) {
    // The negated test also catches NaN, which fails every comparison.
    if (!(seconds > 0) || seconds == std::numeric_limits<float>::max()) return "--:--";
    // Whole seconds, the fraction cut; an absurd time is held at the largest whole count.
    double whole = double(seconds);
    long long total = whole >= 9.0e15 ? 9000000000000000LL : (long long)whole;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

std::vector<Framework::ItemData> ChestItems(const Config::RewardConfig& row) {
    std::vector<Framework::ItemData> items;
    for (auto [type, count] : Framework::BundleCounts(row))
        if (count > 0) items.emplace_back(type, count);
    return items;
}

Framework::ItemData ChestBonus(const Config::RewardConfig& row) {
    return Framework::ItemData(EItemType(row.ADItem), row.ADItemCount, true);
}

Framework::PendingReward ChestReward(const Config::RewardConfig& row) {
    return Framework::PendingReward(row.Title, ChestItems(row), ItemSource::LevelReward, ADLocation::LevelRewardVideo,
                                    std::nullopt);
}

}  // namespace WinRules
