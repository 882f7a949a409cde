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

// ---- the board's reports -------------------------------------------------------------------------

void BQReport::levelPass(int p_timeCost, BQLevelPassStatus p_levelStatus, int getBrainPower, int levelId, GameMode mode,
                         const std::optional<std::string>& theme) {
    Keep(LevelPassCalls(), LevelPassCall{p_timeCost, p_levelStatus, getBrainPower, levelId, mode, theme});
}

void BQReport::LogWrongWords(int questionId, const std::string& answer, const std::string& wrongWord) {
    Keep(WrongWordsCalls(), WrongWordsCall{questionId, answer, wrongWord});
}

std::vector<BQReport::LevelPassCall>& BQReport::LevelPassCalls() {
    static std::vector<LevelPassCall> calls;
    return calls;
}

std::vector<BQReport::WrongWordsCall>& BQReport::WrongWordsCalls() {
    static std::vector<WrongWordsCall> calls;
    return calls;
}
