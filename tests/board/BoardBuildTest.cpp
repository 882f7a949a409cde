// Boards built from records that are restored, damaged or built in code.
#include "board/CellLetter.h"
#include "board/WordFocusBox.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/board/BoardTestEnv.h"

namespace {

// Adds nothing to the shared environment and only names the suite. A test may call Start more than
// once; board then points to the newly built board.
class BoardBuild : public BoardTestEnv {};

TEST_F(BoardBuild, ABoardRestoredCompleteWinsAtEntryWithoutFocusingAWord) {
    Start(LevelFrom(Shipped("1.txt")));
    // A '1' stands for a fixed cell, so a string of them as long as the word restores it as
    // solved.
    for (auto* w : board->Words()) static_cast<ThemedPuzzleNormalWord*>(w)->SetStateInfo(std::string(w->Cells().size(), '1'));
    // The board is full before the entry has run and no letter is ever typed, so the win below can
    // come only from the check at entry.
    EXPECT_TRUE(board->CheckIsFull());
    PastEntry();
    EXPECT_EQ(spy.wins, 1);
    EXPECT_EQ(board->CurWord(), nullptr);
    EXPECT_TRUE(spy.changes.empty());
}

TEST_F(BoardBuild, StoredProgressOfAnyFormAppliesWithoutThrowing) {
    Start(LevelFrom(Shipped("1.txt")));
    auto* mango = Word("MANGO");
    // Four characters for five cells: the typed M is kept, ? and the lower-case a are refused, 1
    // fixes the fourth cell, and the last cell has no character and stays open. Read back, that
    // gives M0010.
    mango->SetStateInfo("M?a1");
    EXPECT_EQ(mango->Cells()[0]->State(), CellState::inputted);
    EXPECT_EQ(mango->Cells()[1]->State(), CellState::normal) << "not a letter the cell can show";
    EXPECT_EQ(mango->Cells()[2]->State(), CellState::normal);
    EXPECT_EQ(mango->Cells()[3]->State(), CellState::filled);
    EXPECT_EQ(mango->StateInfo(), "M0010");
    Word("PLUM")->SetStateInfo(std::string(40, '1'));
    EXPECT_TRUE(Word("PLUM")->IsComplete()) << "a longer string fills the word and stops";
    // The fourth cell was fixed by the 1 above, so the coin string has its 0 there; the three
    // surplus characters are ignored.
    mango->SetCellsState("11111111");
    EXPECT_EQ(mango->CellsState(), "11101") << "a fixed cell takes no coin";
}

TEST_F(BoardBuild, ALetterOutsideTheGridIsLoggedAndItsWordLeftOut) {
    auto record = LevelFrom(Fixture("teacup.json"));
    for (auto& q : record->Questions)
        if (q.Answer == "HOT DOG") q.PosX = 2;  // its last letter falls off the 6-column grid
    Start(record);
    // The record's answer has a space, but the board's word is looked up without it.
    EXPECT_EQ(Word("HOTDOG"), nullptr);
    EXPECT_EQ(board->Words().size(), 8u);
    // Leaving a word out must not leave a gap: Index has to match the position in the list.
    for (size_t i = 0; i < board->Words().size(); ++i) EXPECT_EQ(board->Words()[i]->Index, int(i));
    // This is where the first letter would stand, since PosX 2 means column 1. Letter i = 5 then
    // needs column 1 + 5 = 6, one past the last. The five letters that do fit must not be placed
    // either.
    EXPECT_EQ(Cell(8, 1)->State(), CellState::none) << "no cell of the word is touched";
    auto& messages = crash->Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](auto& m) {
        // Only the start is compared, as the text goes on after levelGroup with a value the test
        // does not fix.
        return m.starts_with("level.ID = 901 | answer = HOTDOG | row = 8 | col = 6 | rowCount = 9 | colCount = 6 | i = 5 | levelGroup = ");
    }));
    EXPECT_FALSE(crash->Exceptions().empty());
    EXPECT_EQ(spy.buildFailures, 0) << "the rest of the board is built and played";
}

