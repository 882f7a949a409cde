#pragma once

#include <vector>

#include "framework/PendingReward.h"

namespace Framework {

// The stored list of rewards shown but not yet claimed ("LocalData.PendingRewards"). Entries are
// found by value: equal entries are interchangeable, so removing or replacing the first equal one
// keeps the stored list matching the dialogs that show them.
class PendingRewardStore {
public:
    static std::vector<PendingReward> All();
    // Appends and saves the whole list.
    static void Add(const PendingReward& reward);
    // Removes the first equal entry and saves; false (nothing written) when none is stored.
    static bool Remove(const PendingReward& reward);
    // Puts `now` in place of the first entry equal to `was` and saves; false when none is stored.
    static bool Replace(const PendingReward& was, const PendingReward& now);

    static constexpr const char* Key = "LocalData.PendingRewards";
    static constexpr const char* UnreadableKey = "LocalData.PendingRewards.Unreadable";
    // Before the list is read at start-up: stored text that is not a readable list is kept whole
    // under UnreadableKey and the entries that do read are stored back in its place (logged), so
    // one damaged entry does not lose the others. True when something was set aside.
    static bool Salvage();
};

}  // namespace Framework
