#pragma once

#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"

namespace Game {

// Told when a purchase failed or was cancelled; its message is the template's.
class ShopBuyFailDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kFailedBtn{"Content/OKBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kFailedBtn};

    std::string ResPath() const override { return "Shop/ShopBuyFailDialog"; }
    void OnCreatedAsync(const Framework::Args&) override { failedBtn = OnClick<&ShopBuyFailDialog::OnOk>(kFailedBtn); }

private:
    void OnOk() { Framework::UIMgr::Close(*this); }
    Engine::Ref<Engine::Button> failedBtn;
};

}  // namespace Game
