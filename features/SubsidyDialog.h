#pragma once

#include <tuple>
#include <vector>

#include "config/RewardConfig.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/ItemData.h"
#include "framework/PendingReward.h"

namespace Game {

// The travel funds: a one-time gift of bees and coins, offered once two levels are complete.
class SubsidyDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kGet{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kBeeText{"Content/Bee/Text_Num"};
    static constexpr Framework::ChildPath<Engine::Text> kCoinText{"Content/Coin/Text_Num (1)"};
    static constexpr auto kPaths = std::tuple{kGet, kBeeText, kCoinText};

    std::string ResPath() const override { return "Basic/SubsidyDialog"; }
    // Args: none, or the gift's stored PendingReward (the popup queue stores it with its mark).
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // A gift row's items in window order (bees, coins, bulbs, fingers, lightning), each only when
    // above 0. Shared with the fan-page gift.
    static std::vector<Framework::ItemData> GiftItems(const Config::RewardConfig& row);
    // The gift as a pending reward, from RewardConfig 6001 (an empty gift without that row).
    static Framework::PendingReward MakeReward();

    Config::RewardConfig allRewardConfig;
    int beeNum = 0, coinNum = 0, hulbNum = 0, fingerNum = 0, lightningNum = 0;
    std::vector<Framework::ItemData> itemDatas;

private:
    void OnGet();

    Engine::Ref<Engine::Button> getBtn;
    Engine::Ref<Engine::Text> beeText;
    Engine::Ref<Engine::Text> coinText;
    bool m_Got = false;
    // Stored from the moment the window opens, so the gift outlives a game ended under it.
    Framework::PendingReward m_Pending;
};

}  // namespace Game
