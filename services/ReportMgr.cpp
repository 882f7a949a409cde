#include "services/ReportMgr.h"

void ReportMgr::LogMoreABTest(TagKey, std::string_view) {}

void ReportMgr::RefreshConfig() {}

void ReportMgr::SpendItem(EItemType itemType, int count) { SpendCalls().push_back({itemType, count}); }

void ReportMgr::OnlineTime72_24h(float before, float after) { OnlineTimeCalls().push_back({before, after}); }

void ReportMgr::OnlineTime7d(float, float) {}

std::vector<ReportMgr::SpendCall>& ReportMgr::SpendCalls() {
    static std::vector<SpendCall> calls;
    return calls;
}

std::vector<ReportMgr::OnlineTimeCall>& ReportMgr::OnlineTimeCalls() {
    static std::vector<OnlineTimeCall> calls;
    return calls;
}
