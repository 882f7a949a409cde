/*
 * Runs the shipped board through real word completions and checks the input block, the progress
 * record and the sounds against a manual clock. SetUp loads the level, hands the controller an
 * empty record and waits out the entry scroll; the tests then type through TypeAt and move time on
 * with RunFor. The record is shared with the controller, so what the completion flow writes can be
 * read back from it. The waits are fitted to the animation lengths, so a change to those lengths
 * means checking the waits too.
 */
#include "tests/board/BoardTestEnv.h"

#include "board/PraiseBanner.h"
#include "board/ThemedPuzzleLevelProgressData.h"

namespace {

// The real completion sequences on shipped level 7: SAND (column 8) and CASTLE (column 2) are
// group 1; SUNBURN runs across row 2 from column 2 to column 8, crossing both.
class Completion : public BoardTestEnv {
protected:
    // Start() would swap in SpyCellManager, whose completion slot only records, so the view is
    // built here from BoardView() with its shipped component. Level and record are both set before
    // Init.
    void SetUp() override {
        BoardTestEnv::SetUp();
        auto json = BoardView();
        std::string error;
        auto tpl = Engine::ViewTemplate::FromJson("Test/Board", json, error);
        ASSERT_TRUE(tpl) << error;
        view = tpl->Instantiate(root->GetTransform()->Find("UIRoot/SafeArea"));
        controller = view->AddComponent<TestController>();
        level = LevelFrom(Shipped("7.txt"));
        controller->SetLevel(level);
        record = std::make_shared<ThemedPuzzleLevelProgressData>();
        controller->SetLevelProgress(record);
        grid = view->GetComponentInChildren<ThemedPuzzleCellManager>();
        ASSERT_TRUE(grid);
        controller->Init();
        h.RunFor(2.1);
    }
    ThemedPuzzleCell* At(int row, int col) const { return grid->GetCellByPos(row, col); }
    ThemedPuzzleNormalWord* W(const std::string& answer) const {
        for (auto* w : grid->Words())
            if (w->Answer() == answer) return static_cast<ThemedPuzzleNormalWord*>(w);
        return nullptr;
    }
    // Types into the word from its cell at `from` on (a filled cell takes its own letter).
    void TypeAt(const std::string& answer, size_t from, const std::string& letters) {
        // Letters go straight to the board instead of through a tap, so they are taken even while
        // clicks are banned.
        W(answer)->SetSelect(true);
        W(answer)->FocusOneCell(W(answer)->Cells()[from]);
        for (char c : letters) grid->InputLetter(std::string(1, c));
        h.Step(1);
    }

