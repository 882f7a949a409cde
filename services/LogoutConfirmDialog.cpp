#include "services/LogoutConfirmDialog.h"

#include "features/HomeScene.h"
#include "features/SettingUI.h"
#include "framework/DataMgr.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "services/AccountLinkRules.h"
#include "services/BQReport.h"

using Framework::DataMgr;

void LogoutConfirmDialog::OnCreatedAsync(const Framework::Args&) {
    const LoginPlatform platform = DataMgr::GetOnlineData() ? DataMgr::PlatformType() : LoginPlatform::None;
    if (auto* text = Child(kText)) text->SetText(std::string("Log out from ") + AccountLinkRules::PlatformName(platform) + "?");
    OnClick<&LogoutConfirmDialog::OnYesClick>(kYes);
    OnClick<&LogoutConfirmDialog::OnNoClick>(kNo);
    OnClick<&LogoutConfirmDialog::OnNoClick>(kClose);
}

void LogoutConfirmDialog::OnYesClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    if (!DataMgr::IsLogin()) return;
    Framework::UIMgr::Close<LogoutConfirmDialog>();
    Framework::UIMgr::Close<Game::SettingUI>();
    DataMgr::Logout();
    Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Normal).Forget();
    // After the unlink, so the row carries no login id.
    BQReport::LoginInfo("out");
}

void LogoutConfirmDialog::OnNoClick() {
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav");
    Framework::UIMgr::Close<LogoutConfirmDialog>();
}
