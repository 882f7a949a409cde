/*
 * Declares the window that reports a failed deletion: one button, found by its child path and
 * bound on creation to a handler that closes the deletion windows.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

// The deletion failed: its button closes the whole chain.
class AccountDeleteFailDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kConfirm{"Content/BG_Common_Small/UI/BtnsLayout/Btn"};
    static constexpr auto kPaths = std::tuple{kConfirm};

    std::string ResPath() const override { return "Account/AccounDeleteFailDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnConfirmClick();
};
