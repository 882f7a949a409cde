/*
 * Binds the failure window's button, which closes this window and the three other windows of the
 * account deletion, so that none of them stays open after the failure.
 */
#include "services/AccountDeleteFailDialog.h"

#include "framework/UIMgr.h"
#include "services/AccountDeleteDialog.h"
#include "services/AccountLoadDialog.h"
#include "services/AchtungDialog.h"

void AccountDeleteFailDialog::OnCreatedAsync(const Framework::Args&) {
    OnClick<&AccountDeleteFailDialog::OnConfirmClick>(kConfirm);
}

void AccountDeleteFailDialog::OnConfirmClick() {
    Framework::UIMgr::Close<AccountDeleteFailDialog>();
    Framework::UIMgr::Close<AccountLoadDialog>();
    Framework::UIMgr::Close<AccountDeleteDialog>();
    Framework::UIMgr::Close<AchtungDialog>();
}