TEST_F(BoardBuild, AGridWithoutColumnsBuildsNothingAndTellsTheController) {
    auto record = LevelFrom(Fixture("teacup.json"));
    record->SizeCol = 0;
    Start(record);
    EXPECT_TRUE(board->Words().empty());
    // Looking up a cell on the empty board must give null instead of indexing into nothing.
    EXPECT_EQ(board->GetCellByPos(0, 0), nullptr);
    EXPECT_EQ(spy.buildFailures, 1);
    EXPECT_FALSE(crash->Exceptions().empty());
}

TEST_F(BoardBuild, PlacesOutsideTheirGroupAreClampedIntoTheGroup) {
    auto record = LevelFrom(Shipped("7.txt"));
    for (auto& q : record->Questions) {
        // The group holds two words, so -3 has to end as the first place and 9 as the last. The
        // order SAND, CASTLE is then the same as with valid values, which the moves below prove in
        // both directions.
        if (q.Answer == "SAND") q.WordIndexInVerticalGroup = -3;
        if (q.Answer == "CASTLE") q.WordIndexInVerticalGroup = 9;
    }
    Start(record);
    PastEntry();
    ASSERT_EQ(board->CurWord(), Word("SAND"));
    // One cell of SAND stays open, so the delete below has an open cell to return to and the final
    // D fills the word.
    Type("SAN");
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(0, 2));
    ASSERT_EQ(board->CurWord(), Word("CASTLE"));
    board->InputLetter("");
    EXPECT_EQ(board->CurWord(), Word("SAND")) << "delete on the group word's first cell goes back into the group";
    EXPECT_EQ(board->CurCell(), Cell(3, 8));
    Type("D");
    EXPECT_EQ(board->CurWord(), Word("CASTLE")) << "a full word hops to its group's open word";
}

TEST_F(BoardBuild, VerticalFramesByMode) {
    Start(LevelFrom(Fixture("teacup.json")));
    PastEntry();
    ASSERT_EQ(board->CurWord(), Word("TEA"));
    float cs = board->CellSize();
    // In this mode three letters take three cells plus 30; in the daily mode below, where the line
    // space is 0, they take three cells plus 20.
    EXPECT_NEAR(board->FocusWordFlag()->Content()->SizeDelta().y, (cs + 10) * 3, 0.01);
    auto* mainBoard = board;

    Start(LevelFrom(Fixture("teacup.json")), GameMode::Daily);
    ASSERT_NE(board, mainBoard);
    PastEntry();
    ASSERT_EQ(board->CurWord(), Word("TEA"));
    EXPECT_FLOAT_EQ(board->LineSpace(), 0);
    EXPECT_NEAR(board->FocusWordFlag()->Content()->SizeDelta().y, board->CellSize() * 3 + 20, 0.01);
}

}  // namespace

namespace {

TEST_F(BoardBuild, LettersAreSizedByTheBoardsWidth) {
    Start(LevelFrom(Shipped("7.txt")));  // 9 columns
    // The letter's share of the cell depends on the column count: 0.62 at 9 columns and 0.68 at
    // 10.
    EXPECT_NEAR(Cell(0, 4)->letterText->Size(), board->CellSize() * 0.62f, 0.01);
    Start(LevelFrom(Shipped("40.txt")));  // 10 columns
    EXPECT_NEAR(Cell(0, 0)->letterText->Size(), board->CellSize() * 0.68f, 0.01);
}

TEST_F(BoardBuild, ANewScrollStopsTheRunningOneWithoutItsCallback) {
    Start(LevelFrom(Shipped("7.txt")));
    PastEntry();
    h.RunFor(0.4);
    bool firstDone = false, secondDone = false;
    board->MoveCellCenter(Cell(10, 1), [&] { firstDone = true; });
    // Three steps leave the first scroll partway, so its position can be compared right after the
    // second call, before time moves on.
    h.Step(3);
    float between = board->ScrollContent()->LocalPosition().y;
    board->MoveCellCenter(Cell(0, 8), [&] { secondDone = true; });
    EXPECT_FLOAT_EQ(board->ScrollContent()->LocalPosition().y, between) << "stopped where it stood";
    // Long enough for the second scroll to end; a first scroll still alive would also have called
    // back or pulled the content away from 0.
    h.RunFor(0.5);
    EXPECT_FALSE(firstDone);
    EXPECT_TRUE(secondDone);
    EXPECT_NEAR(board->ScrollContent()->LocalPosition().y, 0, 0.5);
}

}  // namespace

