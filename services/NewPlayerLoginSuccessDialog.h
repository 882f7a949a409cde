#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

// The home screen's notice after an account was linked for the first time: the first-connection
// coins, granted through the reward dialog.
class NewPlayerLoginSuccessDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Text> kCoinCount{"Content/CoinCount"};
    static constexpr Framework::ChildPath<Engine::Button> kGet{"Content/Get/BtnPress"};
    static constexpr auto kPaths = std::tuple{kCoinCount, kGet};

    std::string ResPath() const override { return "Login/NewPlayerLoginSuccessDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnGetClick();
};
