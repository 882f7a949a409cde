#include "services/ReportMgr.h"

void ReportMgr::LogMoreABTest(TagKey, std::string_view) {}

void ReportMgr::RefreshConfig() {}

namespace {
// Only the latest calls are kept, so a long session does not grow without bound.
template <class T>
void Keep(std::vector<T>& calls, T call) {
    if (calls.size() >= 256) calls.erase(calls.begin());
    calls.push_back(std::move(call));
}
}  // namespace

void ReportMgr::LoadingBegin() { Keep(EventCalls(), std::string("Loading Begin")); }

void ReportMgr::LoadingEnd() { Keep(EventCalls(), std::string("Loading end")); }

void ReportMgr::TutorialBegin() { Keep(EventCalls(), std::string("tutorial_begin")); }

std::vector<std::string>& ReportMgr::EventCalls() {
    static std::vector<std::string> calls;
    return calls;
}

void ReportMgr::SpendItem(EItemType itemType, int count) { Keep(SpendCalls(), SpendCall{itemType, count}); }

void ReportMgr::OnlineTime72_24h(float before, float after) { Keep(OnlineTimeCalls(), OnlineTimeCall{before, after}); }

void ReportMgr::OnlineTime7d(float, float) {}

std::vector<ReportMgr::SpendCall>& ReportMgr::SpendCalls() {
    static std::vector<SpendCall> calls;
    return calls;
}

std::vector<ReportMgr::OnlineTimeCall>& ReportMgr::OnlineTimeCalls() {
    static std::vector<OnlineTimeCall> calls;
    return calls;
}

// ---- player features' events ----------------------------------------------------------------------

void ReportMgr::PurchaseItemClaimed() { Keep(EventCalls(), std::string("PurchaseItemClaimed")); }
void ReportMgr::OpenHome() { Keep(EventCalls(), std::string("OpenHome")); }
void ReportMgr::ClickLevel(int levelId) { Keep(EventCalls(), std::string("ClickLevel " + std::to_string(levelId))); }
void ReportMgr::FanPageFollowClick() { Keep(EventCalls(), std::string("FanPageFollowClick")); }
void ReportMgr::LogPlayerCallBack(int hours) { Keep(EventCalls(), std::string("LogPlayerCallBack " + std::to_string(hours))); }
void ReportMgr::LogPlayerClickNotification(int hours) {
    Keep(EventCalls(), std::string("LogPlayerClickNotification " + std::to_string(hours)));
}
