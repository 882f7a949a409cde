/*
 * Starts the deletion as soon as the window is created and shows its outcome. Delete awaits
 * AccountDeletion::Run, then either opens the failure window or reveals the result; the button
 * quits the game only after a success.
 */
#include "services/AccountLoadDialog.h"

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "framework/UIMgr.h"
#include "services/AccountDeleteDialog.h"
#include "services/AccountDeleteFailDialog.h"
#include "services/AccountDeletion.h"
#include "services/AchtungDialog.h"

void AccountLoadDialog::OnCreatedAsync(const Framework::Args&) {
    OnClick<&AccountLoadDialog::OnConfirmClick>(kConfirm);
    if (auto* loading = Child(kLoading)) loading->SetActive(true);
    // The confirm button lies under this object, so hiding it also hides the button until the
    // deletion has succeeded.
    if (auto* result = Child(kResult)) result->SetActive(false);
    // Not awaited, so creating the window does not wait for the deletion to end.
    Delete().Forget();
}

Engine::Task<void> AccountLoadDialog::Delete() {
    bool ok = co_await AccountDeletion::Run();
    if (!ok) {
        Framework::UIMgr::Open<AccountDeleteFailDialog>();
        co_return;
    }
    m_IsSuccess = true;
    if (auto* loading = Child(kLoading)) loading->SetActive(false);
    if (auto* result = Child(kResult)) result->SetActive(true);
}

void AccountLoadDialog::OnConfirmClick() {
    if (!m_IsSuccess) {
        Framework::UIMgr::Close<AccountLoadDialog>();
        Framework::UIMgr::Close<AccountDeleteDialog>();
        Framework::UIMgr::Close<AchtungDialog>();
        return;
    }
    Engine::Log::Message("AccountDeleteDialog confirm click");
    Engine::FrameLoop::RequestQuit();
}
