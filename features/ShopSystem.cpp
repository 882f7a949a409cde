/*
 * Looks up reward rows by id through an index that is rebuilt whenever ConfigMgr hands out a
 * different table.
 */
#include "features/ShopSystem.h"

#include "engine/runtime/Log.h"
#include "framework/ConfigMgr.h"

std::optional<Config::RewardConfig> ShopSystem::GetRewardConfigByID(int id) {
    auto table = Framework::ConfigMgr::GetAll<Config::RewardConfig>();
    if (table != s_RewardTable) {
        s_RewardTable = table;
        s_RewardIndex.clear();
        // emplace keeps the first row when an id occurs twice. A null table leaves the index
        // empty, so the look-up ends at the miss below before the table is dereferenced.
        if (table)
            for (size_t i = 0; i < table->size(); ++i) s_RewardIndex.emplace((*table)[i].ID, i);
    }
    auto it = s_RewardIndex.find(id);
    if (it == s_RewardIndex.end()) {
        Engine::Log::Error("ShopSystem: no RewardConfig row " + std::to_string(id));
        return std::nullopt;
    }
    return (*s_RewardTable)[it->second];
}
