#pragma once

#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"

// The how-to-play help.
// NOTE: minimal for now: its view, opened with no arguments, closed by its close button. The hints
// and help fill it in.
class HowToPlayDialogUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/UI/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kClose};

    std::string ResPath() const override { return "Basic/HowToPlayDialogUI"; }
    void OnCreatedAsync(const Framework::Args&) override { OnClick<&HowToPlayDialogUI::CloseBtnClick>(kClose); }
    void CloseBtnClick() { Framework::UIMgr::Close(*this); }
};
