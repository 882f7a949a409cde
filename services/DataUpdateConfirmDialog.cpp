/*
 * Shows which side was picked and, on OK, hands the choice to DataUpdateDialog::Confirm, the same
 * routine that the chooser's own confirm button runs. The local record is not among the arguments;
 * it is borrowed from the chooser if that is still open.
 */
#include "services/DataUpdateConfirmDialog.h"

#include "framework/DataMgr.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/DataUpdateDialog.h"

void DataUpdateConfirmDialog::OnCreatedAsync(const Framework::Args& args) {
    if (args.size() == 3) {
        if (auto* c = Arg<DataLocation>(args, 0, "choice")) m_Choice = *c;
        if (auto* t = Arg<DataUpdateType>(args, 1, "type")) m_Type = *t;
        if (auto* r = Arg<std::shared_ptr<Framework::OnlineData>>(args, 2, "cloud record")) m_Cloud = *r;
    }
    if (auto* text = Child(kText))
        text->SetText(m_Choice == DataLocation::CLOUD ? "\"CLOUD DATA\"" : "\"LOCAL DATA\"");
    OnClick<&DataUpdateConfirmDialog::OnOkClick>(kOk);
    OnClick<&DataUpdateConfirmDialog::OnCloseClick>(kClose);
}

void DataUpdateConfirmDialog::OnOkClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    // The members are copied out first, so nothing below reads this dialog once it has been told
    // to close.
    auto cloud = m_Cloud;
    auto choice = m_Choice;
    auto type = m_Type;
    Framework::UIMgr::Close<DataUpdateConfirmDialog>();
    if (!cloud) return;
    std::shared_ptr<Framework::OnlineData> local;
    // Without an open chooser local stays null, and Confirm puts a default record in its place.
    if (auto chooser = Framework::UIMgr::Get<DataUpdateDialog>()) local = chooser->localData;
    DataUpdateDialog::Confirm(choice, type, cloud, local).Forget();
}

void DataUpdateConfirmDialog::OnCloseClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close<DataUpdateConfirmDialog>();
}
