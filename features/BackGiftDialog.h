#pragma once

#include <optional>

#include "config/RewardConfig.h"
#include "engine/scene/Object.h"
#include <tuple>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"

namespace Game {

// The returning player's gift: coins and 30 minutes of free bees. Only its claim closes it.
class BackGiftDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kClaim{"Content/CommonBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kCoinText{"Content/Coin/Text_Num"};
    static constexpr auto kPaths = std::tuple{kClaim, kCoinText};

    std::string ResPath() const override { return "Basic/BackGiftDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

private:
    void OnClaim();

    std::optional<Config::RewardConfig> m_Row;
    bool m_Claimed = false;
};

}  // namespace Game
