#pragma once

#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

// The how-to-play page, opened from the level's help panel, the settings and the theme windows.
class HowToPlayDialogUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/UI/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kClose};

    std::string ResPath() const override { return "Basic/HowToPlayDialogUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;
    void CloseBtnClick();
};
