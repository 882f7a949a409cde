#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "config/RewardConfig.h"

// The shop's tables and rules.
// NOTE: so far the reward look-up that the gift windows use; the store purchases fill in the rest.
class ShopSystem {
public:
    ShopSystem() = default;

    // The RewardConfig row with this id; none (logged) when the table has no such row. The look-up
    // is cached and rebuilt when remote configuration replaces the table.
    static std::optional<Config::RewardConfig> GetRewardConfigByID(int id);

private:
    static inline std::shared_ptr<std::vector<Config::RewardConfig>> s_RewardTable;
    static inline std::map<int, size_t> s_RewardIndex;
};
