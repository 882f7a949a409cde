#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/GameTypes.h"
#include "framework/ItemData.h"

// Analytics rows. NOTE: only the entry points the framework calls exist so far; they record their
// latest calls (read by tests) and send nothing. The rows themselves come with the online services.
class BQReport {
public:
    static void GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                          const std::optional<std::string>& orderId);
    static void ItemConsume(EItemType itemType, int count, int levelId, const std::string& hintLocation,
                            int userEndurance, const std::string& exchangeType);

    struct RewardCall {
        std::vector<Framework::ItemData> items;
        ItemSource source;
        std::optional<std::string> orderId;
    };
    struct ConsumeCall {
        EItemType itemType;
        int count;
        int levelId;
        std::string hintLocation;
        int userEndurance;
        std::string exchangeType;
    };
    static std::vector<RewardCall>& RewardCalls();
    static std::vector<ConsumeCall>& ConsumeCalls();
};
