#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// The first confirmation of the account deletion: its confirm button waits behind a countdown.
class AccountDeleteDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kConfirm{"Content/BG_Common_Small/UI/BtnsLayout/JaBtn"};
    static constexpr Framework::ChildPath<Engine::Button> kCancel{"Content/BG_Common_Small/UI/BtnsLayout/NeinBtn"};
    static constexpr Framework::ChildPath<Engine::GameObject> kFakeConfirm{"Content/BG_Common_Small/UI/BtnsLayout/DisableBtn"};
    static constexpr Framework::ChildPath<Engine::Text> kFakeText{
        "Content/BG_Common_Small/UI/BtnsLayout/DisableBtn/AniPack/Img_Bg/Text (TMP)"};
    static constexpr auto kPaths = std::tuple{kConfirm, kCancel, kFakeConfirm, kFakeText};

    std::string ResPath() const override { return "Account/AccountDeleteDialog"; }
    // No arguments.
    void OnCreatedAsync(const Framework::Args& args) override;

    // The counted label of a confirmation window: "SURE(5)", "DELETE(3)".
    static Engine::Task<void> Countdown(Framework::BaseWindow& window, Engine::Button* confirm, Engine::GameObject* fake,
                                        Engine::Text* label, std::string word);

private:
    void OnConfirmClick();
    void OnCancelClick();
};
