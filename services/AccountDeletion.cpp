/*
 * Deletes an account in a fixed order: the cloud record, then the report, then the device data.
 * PrepareReport stores the row that Run sends, so it has to come first for a report to go out.
 */
#include "services/AccountDeletion.h"

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "framework/Logger.h"
#include "framework/PrefData.h"
#include "framework/PrefUtil.h"
#include "services/BQReport.h"

using Framework::DataMgr;

void AccountDeletion::PrepareReport() { s_Report = BQReport::AccountDeletionRow(); }

Engine::Task<bool> AccountDeletion::Run() {
    // Without a login the cloud step is skipped and the device is wiped directly.
    if (DataMgr::IsLogin()) {
        bool deleted = false;
        try {
            deleted = co_await DataMgr::DeleteAsync();
        } catch (const std::exception& e) {
            Framework::Logger::LogException(e);
            deleted = false;
        }
        if (!deleted) {
            Engine::Log::Warning("account deletion: the cloud record could not be deleted; nothing was wiped");
            // Dropped so that a later Run cannot send a row from this failed attempt.
            s_Report.reset();
            co_return false;
        }
    }
    if (s_Report) BQReport::SendAccountDeletion(std::move(*s_Report));
    s_Report.reset();
    WipeDeviceData();
    co_return true;
}

void AccountDeletion::WipeDeviceData() {
    Framework::PrefUtil::DeleteAll();
    Framework::LivePrefValue::ResetAllToDefaults();
    DataMgr::localData = std::make_unique<Framework::LocalData>();
    DataMgr::SetOnlineData(std::make_shared<Framework::OnlineData>());
    Framework::PrefUtil::Save();
}
