#include "services/BQReport.h"

void BQReport::GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                         const std::optional<std::string>& orderId) {
    RewardCalls().push_back({items, source, orderId});
}

void BQReport::ItemConsume(EItemType itemType, int count, int levelId, const std::string& hintLocation,
                           int userEndurance, const std::string& exchangeType) {
    ConsumeCalls().push_back({itemType, count, levelId, hintLocation, userEndurance, exchangeType});
}

std::vector<BQReport::RewardCall>& BQReport::RewardCalls() {
    static std::vector<RewardCall> calls;
    return calls;
}

std::vector<BQReport::ConsumeCall>& BQReport::ConsumeCalls() {
    static std::vector<ConsumeCall> calls;
    return calls;
}
