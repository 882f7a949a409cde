/*
 * Checks three displays of a running level against game time and player input: the title bar, the
 * tip to try another word and the video offer. Each fixture builds on a base that starts level 1
 * and fetches its display as an entity of the level's controller. The tests then type, tap or set
 * counters, run the game for a chosen time and read the display's state. The tip's tests move from
 * level 1 to another level first, so they fetch the tip again from the new controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/BaseCell.h"
#include "board/DisplayRules.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleTitleBar.h"
#include "board/ThemedPuzzleVideo.h"
#include "board/TryOtherWord.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ItemMgr.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/GameHarness.h"
#include "support/FirstLevelTest.h"
#include "support/LevelDriver.h"

namespace {

// A new player's first launch opens level 1; its title bar names it and shows the play time.
class LevelDisplays : public FirstLevelTest {
protected:
    void SetUp() override {
        FirstLevelTest::SetUp();
        // A fatal assertion in the base returns from the base's SetUp only, so without this check
        // the next line could use a level that was not set up.
        if (HasFatalFailure()) return;
        bar = level->Controller()->GetEntity<ThemedPuzzleTitleBar>();
        ASSERT_TRUE(bar);
    }
    ThemedPuzzleTitleBar* bar = nullptr;
};

TEST_F(LevelDisplays, TheTitleNamesTheLevelAndTheClockTextFollowsTheRunningClockOnly) {
    EXPECT_EQ(bar->TitleText(), "LEVEL 1");
    auto* controller = level->Controller();
    ASSERT_TRUE(controller->IsStartAddGameCostTotalTime);
    // The 0.05 s past three whole seconds leaves room for a refresh that comes once a second to
    // land before the text is read.
    game->RunFor(3.05);
    auto* record = controller->ProgressData();
    // A copy of the text, so that the later comparisons are against what was shown at this moment.
    std::string shown = bar->TimeText();
    EXPECT_EQ(shown, BoardRules::GetTimeStr(record->totalUsedSeconds)) << "refreshed within the second";
    EXPECT_NE(shown, "--:--");

    controller->IsStartAddGameCostTotalTime = false;
    game->RunFor(3);
    EXPECT_EQ(bar->TimeText(), shown) << "a stopped clock stands still";

    controller->IsStartAddGameCostTotalTime = true;
    game->RunFor(1.1);
    EXPECT_NE(bar->TimeText(), shown) << "the first second after the restart refreshes";
    EXPECT_EQ(bar->TimeText(), BoardRules::GetTimeStr(record->totalUsedSeconds));
}

}  // namespace

namespace {

// Level 2 (4 x 4): TAXI runs down column 1 as a group of its own; FARE crosses it at its A, RIDE at
// its I.
class TryAnotherWordTip : public LevelDisplays {
protected:
    bool EnterLevel(int id) {
        // The tip follows typed words: no bee flies at the level's start.
        Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
        // The entry runs on its own and its result is not awaited. The wait therefore has two
        // parts: first for the scene change to begin, then for play. Without the first part, level
        // 1, still on the screen, could pass for the new level.
        Game::SystemManager::ThemedPuzzleSystem()->EnterThemedPuzzleGame(id).Forget();
        return game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5) && level->WaitForPlay();
    }
    TryOtherWord* Tip() const { return level->Controller()->GetEntity<TryOtherWord>(); }
    // Tells whether the tap landed, not which word it made current. The T of TAXI and the F of
    // FARE are no crossing cells between these two words, so each tap points at its own word.
    bool SelectFirstCell(const std::string& answer) {
        auto* cell = level->Word(answer)->Cells().front();
        return bool(level->TapCell(cell->RowIndex(), cell->ColIndex()));
    }
};

TEST_F(TryAnotherWordTip, FourWrongEntriesRestartTheWaitTheFifthShowsItAndItsButtonMovesToACrossingWord) {
    ASSERT_TRUE(EnterLevel(2));
    auto* tip = Tip();
    ASSERT_TRUE(tip && tip->InShowLevel());
    ASSERT_TRUE(SelectFirstCell("TAXI"));
    ASSERT_EQ(level->Board()->CurWord(), level->Word("TAXI"));
    // The waits add up to 120 s, far over the 40 s limit, so the tip stays hidden only if each
    // wrong entry starts the wait anew.
    for (int wrong = 1; wrong <= 4; ++wrong) {
        game->RunFor(30);
        ASSERT_TRUE(level->TypeWord("TOXY")) << wrong;
        ASSERT_TRUE(level->WaitUntilFree());
        EXPECT_EQ(tip->WrongCount(), wrong);
        EXPECT_FALSE(tip->IsShown()) << "30 s after the last restart, not 40";
        EXPECT_TRUE(tip->CountingDown());
        ASSERT_TRUE(SelectFirstCell("TAXI"));
    }
    ASSERT_TRUE(level->TypeWord("TOXY"));
    game->Step(2);
    EXPECT_EQ(level->Controller()->CurGameStage(), EGameStage::PlayingGame);
    EXPECT_TRUE(tip->IsShown()) << "the fifth wrong entry";
    EXPECT_FALSE(tip->CountingDown());

    ASSERT_TRUE(level->WaitUntilFree());
    EXPECT_TRUE(tip->IsShown()) << "the wrong entry's sequence leaves it up";
    auto tap = game->Tap(tip->m_button->GetGameObject());
    ASSERT_TRUE(tap) << tap.hit << " " << tap.reason.substr(0, 300);
    EXPECT_FALSE(tip->IsShown());
    EXPECT_EQ(level->Board()->CurWord(), level->Word("FARE")) << "the first crossing word with an open cell";
}

TEST_F(TryAnotherWordTip, FortySecondsOnAVerticalWordShowItAndTheWinStopsIt) {
    ASSERT_TRUE(EnterLevel(2));
    auto* tip = Tip();
    ASSERT_TRUE(SelectFirstCell("TAXI"));
    // 39.5 s and then 40.5 s enclose the 40 s limit from both sides.
    game->RunFor(39.5);
    EXPECT_FALSE(tip->IsShown());
    game->RunFor(1);
    EXPECT_TRUE(tip->IsShown());
    ASSERT_TRUE(SelectFirstCell("FARE"));
    EXPECT_FALSE(tip->IsShown()) << "a horizontal word hides it and starts no wait";
    EXPECT_FALSE(tip->CountingDown());

    ASSERT_TRUE(SelectFirstCell("TAXI"));
    ASSERT_EQ(level->Board()->CurWord(), level->Word("TAXI"));
    ASSERT_TRUE(tip->CountingDown());
    ASSERT_TRUE(level->SolveLevel());
    // Longer than a full 40 s wait, so a countdown that outlived the win would show here.
    game->RunFor(45);
    EXPECT_FALSE(tip->IsShown()) << "the countdown ended with the win";
    EXPECT_FALSE(tip->CountingDown());
}

TEST_F(TryAnotherWordTip, NeverFromLevelFourOn) {
    ASSERT_TRUE(EnterLevel(4));
    auto* tip = Tip();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->InShowLevel());
    auto* board = level->Board();
    // Makes the first vertical word current without a tap. With that condition met, the level is
    // what keeps the tip hidden.
    for (auto* w : board->Words())
        if (!static_cast<ThemedPuzzleNormalWord*>(w)->IsHorizontal()) {
            w->SetSelect(true);
            board->SetCurWord(w);
            break;
        }
    // Both triggers of level 2 are met, the fifth wrong entry and more than 40 s.
    for (int i = 0; i < 5; ++i) tip->AddWrongCount(board->CurWord());
    game->RunFor(41);
    EXPECT_FALSE(tip->IsShown());
}

}  // namespace

namespace {

// The video button of level 1 under the shipped placement row (90 s or 4 wrong words, from level
// 3 on): the ad manager refuses it here.
class VideoOffer : public FirstLevelTest {
protected:
    void SetUp() override {
        FirstLevelTest::SetUp();
        if (HasFatalFailure()) return;
        video = level->Controller()->GetEntity<ThemedPuzzleVideo>();
        ASSERT_TRUE(video);
        ASSERT_TRUE(video->AdConfig()) << "the placement's row";
        ASSERT_EQ(video->AdConfig()->StayTime, 90);
    }
    ThemedPuzzleVideo* video = nullptr;
};

TEST_F(VideoOffer, ARefusalResetsOnlyTheReachedCounterAndReviewEndsTheChecks) {
    auto& data = level->Controller()->gameTempData;
    // 95 is past the row's 90 s while 2 is below its 4 wrong words, so just one of the two
    // counters is due.
    data.StayTime = 95;
    data.WrongCount = 2;
    // About a second accrues after the reset, hence the bound of 2 below rather than 0.
    game->RunFor(1.05);
    EXPECT_FALSE(video->IsShowing()) << "the ad manager refuses below the row's first level";
    EXPECT_LT(data.StayTime, 2) << "the reached stay restarts";
    EXPECT_EQ(data.WrongCount, 2) << "the wrong count had not reached its threshold";
    EXPECT_FALSE(video->videoButton->GetGameObject()->ActiveSelf());

    level->Controller()->OnEnterReviewState();
    // Past 90 again: a check would reset it, so a value still at 100 or more shows that none ran.
    data.StayTime = 100;
    game->RunFor(2.1);
    EXPECT_GE(data.StayTime, 100) << "in review nothing is checked";
    EXPECT_FALSE(video->IsShowing());
}

}  // namespace
