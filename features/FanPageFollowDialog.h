#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "config/RewardConfig.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"
#include "framework/ItemData.h"

namespace Game {

// The fan-page gift: its button opens the game's social page in the browser, and the first return
// to the app after that grants the gift and closes the window.
class FanPageFollowDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kGet{"Content/Get/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Button> kClose{"Content/CloseBtn/BtnPress"};
    static constexpr auto kPaths = std::tuple{kGet, kClose};

    std::string ResPath() const override { return "Basic/FanPageFollowDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    std::optional<Config::RewardConfig> config;
    std::vector<Framework::ItemData> itemDatas;
    // The page was opened from this window and the gift is not given yet.
    bool bClick = false;

private:
    void OnGet();
    void OnClose();
    void OnAppPause(bool paused);

    bool m_Given = false;
};

}  // namespace Game