namespace {

// A 10 x 3 board, lower than its viewport.
std::shared_ptr<ThemedPuzzleLevel> ShortLevel() {
    auto level = std::make_shared<ThemedPuzzleLevel>();
    level->ID = 950;
    level->SizeRow = 3;
    level->SizeCol = 10;
    ThemedPuzzleQuestion across;
    across.ID = 1;
    across.Clue = "Shines by day";
    across.Answer = "SUN";
    across.PosX = 1;
    across.PosY = 1;
    // The copy keeps the position, so both words start in the top left cell and share it. Their
    // answers must begin with the same letter.
    ThemedPuzzleQuestion down = across;
    down.ID = 2;
    down.Clue = "Ocean";
    down.Answer = "SEA";
    down.Type = WordType::Vertical;
    down.VerticalWordGroup = 1;
    down.WordIndexInVerticalGroup = 1;
    level->Questions = {across, down};
    return level;
}

TEST_F(BoardBuild, AShortBoardStandsInTheMiddleAndStartsWithoutBlockingTaps) {
    Start(ShortLevel());
    EXPECT_FALSE(controller->IsClickBanned());
    EXPECT_FLOAT_EQ(board->MaxDeltaY(), 0);
    // Three rows of cell size plus 10, and 20 more for the whole grid. The height left over in the
    // viewport is halved and cut to a whole number for the top padding.
    float rows = 3 * (board->CellSize() + 10) + 20;
    EXPECT_EQ(int(board->GridLayout()->Padding().top), int((board->ViewPortHeight() - rows) * 0.5f));
    h.RunFor(0.1);
    EXPECT_EQ(board->CurWord(), Word("SEA")) << "the entry ends after its short delay";
    EXPECT_FALSE(controller->IsClickBanned());
}

TEST_F(BoardBuild, ThePreviousAndNextButtonsWhilePlayingAndInReview) {
    Start(LevelFrom(Shipped("7.txt")));
    PastEntry();
    ASSERT_EQ(board->CurWord(), Word("SAND"));
    board->OnClickChangeWord(true);
    // Next moves by group, not by word: CASTLE is still open in SAND's own group and is passed
    // over.
    EXPECT_EQ(board->CurWord(), Word("BEACH")) << "the next group's first open word";
    EXPECT_EQ(board->CurCell(), Cell(4, 5));
    board->OnClickChangeWord(false);
    EXPECT_EQ(board->CurWord(), Word("SAND"));
    board->OnClickChangeWord(false);
    EXPECT_EQ(board->CurWord(), Word("ROCKPOOL")) << "no lower group: the last across word";

    // Only the flag is set and no word is solved, so the different order below comes from review
    // mode itself.
    controller->gameTempData.isLevelFinish = true;
    board->OnClickChangeWord(true);
    EXPECT_EQ(board->CurWord(), Word("SAND")) << "in review every word takes part, in board order";
    // BALL is the last word of the highest group, so the next step has to leave the vertical
    // words.
    Word("BALL")->SetSelect(true);
    board->OnClickChangeWord(true);
    EXPECT_EQ(board->CurWord(), Word("WAVES")) << "past the highest group: the first across word";
}

}  // namespace
