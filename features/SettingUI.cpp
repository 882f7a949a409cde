/*
 * Runs the settings window and the privacy notice that takes its place. OnCreatedAsync ties the
 * buttons to their handlers and finds the switch animators, then Init brings the stored values on
 * screen. The three switches read and write DataMgr::localData directly, so the window keeps no
 * copy of their state and the animators merely follow. The remaining handlers open another window
 * or call a platform or purchase service, and the notice leads back by opening SettingUI anew.
 */
#include "features/SettingUI.h"

#include "board/HowToPlayDialogUI.h"
#include "features/EmailDialog.h"
#include "features/PurchaseMgr.h"
#include "framework/CommonUtil.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/PlatformUtil.h"
#include "framework/UIMgr.h"
#include "framework/UITips.h"
#include "framework/sound/SoundMgr.h"
#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "services/AccountDeleteDialog.h"
#include "services/BQReport.h"
#include "services/LogoutConfirmDialog.h"
#include "services/SyncDataDialogUI.h"

namespace Game {

namespace {
constexpr const char* kClick = "Home/btn_normal.wav";

// Takes the value from before the flip: true fires "OnToOff", false "OffToOn".
void SetTrigger(const Engine::Ref<Engine::Animator>& animator, bool wasOn) {
    if (auto* a = animator.Get()) a->SetTrigger(wasOn ? "OnToOff" : "OffToOn");
}
}  // namespace

void SettingUI::Click() { Framework::SoundMgr::PlaySFX(kClick); }

// A short or empty id is accepted, as substr stops at the end of the string; the dots are added
// regardless, so "abc" gives "USER ID: abc...".
std::string SettingUI::UserIdText(const std::string& userId) { return "USER ID: " + userId.substr(0, 12) + "..."; }

void SettingUI::OnCreatedAsync(const Framework::Args&) {
    OnClick<&SettingUI::MusicBtnClick>(kMusicBtn);
    OnClick<&SettingUI::SoundBtnClick>(kSoundBtn);
    OnClick<&SettingUI::SkipFilledCellBtnClick>(kSkipBtn);
    OnClick<&SettingUI::LoginBtnClick>(kLoginBtn);
    // The three logout rows share one handler, which is not told which of them was tapped.
    OnClick<&SettingUI::LogoutBtnClick>(kFbLogoutBtn);
    OnClick<&SettingUI::LogoutBtnClick>(kAppleLogoutBtn);
    OnClick<&SettingUI::LogoutBtnClick>(kGoogleLogoutBtn);
    OnClick<&SettingUI::RestoreBtnClick>(kRestoreBtn);
    OnClick<&SettingUI::CopyBtnClick>(kCopyUIDBtn);
    OnClick<&SettingUI::EmailBtnClick>(kEmailBtn);
    OnClick<&SettingUI::How2PlayBtnClick>(kHow2PlayBtn);
    OnClick<&SettingUI::InGameMailBtnClick>(kInGameEmailBtn);
    OnClick<&SettingUI::PrivacyPolicyBtnClick>(kPrivacyPolicyBtn);
    OnClick<&SettingUI::CloseBtnClick>(kCloseBtn);
    OnClick<&SettingUI::OnDeleteAccountClick>(kDeleteAccountBtn);
    // Has to precede Init, which sets the switches through these references.
    m_MusicAnimator = Child(kMusicAnimator);
    m_SoundAnimator = Child(kSoundAnimator);
    m_SkipAnimator = Child(kSkipAnimator);
    Init();
}

void SettingUI::Init() {
    auto* local = Framework::DataMgr::localData.get();
    // Without local data the switches keep the template's look, while the id and the version are
    // still filled in.
    if (local) {
        // The opening state is set through the "ON" bool; later taps fire a trigger instead.
        if (auto* a = m_MusicAnimator.Get()) a->SetBool("ON", local->Music.Value());
        if (auto* a = m_SoundAnimator.Get()) a->SetBool("ON", local->SFX.Value());
        if (auto* a = m_SkipAnimator.Get()) a->SetBool("ON", local->SkipFilledCell.Value());
    }
    if (auto* t = Child(kUidText)) t->SetText(UserIdText(Framework::PlatformUtil::UserID()));
    // Hidden without asking for any login state, although the buttons inside were wired above.
    for (auto row : {kLoginObject, kFbLogoutObject, kAppleLogoutObject, kGoogleLogoutObject})
        if (auto* go = Child(row)) go->SetActive(false);
    // Only an iPhone shows the Apple mark; this game runs on none.
    if (auto* icon = Child(kAppleIcon)) icon->SetActive(false);
    if (auto* t = Child(kVersionText)) t->SetText(std::string("Version ") + Framework::Const::Version);
}

void SettingUI::MusicBtnClick() {
    auto* local = Framework::DataMgr::localData.get();
    if (!local) return;
    // Read before the write below, because the choice of sound call and of trigger both depend on
    // the old value.
    const bool wasOn = local->Music.Value();
    local->Music = !wasOn;
    // Switching off pauses, but switching on starts the named track instead of resuming what was
    // paused. If the value was true, false is stored, the music pauses and "OnToOff" fires.
    if (wasOn)
        Framework::SoundMgr::PauseMusic();
    else
        Framework::SoundMgr::PlayMusic("Bgm/common_hm.wav");
    SetTrigger(m_MusicAnimator, wasOn);
    Click();
}

void SettingUI::SoundBtnClick() {
    auto* local = Framework::DataMgr::localData.get();
    if (!local) return;
    const bool wasOn = local->SFX.Value();
    SetTrigger(m_SoundAnimator, wasOn);
    // Played before the flip: heard when switching sound effects off, not when switching them on.
    Click();
    local->SFX = !wasOn;
}

void SettingUI::SkipFilledCellBtnClick() {
    auto* local = Framework::DataMgr::localData.get();
    if (!local) return;
    // In this window the flag is read only here and in Init; a tap changes the stored value and
    // the animator, nothing else.
    const bool wasOn = local->SkipFilledCell.Value();
    SetTrigger(m_SkipAnimator, wasOn);
    Click();
    local->SkipFilledCell = !wasOn;
}

void SettingUI::CopyBtnClick() {
    Click();
    // Copies the full id, not the shortened text on the label.
    Platform::Clipboard::Get().SetText(Framework::PlatformUtil::UserID());
    Framework::UITips::Show("copy successfully", TipsPosition::Center, 2);
}

void SettingUI::EmailBtnClick() {
    Click();
    Framework::CommonUtil::SendEmail("", Framework::Const::APP_EMAIL());
}

void SettingUI::How2PlayBtnClick() {
    Click();
    Framework::UIMgr::Open<HowToPlayDialogUI>();
}

void SettingUI::InGameMailBtnClick() {
    Click();
    Framework::UIMgr::Open<EmailDialog>();
}

void SettingUI::PrivacyPolicyBtnClick() {
    Click();
    // Closed here because the notice opens a new settings window when it is left.
    Framework::UIMgr::Close(*this);
    Framework::UIMgr::Open<PrivacyPolicyDialogUI>();
}

void SettingUI::CloseBtnClick() {
    // Only this exit reports the home position; the ways to the privacy notice and to the sync
    // dialog close the window without it.
    BQReport::SetGamePosition(GamePosition::Home);
    Click();
    Framework::UIMgr::Close(*this);
}

void SettingUI::OnDeleteAccountClick() {
    Click();
    // The settings window stays open beneath, as it does for the help, the mail box and the logout
    // dialog.
    Framework::UIMgr::Open<AccountDeleteDialog>();
}

void SettingUI::LoginBtnClick() {
    Click();
    Framework::UIMgr::Close(*this);
    Framework::UIMgr::Open<SyncDataDialogUI>(true);
}

void SettingUI::LogoutBtnClick() {
    Click();
    Framework::UIMgr::Open<LogoutConfirmDialog>();
}

// Unlike the other handlers of this window, it plays no click sound.
void SettingUI::RestoreBtnClick() { Framework::PurchaseMgr::Restore(); }

// ---- the privacy notice ----------------------------------------------------------------------------

void PrivacyPolicyDialogUI::OnCreatedAsync(const Framework::Args&) {
    // OK and close share a handler, so either one returns to the settings.
    OnClick<&PrivacyPolicyDialogUI::OKBtnClick>(kOkBtn);
    OnClick<&PrivacyPolicyDialogUI::OKBtnClick>(kCloseBtn);
    OnClick<&PrivacyPolicyDialogUI::TapHereBtnClick>(kTapHereBtn);
}

void PrivacyPolicyDialogUI::OKBtnClick() {
    // SettingUI::Click is private to that class, so the notice plays the same sound itself.
    Framework::SoundMgr::PlaySFX(kClick);
    Framework::UIMgr::Close(*this);
    // A new window runs Init again and so shows the values stored at that moment.
    Framework::UIMgr::Open<SettingUI>();
}

void PrivacyPolicyDialogUI::TapHereBtnClick() {
    Framework::SoundMgr::PlaySFX(kClick);
    // The notice is not closed, so it is still there when the player comes back from the page.
    Platform::UrlOpener::OpenLink(Framework::Const::PrivacyUrl());
}

}  // namespace Game
