/*
 * Binds the two buttons of the second confirmation and starts its countdown. Confirming leads on
 * to the deletion, cancelling closes both confirmation windows.
 */
#include "services/AchtungDialog.h"

#include "engine/runtime/Log.h"
#include "framework/UIMgr.h"
#include "services/AccountDeleteDialog.h"
#include "services/AccountDeletion.h"
#include "services/AccountLoadDialog.h"

void AchtungDialog::OnCreatedAsync(const Framework::Args&) {
    auto* confirm = OnClick<&AchtungDialog::OnConfirmClick>(kConfirm);
    OnClick<&AchtungDialog::OnCancelClick>(kCancel);
    AccountDeleteDialog::Countdown(*this, confirm, Child(kFakeConfirm), Child(kFakeText), "DELETE").Forget();
}

void AchtungDialog::OnConfirmClick() {
    // Has to precede the Open below, since AccountLoadDialog starts the deletion on creation and
    // that sends the prepared row.
    AccountDeletion::PrepareReport();
    Engine::Log::Message("AccountDeleteDialog confirm click");
    Framework::UIMgr::Open<AccountLoadDialog>();
}

void AchtungDialog::OnCancelClick() {
    Framework::UIMgr::Close<AccountDeleteDialog>();
    Framework::UIMgr::Close<AchtungDialog>();
}
