/*
 * Declares the window that runs the deletion and keeps its result in one flag, which the button's
 * handler reads to choose between closing the windows and quitting.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

// The deletion's progress: deletes, then offers the last press that quits the game.
class AccountLoadDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kConfirm{"Content/BG_Common_Small/UI/BtnsLayout/Btn"};
    static constexpr Framework::ChildPath<Engine::GameObject> kLoading{"Content/BG_Common_Small/UI/loading"};
    // Parent of kConfirm: switching it on or off does the same to the button's visibility.
    static constexpr Framework::ChildPath<Engine::GameObject> kResult{"Content/BG_Common_Small/UI/BtnsLayout"};
    static constexpr auto kPaths = std::tuple{kConfirm, kLoading, kResult};

    std::string ResPath() const override { return "Account/AccountLoadDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    bool isSuccess() const { return m_IsSuccess; }

private:
    Engine::Task<void> Delete();
    void OnConfirmClick();

    // Stays false while the deletion runs and after a failure.
    bool m_IsSuccess = false;
};

