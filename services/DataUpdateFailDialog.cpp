/*
 * Tells the player that a login or an upload failed and, after a failed login, leads back to
 * SyncDataDialogUI. The title, the message and what OK does all follow from updateType, which is
 * set at opening.
 */
#include "services/DataUpdateFailDialog.h"

#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/AccountLinkRules.h"
#include "services/SyncDataDialogUI.h"

void DataUpdateFailDialog::OnCreatedAsync(const Framework::Args& args) {
    Framework::SoundMgr::PlaySFX("Home/panel_show.wav");
    // Without a type argument the default LOGIN stays, and with it the login texts.
    if (auto* type = Arg<DataUpdateType>(args, 0, "type")) updateType = *type;
    LoginPlatform platform = LoginPlatform::None;
    if (auto* p = Arg<LoginPlatform>(args, 1, "platform")) platform = *p;
    const bool login = updateType == DataUpdateType::LOGIN;
    if (auto* title = Child(kTitle)) title->SetText(login ? "Login Failed" : "Sync Data Failed");
    if (auto* message = Child(kMessage))
        message->SetText(login ? std::string(AccountLinkRules::PlatformName(platform)) + " Login failed, please try again."
                               : std::string("Upload data failed, please try again."));
    OnClick<&DataUpdateFailDialog::OnOkClick>(kOk);
}

void DataUpdateFailDialog::OnDestroy() { Framework::SoundMgr::PlaySFX("Home/panel_close.wav"); }

void DataUpdateFailDialog::OnOkClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // Read before Close, so the member is not touched once the dialog has been told to go.
    const bool login = updateType == DataUpdateType::LOGIN;
    Framework::UIMgr::Close<DataUpdateFailDialog>();
    if (login) Framework::UIMgr::Open<SyncDataDialogUI>(false);
}
