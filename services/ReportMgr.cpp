#include "services/ReportMgr.h"

void ReportMgr::LogMoreABTest(TagKey, std::string_view) {}

void ReportMgr::RefreshConfig() {}
