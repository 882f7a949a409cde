/*
 * Opens two windows of level 2 on a booted game, the list of clues and the tip that offers another
 * word. The fixture gives each test its own game and takes it from boot through a first playable
 * level into level 2, so the expected words come from the live board. The tests open a window
 * through UIMgr, press its buttons by object path, then check the board, the reported word change
 * and that the window has gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleClueItem.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleWordPanel.h"
#include "board/TryOtherWordGuide.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"

using Framework::UIMgr;

namespace {

// Level 2 (4 x 4): TAXI runs down column 1 as a group of its own; FARE crosses it at its A, RIDE at
// its I.
class LevelTwoWindows : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForPlay());
        Game::SystemManager::ThemedPuzzleSystem()->EnterThemedPuzzleGame(2).Forget();
        // Wait for the scene change to begin before waiting for play. The level on screen is
        // already playable, so WaitForPlay alone could return for that one and the test would run
        // on the wrong board.
        ASSERT_TRUE(game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5));
        ASSERT_TRUE(level->WaitForPlay());
    }
    void TearDown() override {
        // The driver was built on a reference to the game, so it goes before the game does.
        level.reset();
        game.reset();
    }
    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};

TEST_F(LevelTwoWindows, TheClueListShowsTheLevelAndARowAWordThenOKClosesIt) {
    const auto& words = level->Board()->Words();
    UIMgr::Open<ThemedPuzzleWordPanel>(words);
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<ThemedPuzzleWordPanel>() && UIMgr::Get<ThemedPuzzleWordPanel>()->RowsLoaded(); }));
    EXPECT_EQ(game->Text("ThemedPuzzleWordPanel/Content/Img_Bg/Text_Title_1"), "LEVEL 2");
    auto rows = game->FindAll("Scroll View/Viewport/Content/ClueItem");
    ASSERT_EQ(rows.size(), words.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = rows[i]->GetComponent<ThemedPuzzleClueItem>();
        auto* word = static_cast<ThemedPuzzleNormalWord*>(words[i]);
        EXPECT_EQ(row->answerText->GetText(), word->Answer()) << "the board's order";
        // rfind with position 0 can match at the start only, which makes this a prefix test: the
        // row opens with the word's tag, and the clue behind the indent is left open.
        EXPECT_EQ(row->clueText->GetText().rfind(word->NumTag() + ".<indent=", 0), 0u) << row->clueText->GetText();
        // The background alternates from the second row on: off for row 0, on for row 1, off for
        // row 2.
        EXPECT_EQ(row->bg->ActiveSelf(), i % 2 == 1);
    }
    EXPECT_FALSE(game->IsActive("ThemedPuzzleWordPanel/block"));
    ASSERT_TRUE(game->Tap("ThemedPuzzleWordPanel/Content/OKBtn/BtnPress"));
    ASSERT_TRUE(game->RunUntil([] { return !UIMgr::Get<ThemedPuzzleWordPanel>(); }));
}

TEST_F(LevelTwoWindows, TheTipWindowMovesTheFocusToTheCrossingWordWithAnOpenCell) {
    auto* board = level->Board();
    auto* taxi = level->Word("TAXI");
    auto* first = taxi->Cells().front();
    // The first cell of TAXI is its T. The crossings are at A and I, so this press cannot mean
    // FARE or RIDE.
    ASSERT_TRUE(level->TapCell(first->RowIndex(), first->ColIndex()));
    ASSERT_TRUE(level->WaitUntilFree());
    ASSERT_EQ(board->CurWord(), taxi);
    struct Change {
        BQReport::ClickType type;
        ThemedPuzzleNormalWord *now, *before;
    };
    // The listener is not removed in this test, so it shares ownership of the list instead of
    // referring to a local that ends with the test body.
    auto changes = std::make_shared<std::vector<Change>>();
    EventUtil::EventDispatcher::AddEventListener(
        GlobalEvents::WordChange, [changes](BQReport::ClickType t, ThemedPuzzleNormalWord* now, ThemedPuzzleNormalWord* before) {
            changes->push_back({t, now, before});
        });

    UIMgr::Open<TryOtherWordGuide>(static_cast<ThemedPuzzleCellManager*>(board));
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<TryOtherWordGuide>() && UIMgr::Get<TryOtherWordGuide>()->transform(); }));
    game->RunFor(0.5);
    auto tap = game->Tap("TryOtherWordGuide/Content/Button/BtnPress");
    ASSERT_TRUE(tap) << tap.reason.substr(0, 300);
    EXPECT_EQ(board->CurWord(), level->Word("FARE"));
    // Fatal on purpose: front() below needs an element, and a second entry would mean the change
    // was reported twice.
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ(changes->front().type, BQReport::ClickType::click_tryotherword);
    EXPECT_EQ(changes->front().now, level->Word("FARE"));
    EXPECT_EQ(changes->front().before, taxi);
    EXPECT_TRUE(game->RunUntil([] { return !UIMgr::Get<TryOtherWordGuide>(); }));
}

}  // namespace
