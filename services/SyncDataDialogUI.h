#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/OnlineData.h"

// The connect window: links a social-network account, with its first-connection coin offer.
class SyncDataDialogUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kFbBtn{"Content/Img_Bg1/BtnGroup/fbBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kAppleBtn{"Content/Img_Bg1/BtnGroup/appleBtn"};
    static constexpr Framework::ChildPath<Engine::Button> kApplePress{"Content/Img_Bg1/BtnGroup/appleBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::GameObject> kGoogleBtn{"Content/Img_Bg1/BtnGroup/GoogleBtn"};
    static constexpr Framework::ChildPath<Engine::Button> kGooglePress{"Content/Img_Bg1/BtnGroup/GoogleBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kCloseBtn{"Content/CloseBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kCoinText{"Content/Img_Bg1/Img_bg2/Coin/Text (TMP)"};
    static constexpr auto kPaths = std::tuple{kFbBtn, kAppleBtn, kApplePress, kGoogleBtn, kGooglePress, kCloseBtn, kCoinText};

    std::string ResPath() const override { return "Basic/SyncDataDialogUI"; }
    // Args: exactly one bool, reopen the settings on close (any other list: false).
    void OnCreatedAsync(const Framework::Args& args) override;

    // The login's answer: a login id, or none / empty for a failed login.
    static void OnLogin(std::optional<std::string> loginId);
    // The first cloud read after a login.
    static void OnSync(bool succ, bool newUser, bool sameTime, std::shared_ptr<Framework::OnlineData> cloud);

    bool reopenSettings = false;

private:
    void OnCloseClick();
    void OnFbClick();
    void OnAppleClick() {}
    void OnGoogleClick();
    static void FailLogin();
};
