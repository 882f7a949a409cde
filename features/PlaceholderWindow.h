#pragma once

#include <tuple>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"

namespace Game {

// A window whose only control is the button "Content/CommonBtn/BtnPress", which closes it. The
// windows that the home screen opens before their own screens exist start from this.
class PlaceholderWindow : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kButton{"Content/CommonBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kButton};

    void OnCreatedAsync(const Framework::Args&) override { OnClick<&PlaceholderWindow::Pressed>(kButton); }

protected:
    virtual void OnButton() { Framework::UIMgr::Close(*this); }

private:
    void Pressed() { OnButton(); }
};

}  // namespace Game
