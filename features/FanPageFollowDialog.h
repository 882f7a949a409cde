#pragma once

#include <optional>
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
    std::string ResPath() const override { return "Basic/FanPageFollowDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    std::optional<Config::RewardConfig> config;
    std::vector<Framework::ItemData> itemDatas;
    // The page was opened from this window and the gift is not given yet.
    bool bClick = false;

private:
    void OnGet();
    void OnClose();
    void OnAppPause(bool paused);

    Engine::Ref<Engine::Button> getBtn;
    Engine::Ref<Engine::Button> closeBtn;
    bool m_Given = false;
};

}  // namespace Game
