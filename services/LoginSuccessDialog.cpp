/*
 * Wires the notice's single button, which does nothing but close it.
 */
#include "services/LoginSuccessDialog.h"

#include "framework/UIMgr.h"

void LoginSuccessDialog::OnCreatedAsync(const Framework::Args&) { OnClick<&LoginSuccessDialog::OnGetClick>(kGet); }

void LoginSuccessDialog::OnGetClick() { Framework::UIMgr::Close<LoginSuccessDialog>(); }
