/*
 * Runs the account-connect window and carries a login from button press to result. A platform
 * button stores its platform in DataMgr, blocks input and starts the social login, whose answer
 * arrives in OnLogin; a usable id is stored there and player data is synced, and that result
 * arrives in OnSync. Both callbacks are static and touch no window member, so the platform and id
 * pass between the steps through DataMgr alone. Each way out of the two callbacks has to lift the
 * input block, either directly or through FailLogin.
 */
#include "services/SyncDataDialogUI.h"

#include "features/HomeScene.h"
#include "features/SettingUI.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/AccountLinkRules.h"
#include "services/BQReport.h"
#include "services/DataUpdateDialog.h"
#include "services/DataUpdateFailDialog.h"
#include "services/FBMgr.h"
#include "services/GoogleMgr.h"
#include "services/ReportMgr.h"

using Framework::DataMgr;

namespace {
void Click() { Framework::SoundMgr::PlaySFX("Home/btn_normal.wav"); }
void BlockInput() { Game::LoadingUI::Block(true, 0, false, 0); }
void GoHome() { Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::Normal).Forget(); }
void SetLoginState(int state) {
    // Without a themed puzzle system the state is dropped silently, so a caller can't count on it
    // having been stored.
    if (auto* world = Game::SystemManager::ThemedPuzzleSystem()) world->loginState = state;
}
}  // namespace

void SyncDataDialogUI::OnCreatedAsync(const Framework::Args& args) {
    BQReport::SetGamePosition(GamePosition::Login);
    const bool* reopen = Arg<bool>(args, 0);
    reopenSettings = args.size() == 1 && reopen && *reopen;
    OnClick<&SyncDataDialogUI::OnFbClick>(kFbBtn);
    OnClick<&SyncDataDialogUI::OnAppleClick>(kApplePress);
    OnClick<&SyncDataDialogUI::OnGoogleClick>(kGooglePress);
    OnClick<&SyncDataDialogUI::OnCloseClick>(kCloseBtn);
    // The press buttons sit below these two objects, so switching the parents off hides them
    // although their handlers are bound.
    if (auto* google = Child(kGoogleBtn)) google->SetActive(false);
    if (auto* apple = Child(kAppleBtn)) apple->SetActive(false);
    if (auto* coin = Child(kCoinText))
        coin->SetText(AccountLinkRules::CoinOfferText(AccountLinkRules::FirstConnectionReward().CoinCount));
}

void SyncDataDialogUI::OnCloseClick() {
    Click();
    BQReport::SetGamePosition(GamePosition::Home);
    // Copied first, so that no member is read once Close has ended this window.
    const bool reopen = reopenSettings;
    Framework::UIMgr::Close<SyncDataDialogUI>();
    if (reopen) Framework::UIMgr::Open<Game::SettingUI>();
}

void SyncDataDialogUI::OnFbClick() {
    Click();
    DataMgr::SetPlatformType(LoginPlatform::Facebook);
    BlockInput();
    FBMgr::SocialLogin(&SyncDataDialogUI::OnLogin);
}

void SyncDataDialogUI::OnGoogleClick() {
    Click();
    DataMgr::SetPlatformType(LoginPlatform::Google);
    BlockInput();
    GoogleMgr::GoogleLogin(&SyncDataDialogUI::OnLogin);
}

void SyncDataDialogUI::FailLogin() {
    Game::LoadingUI::UnBlock();
    // The platform is read before Logout runs, so the fail window gets the one just tried,
    // whatever Logout resets.
    Framework::UIMgr::Open<DataUpdateFailDialog>(DataUpdateType::LOGIN, DataMgr::PlatformType());
    DataMgr::Logout();
}

void SyncDataDialogUI::OnLogin(std::optional<std::string> loginId) {
    if (!loginId || loginId->empty()) {
        FailLogin();
        return;
    }
    DataMgr::SetPlatformId(*loginId);
    DataMgr::SyncPlayerData(&SyncDataDialogUI::OnSync);
}

void SyncDataDialogUI::OnSync(bool succ, bool newUser, bool sameTime, std::shared_ptr<Framework::OnlineData> cloud) {
    const std::string platform = AccountLinkRules::PlatformName(DataMgr::PlatformType());
    if (!succ) {
        FailLogin();
    } else if (newUser) {
        SetLoginState(1);
        Game::LoadingUI::UnBlock();
        GoHome();
        ReportMgr::SignUp(platform, DataMgr::PlatformId().value_or(""));
        BQReport::LoginInfo("in");
    } else if (sameTime) {
        Game::LoadingUI::UnBlock();
        SetLoginState(2);
        GoHome();
        ReportMgr::Login(platform, DataMgr::PlatformId().value_or(""));
        BQReport::LoginInfo("in");
    } else {
        Game::LoadingUI::UnBlock();
        // Neither new nor equal in time: the cloud data moves into the dialog, and login state,
        // scene and login reports stay untouched here.
        Framework::UIMgr::Open<DataUpdateDialog>(std::move(cloud), DataUpdateType::LOGIN);
    }
}
