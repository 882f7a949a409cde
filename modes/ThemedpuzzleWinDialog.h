#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "framework/BaseWindow.h"
#include "modes/ThemePuzzleResultDialog.h"

namespace Game {

// The level-won window: hosts the result panel on its child "ThemePuzzleResultDialog".
// Args: (the won level's letter-cell count: int, the board's words: std::vector<BaseWord*>).
class ThemedpuzzleWinDialog : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<ThemePuzzleResultDialog> kResultDialog{"ThemePuzzleResultDialog"};
    static constexpr Framework::ChildPath<Engine::GameObject> kShopBtn{"ThemePuzzleResultDialog/Content/ShopBtn"};
    static constexpr Framework::ChildPath<Engine::GameObject> kShopCoins{
        "ThemePuzzleResultDialog/Content/ShopBtn/RubyBalanceSlider"};
    static constexpr auto kPaths = std::tuple{kResultDialog, kShopBtn, kShopCoins};

    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleWinDialog"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    // With the developer switch AutoPlay: seconds until the next level is entered by itself.
    static constexpr float kAutoPlayDelay = 1.f;

    ThemePuzzleResultDialog* themePuzzleResultDialog = nullptr;
    // What the window was opened with.
    int BrainPower() const { return themePuzzleResultDialog ? themePuzzleResultDialog->cellCount : 0; }
    std::vector<BaseWord*> Words() const {
        return themePuzzleResultDialog ? themePuzzleResultDialog->wordList : std::vector<BaseWord*>{};
    }

private:
    static void AutoPlayNext();
};

}  // namespace Game

// The level controller, outside the namespace, opens the window by its plain name.
using Game::ThemedpuzzleWinDialog;
