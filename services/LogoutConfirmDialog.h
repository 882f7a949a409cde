#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// Asks before the linked account is unlinked.
class LogoutConfirmDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kText{"Content/Text"};
    static constexpr Framework::ChildPath<Engine::Button> kYes{"Content/BtnGroup/Yes/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kNo{"Content/BtnGroup/No/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kText, kYes, kNo, kClose};

    std::string ResPath() const override { return "Login/LogoutConfirmDialog"; }
    // No arguments.
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnYesClick();
    void OnNoClick();
};
