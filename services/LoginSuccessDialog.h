#pragma once

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

// The home screen's notice after a returning account was linked.
class LoginSuccessDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kGet{"Content/Get/BtnPress"};
    static constexpr auto kPaths = std::tuple{kGet};

    std::string ResPath() const override { return "Login/LoginSuccessDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnGetClick();
};
