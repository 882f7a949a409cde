/*
 * Declares two windows that replace each other on screen, the settings and the privacy notice.
 * Each names its template in ResPath and describes the nodes it needs as typed constant paths,
 * collected in kPaths. OnCreatedAsync uses those paths to connect buttons to the click handlers.
 * The settings window keeps references only to its three animators; other nodes are looked up by
 * path when needed.
 */
#pragma once

#include <tuple>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

namespace Game {

// The settings window: the music, sound-effect and skip-filled-cells switches, the device user id
// with its copy button, the version, and the ways to the support mail, the help, the mail box,
// the privacy notice, the restore of purchases and the account deletion. Its connect and logout
// rows stay hidden. No arguments.
class SettingUI : public Framework::BaseWindow {
public:
    // The type argument decides what a lookup yields: Child(kUidText) gives a Text,
    // Child(kMusicAnimator) an Animator.
    template <class T>
    using Path = Framework::ChildPath<T>;
    // Each switch uses two nodes: the tap lands on "BG", while the animator sits on its parent.
    // Moving one in the template means changing both paths.
    static constexpr Path<Engine::Button> kMusicBtn{"Content/BaseSetting/ToggleButtons/Music/Music/BG"};
    static constexpr Path<Engine::Animator> kMusicAnimator{"Content/BaseSetting/ToggleButtons/Music/Music"};
    static constexpr Path<Engine::Button> kSoundBtn{"Content/BaseSetting/ToggleButtons/Sound/Sound/BG"};
    static constexpr Path<Engine::Animator> kSoundAnimator{"Content/BaseSetting/ToggleButtons/Sound/Sound"};
    static constexpr Path<Engine::Button> kSkipBtn{"Content/BaseSetting/ToggleButtons/SkipCell/SkipCell/BG"};
    static constexpr Path<Engine::Animator> kSkipAnimator{"Content/BaseSetting/ToggleButtons/SkipCell/SkipCell"};
    // An object path names a whole row, which Init hides; the button path beneath it names the
    // part that takes the tap.
    static constexpr Path<Engine::GameObject> kLoginObject{"Content/ButtonList/SaveButton"};
    static constexpr Path<Engine::Button> kLoginBtn{"Content/ButtonList/SaveButton/BtnPress"};
    // Lies inside the login row, so hiding that row hides it too; Init also switches it off by
    // itself, which would matter if the row were shown.
    static constexpr Path<Engine::GameObject> kAppleIcon{"Content/ButtonList/SaveButton/BtnPress/Img_Bg/Layout/AppleIcon"};
    static constexpr Path<Engine::GameObject> kFbLogoutObject{"Content/ButtonList/fbBtn"};
    static constexpr Path<Engine::Button> kFbLogoutBtn{"Content/ButtonList/fbBtn/BtnPress"};
    static constexpr Path<Engine::GameObject> kAppleLogoutObject{"Content/ButtonList/appleBtn"};
    static constexpr Path<Engine::Button> kAppleLogoutBtn{"Content/ButtonList/appleBtn/BtnPress"};
    static constexpr Path<Engine::GameObject> kGoogleLogoutObject{"Content/ButtonList/googleBtn"};
    static constexpr Path<Engine::Button> kGoogleLogoutBtn{"Content/ButtonList/googleBtn/BtnPress"};
    static constexpr Path<Engine::Button> kRestoreBtn{"Content/ButtonList/RestoreBtn/BtnPress"};
    static constexpr Path<Engine::Button> kCopyUIDBtn{"Content/PlayerLoginID/BtnPress"};
    // The label is a child of the copy button, so the shown id is part of what the player taps to
    // copy it.
    static constexpr Path<Engine::Text> kUidText{"Content/PlayerLoginID/BtnPress/Text_LoginID"};
    static constexpr Path<Engine::Button> kEmailBtn{"Content/ButtonList/EmailButton/BtnPress"};
    static constexpr Path<Engine::Button> kHow2PlayBtn{"Content/ButtonList/HowToPlayButton/BtnPress"};
    static constexpr Path<Engine::Button> kInGameEmailBtn{"Content/ButtonList/GameEmailButton/BtnPress"};
    static constexpr Path<Engine::Button> kPrivacyPolicyBtn{"Content/Text_Private"};
    static constexpr Path<Engine::Button> kCloseBtn{"Content/Close/CloseBtn/BtnPress"};
    // The string has to match the node's name in the template, so altering its spelling here alone
    // would break the lookup.
    static constexpr Path<Engine::Button> kDeleteAccountBtn{"Content/ButtonList/DeleteAccont/BtnPress"};
    static constexpr Path<Engine::Text> kVersionText{"Content/Version"};
    // Holds each of the paths declared above; a new one must be added here by hand. It is a tuple
    // and not an array because the paths differ in type.
    static constexpr auto kPaths =
        std::tuple{kMusicBtn,        kMusicAnimator,     kSoundBtn,         kSoundAnimator,      kSkipBtn,
                   kSkipAnimator,    kLoginObject,       kLoginBtn,         kAppleIcon,          kFbLogoutObject,
                   kFbLogoutBtn,     kAppleLogoutObject, kAppleLogoutBtn,   kGoogleLogoutObject, kGoogleLogoutBtn,
                   kRestoreBtn,      kCopyUIDBtn,        kUidText,          kEmailBtn,           kHow2PlayBtn,
                   kInGameEmailBtn,  kPrivacyPolicyBtn,  kCloseBtn,         kDeleteAccountBtn,   kVersionText};

    // The paths above are relative to this template, so the two must change together.
    std::string ResPath() const override { return "Setting/SettingUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // The three switch handlers flip a stored value and do nothing, not even click, when there is
    // no local data.
    void MusicBtnClick();
    void SoundBtnClick();
    void SkipFilledCellBtnClick();
    void CopyBtnClick();
    void EmailBtnClick();
    void How2PlayBtnClick();
    void InGameMailBtnClick();
    // Swaps this window for the notice, whose OKBtnClick swaps back.
    void PrivacyPolicyBtnClick();
    void CloseBtnClick();
    void OnDeleteAccountClick();
    // Closes this window before the sync dialog opens, whereas LogoutBtnClick leaves it open under
    // the confirmation.
    void LoginBtnClick();
    void LogoutBtnClick();
    void RestoreBtnClick();

    // "USER ID: " and the first 12 characters of the id, then "...".
    static std::string UserIdText(const std::string& userId);

private:
    // Static because it touches no window state; it only plays the button sound.
    static void Click();
    // Called once, as the last step of OnCreatedAsync, when the animators have been looked up.
    void Init();
    // Looked up once and kept for later taps. Each use tests the reference first, so a missing
    // node costs the animation but the setting still changes.
    Engine::Ref<Engine::Animator> m_MusicAnimator, m_SoundAnimator, m_SkipAnimator;
};

// The privacy notice: stands in for the settings window while open and leads to the privacy page.
class PrivacyPolicyDialogUI : public Framework::BaseWindow {
public:
    // The type is written out because the short alias belongs to SettingUI.
    static constexpr Framework::ChildPath<Engine::Button> kOkBtn{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kCloseBtn{"Content/CloseBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kTapHereBtn{"Content/TapHere/BtnPress"};
    static constexpr auto kPaths = std::tuple{kOkBtn, kCloseBtn, kTapHereBtn};

    std::string ResPath() const override { return "Basic/PrivacyPolicyDialogUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // Also serves the close button, so there is no way out of the notice here that skips the
    // settings window.
    void OKBtnClick();
    // Opens the page and leaves the notice as it is.
    void TapHereBtnClick();
};

}  // namespace Game
