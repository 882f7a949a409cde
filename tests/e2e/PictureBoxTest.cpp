/*
 * Checks the enlarged picture box over the board: when it opens, what it mirrors, and what closes
 * or hides it. The fixture boots the game on a private copy of the assets with one level swapped,
 * enters that level and keeps plain pointers to the clue bar and its box. The tests then tap
 * cells, copies and clue buttons and step time in small amounts, because the box opens after a
 * short block on input and fades when it closes. Two states are kept apart throughout: the word
 * the box holds and whether its view is on screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Level 4 replaced by a board whose vertical group NIGHT (5), TRAIN (5), RIDE (4) carries two
// pictures; BRIDGE, a group of its own, carries a third.
//   .N...T...B
//   .I...R..RR
//   EGG.MAP.II
//   .H...I.ODD
//   .TEN.N..EG
//   .........E
class PictureBox : public ::testing::Test {
protected:
    void SetUp() override {
        // The level is swapped in a temporary copy, so the assets in the source tree stay as they
        // are. The copy has to be complete before the harness is built with its path.
        fs::copy(CLUEWAY_SOURCE_DIR "/assets", assets.Path(), fs::copy_options::recursive);
        // Without overwrite_existing the call would fail, since the copy made above already has a
        // 4.txt.
        fs::copy_file(CLUEWAY_SOURCE_DIR "/tests/fixtures/board/night_train.json", assets.Path() / "Levels" / "4.txt",
                      fs::copy_options::overwrite_existing);
        Harness::Options options;
        options.assetRoot = assets.Path().string();
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForPlay()) << game->Tree();
        Game::SystemManager::ThemedPuzzleSystem()->EnterThemedPuzzleGame(4).Forget();
        // The change of level runs on its own after Forget. Waiting for it to start keeps
        // WaitForPlay from being satisfied by the level still on screen.
        ASSERT_TRUE(game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5));
        ASSERT_TRUE(level->WaitForPlay());
        // No letters fly in after a completed word, so only the tests' own actions change cells.
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
        clues = level->Controller()->GetEntity<ThemedPuzzleQuestionDisplay>();
        ASSERT_TRUE(clues && clues->PicBox());
        box = clues->PicBox();
    }
    // The driver works on the game by reference and has to go first. The temporary folder is
    // declared before both and is removed last.
    void TearDown() override {
        level.reset();
        game.reset();
    }

    bool Banned() const { return level->Controller()->IsClickBanned(); }
    // Tells whether the view is active, which differs from box->IsShown in both directions: a
    // fading box is on screen but no longer shown, and a box hidden for a bee is shown but not on
    // screen.
    bool BoxOnScreen() const { return box->view && box->view->ActiveInHierarchy(); }
    // The board cells the box's copies mirror, row by row; null for a blank.
    std::vector<std::vector<BaseCell*>> Mirrored() const {
        std::vector<std::vector<BaseCell*>> rows;
        for (auto& row : box->Rows()) {
            auto& out = rows.emplace_back();
            for (auto* copy : row) out.push_back(copy->isEmpty ? nullptr : copy->parentCell.Get());
        }
        return rows;
    }
    std::vector<BaseCell*> CellsOf(const char* answer) const { return level->Word(answer)->Cells(); }
    // TRAIN focused, its picture enlarged over the covered board.
    void OpenOnTrain() {
        // Row 0, column 5 is the T of TRAIN.
        ASSERT_TRUE(level->TapCell(0, 5));
        // Longer than the block, which ends between 0.15 and 0.25 seconds after the tap.
        game->RunFor(0.3);
        ASSERT_TRUE(BoxOnScreen());
        ASSERT_TRUE(box->IsShown(level->Word("TRAIN")));
    }
    // A point of the covered board below the box.
    Engine::Vector2 BoardBottom() const {
        auto rect = level->Board()->mask->GetRectTransform()->WorldRect();
        // The centre of the mask's width, 15 units above its lower edge.
        return {rect.Center().x, rect.YMin() + 15};
    }

    TempDir assets;
    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
    // Both pointers belong to the game and are valid only while it lives.
    ThemedPuzzleQuestionDisplay* clues = nullptr;
    ThemedPuzzleWordPicBox* box = nullptr;
};

TEST_F(PictureBox, OpensAfterItsBlockWithTheGroupInRowsKeepsItsCopiesInTheGroupAndATapOnTheBoardClosesIt) {
    auto* train = level->Word("TRAIN");
    auto tapped = level->TapCell(0, 5);
    ASSERT_TRUE(tapped) << tapped.hit << " " << tapped.reason.substr(0, 400);
    ASSERT_EQ(level->Board()->CurWord(), train);
    // The label changes with the tap itself, before the box can be seen.
    EXPECT_EQ(clues->ClueLabel(), "(Tap to minimize)");
    EXPECT_TRUE(Banned()) << "a new group is laid out under the block";
    // Two samples bracket the opening: at 0.15 seconds the block still holds and nothing shows,
    // and at 0.25 the box is up and the block is gone.
    game->RunFor(0.15);
    EXPECT_FALSE(BoxOnScreen());
    EXPECT_TRUE(Banned());
    game->RunFor(0.1);
    EXPECT_TRUE(BoxOnScreen());
    EXPECT_FALSE(Banned());
    EXPECT_TRUE(box->IsShown(train));

    auto night = CellsOf("NIGHT"), trainCells = CellsOf("TRAIN"), ride = CellsOf("RIDE");
    // The expected first row has 11 entries: the 5 cells of NIGHT, one null for the blank and the
    // 5 cells of TRAIN.
    std::vector<BaseCell*> first(night.begin(), night.end());
    first.push_back(nullptr);
    first.insert(first.end(), trainCells.begin(), trainCells.end());
    EXPECT_EQ(Mirrored(), (std::vector<std::vector<BaseCell*>>{first, ride}))
        << "5 copies, a blank, 5 copies, then RIDE's 4 on the next row";

    // A copy passes the tap to its board cell: RIDE is another word of the same group.
    auto before = box->Rows();
    // The second row's first copy stands for the R of RIDE.
    ASSERT_TRUE(game->Tap(before[1][0]->GetGameObject()));
    EXPECT_EQ(level->Board()->CurWord(), level->Word("RIDE"));
    EXPECT_FALSE(Banned()) << "no block within the group";
    game->RunFor(0.3);
    EXPECT_TRUE(box->IsShown(level->Word("RIDE")));
    // Equal pointers prove that the rows were kept; a rebuild would have made other objects.
    EXPECT_EQ(box->Rows(), before) << "the same copies";

    // Typing into the board shows in the copies.
    ASSERT_TRUE(level->TapKey("R"));
    // The copies take up the board's letter while frames run, so the check needs a step or two.
    game->Step(2);
    EXPECT_EQ(before[1][0]->InputLetterText(), "R");

    auto tap = game->Tap(BoardBottom());
    ASSERT_TRUE(tap) << tap.hit;
    // The hit must be the mask: while the box is open, the cover and not a cell takes the tap.
    EXPECT_NE(tap.hit.find("Board/Mask"), std::string::npos) << tap.hit;
    // The word is dropped at once, while the view still needs time to fade.
    EXPECT_FALSE(box->IsShown());
    // Enlarged again while the box still fades: the bar offers to minimise it.
    ASSERT_TRUE(game->Tap("ClueBar/AnswerDes/BigPicBtn"));
    EXPECT_EQ(clues->ClueLabel(), "(Tap to minimize)");
    game->RunFor(0.3);
    EXPECT_TRUE(BoxOnScreen());
    ASSERT_TRUE(game->Tap(BoardBottom()));
    game->RunFor(0.3);
    EXPECT_FALSE(BoxOnScreen());
    // The copies are gone once the fade is over, so the next opening builds its rows afresh.
    EXPECT_TRUE(box->Rows().empty());
    EXPECT_EQ(clues->ClueLabel(), "(Tap to enlarge)");
    EXPECT_FALSE(level->Board()->mask->BlocksRaycasts()) << "the board is uncovered";
}

TEST_F(PictureBox, AnotherGroupRebuildsUnderTheBlockAndAClosedPendingShowLeavesNoBlockAndNoBox) {
    ASSERT_TRUE(level->TapCell(0, 5));
    game->RunFor(0.3);
    ASSERT_TRUE(BoxOnScreen());
    // Next from RIDE, the last of the group in board order, is BRIDGE.
    ASSERT_TRUE(game->Tap(box->Rows()[1][0]->GetGameObject()));
    ASSERT_TRUE(game->Tap("ClueBar/Next"));
    auto* bridge = level->Word("BRIDGE");
    ASSERT_EQ(level->Board()->CurWord(), bridge);
    // BRIDGE is in another group, so the rows are built anew and input is blocked, unlike the step
    // from TRAIN to RIDE.
    EXPECT_TRUE(Banned());
    game->RunFor(0.3);
    EXPECT_FALSE(Banned());
    EXPECT_TRUE(box->IsShown(bridge));
    EXPECT_EQ(Mirrored(), (std::vector<std::vector<BaseCell*>>{CellsOf("BRIDGE")}));

    // NIGHT, before it, has no picture: the box closes.
    ASSERT_TRUE(game->Tap("ClueBar/Prev"));
    ASSERT_EQ(level->Board()->CurWord(), level->Word("NIGHT"));
    EXPECT_FALSE(box->IsShown());
    // Lets the fade end, so that the next show starts from a closed box.
    game->RunFor(0.3);
    // TRAIN's show waits under the block when the box is closed again.
    ASSERT_TRUE(level->TapCell(0, 5));
    ASSERT_TRUE(Banned());
    EXPECT_TRUE(clues->ClosePicBox());
    // The block ends together with the cancelled show and does not run out its time.
    EXPECT_FALSE(Banned()) << "the close gives the show's hold back";
    // Well past the quarter second within which the pending show would have opened the box.
    game->RunFor(0.5);
    EXPECT_FALSE(BoxOnScreen()) << "no empty box opens later";
    EXPECT_TRUE(box->Rows().empty());
}

// The rewards of the in-level video and the start of a level keep the box out of the flights' way.
TEST_F(PictureBox, RewardLettersCloseTheBoxAndUncoverTheBoard) {
    OpenOnTrain();
    auto* board = level->Board();
    auto targets = board->GetUnFilledCells(1);
    ASSERT_EQ(targets.size(), 1u);
    board->RandomFlyCells({0, 0, 0}, targets);
    // The close takes effect in the same call that launches the letters, with no frame in between.
    EXPECT_FALSE(box->IsShown());
    game->RunFor(0.3);
    EXPECT_FALSE(BoxOnScreen());
    EXPECT_EQ(clues->ClueLabel(), "(Tap to enlarge)") << "the close ran its callback";
    EXPECT_FALSE(board->mask->BlocksRaycasts());
}

// A bee only hides the view, whereas reward letters close the box: the word stays set even though
// nothing brings the view back in this case.
TEST_F(PictureBox, ARewardBeeHidesTheBoxForGood) {
    OpenOnTrain();
    auto* train = level->Word("TRAIN");
    // Counted before the bee starts; exactly one cell fewer afterwards shows that it landed, and
    // in the focused word.
    size_t open = train->GetNotFillCells().size();
    level->Board()->UseOneBee({0, 0, 0});
    EXPECT_FALSE(BoxOnScreen());
    EXPECT_FALSE(level->Board()->mask->BlocksRaycasts()) << "the bee flies over an uncovered board";
    EXPECT_TRUE(box->IsShown(train)) << "the box keeps its word";
    game->RunFor(4);
    ASSERT_EQ(train->GetNotFillCells().size(), open - 1) << "the bee has landed";
    EXPECT_FALSE(BoxOnScreen()) << "it stays hidden once the bee has landed";
}

TEST_F(PictureBox, TheStartBeesHideTheBoxAndShowItAgainBeforeTheyReport) {
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 2);
    // Marks the bee guide as done before the bees are used.
    Framework::DataMgr::localData->GuideBeeInGame = true;
    OpenOnTrain();
    int landed = 0;
    bool shownAtReport = false;
    // The visibility is sampled inside the callback, because a look after the wait could not tell
    // whether the box came back before the report or after it.
    level->Board()->UseBee([&] {
        ++landed;
        shownAtReport = BoxOnScreen() && box->IsVisible();
    });
    EXPECT_FALSE(BoxOnScreen());
    ASSERT_TRUE(game->RunUntil([&] { return landed == 1; }, 10));
    EXPECT_TRUE(shownAtReport);
    EXPECT_TRUE(box->IsShown(level->Word("TRAIN")));
}

}  // namespace
