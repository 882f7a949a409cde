#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/BaseWindow.h"
#include "framework/ItemData.h"

class ThemedPuzzleCellManager;

namespace Game {

class RubyBalance;

// The in-level video's prize: granted as the window opens, flown into the level on OK (coins into
// the title bar's counter, which counts up only then; one bee into the current word; hint letters
// into the open cells the board took for them).
// Args, exactly two: [0] std::vector<ItemData> whose first entry is the prize, [1] the level
// controller (BaseGameManager*). Anything else shows the view and does nothing more.
class PromoteVideoRewardDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<Engine::Button> kConfirmButton{"Content/OKBtn/BtnPress"};
    static constexpr Framework::ChildPath<Engine::Text> kRewardCountText{"Content/Reward/Text(TMP)"};
    static constexpr Framework::ChildPath<Engine::GameObject> kCoin{"Content/Reward/Coin"};
    static constexpr Framework::ChildPath<Engine::GameObject> kBee{"Content/Reward/Bee"};
    static constexpr Framework::ChildPath<Engine::GameObject> kCellHint{"Content/Reward/Hint"};
    static constexpr auto kPaths = std::tuple{kConfirmButton, kRewardCountText, kCoin, kBee, kCellHint};

    std::string ResPath() const override { return "Basic/PromoteVideoRewardDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // The item source of the grant in the current game mode.
    static ItemSource SourceOf(GameMode mode);
    static constexpr int kFlyCoins = 8;

    std::vector<BaseCell*> flyCells() const;

private:
    void SetUIData();
    void GetReward();
    void OnConfirmClick();
    void FlyCoins();
    void FlyBee();
    void FlyHintCell();

    std::vector<Framework::ItemData> _rewards;
    Framework::ItemData _reward;
    Engine::Ref<BaseGameManager> _gameManager;
    Engine::Ref<ThemedPuzzleCellManager> _cellManager;
    Engine::Ref<RubyBalance> _rubyBalance;
    Engine::Ref<Engine::GameObject> _coin, _bee, _cellHint;
    Engine::Ref<Engine::Text> _rewardCountText;
    std::vector<Engine::Ref<BaseCell>> _flyCells;
    bool m_Ready = false;
    bool m_Confirmed = false;
};

}  // namespace Game
