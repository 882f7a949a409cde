#include "services/BQReport.h"

#include "engine/storage/PrefStore.h"

namespace {
// Only the latest calls are kept, so a long session does not grow without bound.
template <class T>
void Keep(std::vector<T>& calls, T call) {
    if (calls.size() >= 256) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}
}  // namespace

void BQReport::GetReward(const std::vector<Framework::ItemData>& items, ItemSource source,
                         const std::optional<std::string>& orderId) {
    Keep(RewardCalls(), RewardCall{items, source, orderId});
}

void BQReport::ItemConsume(EItemType itemType, int count, int levelId, const std::string& hintLocation,
                           int userEndurance, const std::string& exchangeType) {
    Keep(ConsumeCalls(), ConsumeCall{itemType, count, levelId, hintLocation, userEndurance, exchangeType});
}

std::vector<BQReport::RewardCall>& BQReport::RewardCalls() {
    static std::vector<RewardCall> calls;
    return calls;
}

std::vector<BQReport::ConsumeCall>& BQReport::ConsumeCalls() {
    static std::vector<ConsumeCall> calls;
    return calls;
}

void BQReport::Init() { ++s_InitCount; }

void BQReport::Update() { ++s_UpdateCount; }

void BQReport::UserActive() { ++s_UserActiveCount; }

void BQReport::GameEventFunnel(::GameEventFunnel step) {
    auto& prefs = Engine::Prefs::Get();
    if (prefs.GetInt(FunnelIndexKey, 0) >= int(step)) return;
    prefs.SetInt(FunnelIndexKey, int(step));
    Keep(FunnelCalls(), step);
}

std::vector<::GameEventFunnel>& BQReport::FunnelCalls() {
    static std::vector<::GameEventFunnel> calls;
    return calls;
}

// ---- player features' rows -----------------------------------------------------------------------

std::vector<BQReport::LevelPassCall>& BQReport::LevelPassCalls() {
    static std::vector<LevelPassCall> calls;
    return calls;
}

void BQReport::levelPass(int timeCost, BQLevelPassStatus status, int brainPower, int levelId, GameMode mode,
                         const std::optional<std::string>& theme) {
    auto& calls = LevelPassCalls();
    if (calls.size() >= 256) calls.erase(calls.begin());
    calls.push_back({timeCost, status, brainPower, levelId, mode, theme});
}
