#pragma once

#include <string>
#include <tuple>

#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/UIMgr.h"

namespace Game {

// Shown by the home Play button when the current country is not yet available; its button closes it.
class WorldComingSoon : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kButton{"Content/CommonBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kButton};

    std::string ResPath() const override { return "Map/WorldComingSoon"; }
    std::string closeAnim() const override { return {}; }
    void OnCreatedAsync(const Framework::Args&) override { OnClick<&WorldComingSoon::OnButton>(kButton); }

private:
    void OnButton() { Framework::UIMgr::Close(*this); }
};

}  // namespace Game
