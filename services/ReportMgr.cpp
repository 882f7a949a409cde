#include "services/ReportMgr.h"

void ReportMgr::LogMoreABTest(TagKey, std::string_view) {}

void ReportMgr::RefreshConfig() {}

void ReportMgr::LoadingBegin() { EventCalls().push_back("Loading Begin"); }

void ReportMgr::LoadingEnd() { EventCalls().push_back("Loading end"); }

void ReportMgr::TutorialBegin() { EventCalls().push_back("tutorial_begin"); }

std::vector<std::string>& ReportMgr::EventCalls() {
    static std::vector<std::string> calls;
    return calls;
}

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