    std::shared_ptr<ThemedPuzzleLevelProgressData> record;
    // Used in place of the inherited board, which stays null here; the base helpers that go
    // through it (Cell, Word, TapCell, Type) would dereference null.
    ThemedPuzzleCellManager* grid = nullptr;
};

TEST_F(Completion, OneInputThatAlsoAcceptsTheCrossingGroupIsOneBatchNumberedInOrder) {
    TypeAt("CASTLE", 0, "CASTLE");
    TypeAt("SAND", 0, "SA");
    TypeAt("SAND", 3, "D");  // its N is SUNBURN's last letter
    ASSERT_FALSE(W("SAND")->IsComplete());
    ASSERT_FALSE(controller->IsClickBanned());
    TypeAt("SUNBURN", 0, "SUNBURN");
    ASSERT_TRUE(W("SUNBURN")->IsComplete() && W("SAND")->IsComplete() && W("CASTLE")->IsComplete());
    int complete = int(grid->GetCompleteWords().size());
    // The word typed last gets the highest number: with just these three complete, SUNBURN is 3,
    // SAND 2 and CASTLE 1.
    EXPECT_EQ(record->finishSepDic[W("SUNBURN")->Question()->ID], complete);
    EXPECT_EQ(record->finishSepDic[W("SAND")->Question()->ID], complete - 1);
    EXPECT_EQ(record->finishSepDic[W("CASTLE")->Question()->ID], complete - 2);
    EXPECT_EQ(Played("Game/WordRight.wav"), 1) << "one completion for the three words";
    // Seven positions side by side at 0.1 s, then the banner's 1.3 s.
    h.RunFor(0.65);
    // 0.65 s is just short of the cells' 0.7 s. The later waits reach 0.85 s (banner started),
    // 1.85 s (still inside it) and 2.35 s (past its end near 2.0 s).
    EXPECT_TRUE(controller->IsClickBanned());
    EXPECT_EQ(record->CompletedVerticalGroups, std::vector<int>{}) << "the banner follows the cells";
    h.RunFor(0.2);
    EXPECT_EQ(record->CompletedVerticalGroups, std::vector<int>{1});
    auto* banner = view->GetComponentInChildren<SpecialWord>(true);
    EXPECT_NE(banner->LastName(), "") << "a group that is not the last draws any of the four";
    h.RunFor(1.0);
    EXPECT_TRUE(controller->IsClickBanned()) << "the banner holds the sequence";
    h.RunFor(0.5);
    EXPECT_FALSE(controller->IsClickBanned());
}

TEST_F(Completion, AWrongWordsResetDoesNotReopenInputUnderARunningSequence) {
    TypeAt("SUNBURN", 0, "SUNBURN");  // seven cells: 0.7 s of animation
    ASSERT_TRUE(W("SUNBURN")->IsComplete());
    TypeAt("PEA", 0, "PXX");  // wrong: cleared after 0.5 s
    EXPECT_EQ(Played("Game/wordWrong.wav"), 1);
    // 0.55 s lands between the wrong word's clearing at 0.5 s and the end of SUNBURN's cells at
    // 0.7 s, where the two blocks can be told apart.
    h.RunFor(0.55);
    EXPECT_EQ(At(1, 1)->State(), CellState::normal) << "the wrong word has been cleared";
    EXPECT_TRUE(controller->IsClickBanned()) << "the wrong word lifts only its own block";
    ASSERT_TRUE(h.RunUntil([&] { return !controller->IsClickBanned(); }, 1));
}

TEST_F(Completion, AWordHintCompletionPlaysNoCellAnimationButTheRestFollows) {
    auto* word = W("PEA");
    bool arrived = false;
    word->HintComplete([&] { arrived = true; });
    ASSERT_TRUE(h.RunUntil([&] { return arrived; }, 2));
    EXPECT_FALSE(controller->IsClickBanned()) << "no 0.1 s steps without the animation: the sequence ends at once";
    EXPECT_EQ(record->finishSepDic[word->Question()->ID], 1);
}

TEST_F(Completion, AWrongAnswerIsCountedAndACompletionZeroesTheWordCounters) {
    // Indexing inserts the key, so PEA is now an id the record holds. PET is checked with contains
    // because indexing it would add the very entry the test expects to be absent.
    record->wrongTimesDic[W("PEA")->Question()->ID] = 0;
    TypeAt("PEA", 0, "PXX");
    EXPECT_EQ(grid->WrongTimes(), 1);
    EXPECT_EQ(controller->gameTempData.WrongCount, 1);
    EXPECT_EQ(record->wrongTimesDic[W("PEA")->Question()->ID], 1);
    EXPECT_FALSE(record->wrongTimesDic.contains(W("PET")->Question()->ID));
    // Outlasts the 0.5 s before a wrong word is cleared, so the next word starts after the reset.
    h.RunFor(0.6);
    TypeAt("PET", 0, "PEX");
    EXPECT_FALSE(record->wrongTimesDic.contains(W("PET")->Question()->ID)) << "only ids the record holds are counted";
    h.RunFor(0.6);
    TypeAt("PEA", 0, "PEA");
    EXPECT_EQ(grid->WrongTimes(), 0);
}

}  // namespace
