#pragma once

#include <optional>

#include "config/RewardConfig.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseWindow.h"

namespace Game {

// The returning player's gift: coins and 30 minutes of free bees. Only its claim closes it.
class BackGiftDialog : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Basic/BackGiftDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

private:
    void OnClaim();

    std::optional<Config::RewardConfig> m_Row;
    Engine::Ref<Engine::Button> m_Claim;
    bool m_Claimed = false;
};

}  // namespace Game
