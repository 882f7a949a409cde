#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// The second confirmation of the account deletion, again behind a countdown.
class AchtungDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kConfirm{"Content/BG_Common_Small/UI/BtnsLayout/JaBtn"};
    static constexpr Framework::ChildPath<Engine::Button> kCancel{"Content/BG_Common_Small/UI/BtnsLayout/NeinBtn"};
    // A sibling of the real confirm button under the same layout, taken as a plain object because
    // it gets no click handler.
    static constexpr Framework::ChildPath<Engine::GameObject> kFakeConfirm{"Content/BG_Common_Small/UI/BtnsLayout/DisableBtn"};
    static constexpr Framework::ChildPath<Engine::Text> kFakeText{
        "Content/BG_Common_Small/UI/BtnsLayout/DisableBtn/AniPack/Img_Bg/Text (TMP)"};
    static constexpr auto kPaths = std::tuple{kConfirm, kCancel, kFakeConfirm, kFakeText};

    std::string ResPath() const override { return "Account/AchtungDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnConfirmClick();
    void OnCancelClick();
};
