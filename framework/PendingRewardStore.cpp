/*
 * Keeps unclaimed rewards in the local data's list, where each change edits through Mutable and
 * then calls Save. Rewards are found by comparing whole values, not by an id. Salvage works below
 * that list, on the raw preference text, and rewrites it when some of it cannot be read.
 */
#include "framework/PendingRewardStore.h"

#include <algorithm>
#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "framework/DataMgr.h"
#include "framework/JsonField.h"
#include "framework/LocalData.h"
#include "framework/Logger.h"
#include "framework/PrefUtil.h"

namespace Framework {

std::vector<PendingReward> PendingRewardStore::All() {
    return DataMgr::localData ? DataMgr::localData->PendingRewards.Value() : std::vector<PendingReward>{};
}

void PendingRewardStore::Add(const PendingReward& reward) {
    if (!DataMgr::localData) return;
    auto& list = DataMgr::localData->PendingRewards;
    list.Mutable().push_back(reward);
    list.Save();
}

bool PendingRewardStore::Remove(const PendingReward& reward) {
    if (!DataMgr::localData) return false;
    auto& list = DataMgr::localData->PendingRewards;
    auto& items = list.Mutable();
    // Equality covers every field, so the caller must pass the reward as it is stored now: once
    // Replace has filled in adItem, the earlier value no longer matches. Of two equal rewards only
    // the first is removed.
    auto it = std::find(items.begin(), items.end(), reward);
    if (it == items.end()) return false;
    items.erase(it);
    list.Save();
    return true;
}

// Overwrites in place, so the reward keeps its position in the list; when the old value is not
// found, nothing is saved.
bool PendingRewardStore::Replace(const PendingReward& was, const PendingReward& now) {
    if (!DataMgr::localData) return false;
    auto& list = DataMgr::localData->PendingRewards;
    auto& items = list.Mutable();
    auto it = std::find(items.begin(), items.end(), was);
    if (it == items.end()) return false;
    *it = now;
    list.Save();
    return true;
}

// Returns true only after rewriting the stored text; empty or fully readable text is left as it
// is.
bool PendingRewardStore::Salvage() {
    std::string text = PrefUtil::GetString(Key, "");
    if (text.empty()) return false;
    std::vector<PendingReward> kept;
    bool whole = true;
    try {
        auto parsed = Engine::JsonInput::Parse(text, Engine::JsonKind::StoredValue, PrefUtil::SourceName(Key));
        if (!parsed.is_array()) throw std::runtime_error("not a JSON array");
        for (auto& entry : parsed) {
            // Each entry has its own try, so one bad entry does not cost the others: with three
            // entries and the second unreadable, the first and third are kept.
            try {
                PendingReward reward;
                JsonField::FromJson(entry, reward);
                kept.push_back(std::move(reward));
            } catch (const std::exception&) {
                whole = false;
            }
        }
    } catch (const std::exception&) {
        // Text that does not parse, or is not an array, ends here with nothing kept, so an empty
        // list is stored below.
        whole = false;
    }
    if (whole) return false;
    // The full text is copied aside before Key is overwritten, so the unreadable entries still
    // exist somewhere.
    PrefUtil::SetString(UnreadableKey, text);
    PrefUtil::SetObject(Key, kept);
    Logger::LogException(std::runtime_error("unreadable stored value of " + std::string(Key) + ": kept under " +
                                            UnreadableKey + "; " + std::to_string(kept.size()) +
                                            " readable rewards kept"));
    return true;
}

}  // namespace Framework
