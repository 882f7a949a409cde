// The board of a shipped level (7, "At the beach") played the way a player does: taps through
// hit-testing, letters through the board's InputLetter.
//
//   ..C.WAVES    groups: 1 = SAND (col 9) + CASTLE (col 3)
//   PEA.....A            2 = BEACH (col 6) + BALL (col 9)
//   ..SUNBURN    ROCK POOL (row 11) is split 4,4
//   PET.....D
//   ..L..BUS.
//   NEEDLE...
//   .....A...
//   .....CRAB
//   .PEACH..A
//   ........L
//   .ROCKPOOL
#include "board/CellLetter.h"
#include "board/CellsScrollRect.h"
#include "board/WordFocusBox.h"
#include "board/WordSpit.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ItemMgr.h"
#include "framework/ObjPoolMgr.h"
#include "tests/board/BoardTestEnv.h"

namespace {

// Every test starts with level 7 built and its entry scroll still running, so most call PastEntry
// before they play. Rows and columns in the tests count from 0, while the columns named beside the
// picture above count from 1: SAND in column 9 is column 8 here. A run of 0.4 s after a focus
// change lets the scroll to the focused cell finish.
class BoardPlay : public BoardTestEnv {
protected:
    void SetUp() override {
        BoardTestEnv::SetUp();
        Start(LevelFrom(Shipped("7.txt")));
    }
    // Makes a real tap and looks at what it hit. When the blocking panel is not there the tap
    // reaches the cell, so a false result can also have changed the selection.
    bool Banned(int row, int col) {
        auto tap = TapCell(row, col);
        return tap.hit.ends_with("BanClickPanel");
    }
    static constexpr const char* kError = "ThemedPuzzle/Cell/bg_error.png";
};

TEST_F(BoardPlay, EntryScrollRefusesTapsThenFocusesTheFirstUnfinishedVerticalWord) {
    // Start leaves the entry running: taps are blocked and no word is selected until PastEntry.
    EXPECT_TRUE(controller->IsClickBanned());
    EXPECT_GT(board->MaxDeltaY(), 0) << "the board is taller than its viewport";
    EXPECT_TRUE(Banned(1, 0));
    EXPECT_EQ(board->CurWord(), nullptr);

    PastEntry();
    EXPECT_FALSE(controller->IsClickBanned());
    EXPECT_EQ(board->CurWord(), Word("SAND"));
    EXPECT_EQ(board->CurCell(), Cell(0, 8));
    // The entry's own selection is reported as one change of type auto_skip, which keeps it apart
    // from the player's taps, reported as player_manual.
    ASSERT_EQ(spy.changes.size(), 1u);
    EXPECT_EQ(spy.changes[0].type, BQReport::ClickType::auto_skip);
    EXPECT_EQ(spy.changes[0].now, Word("SAND"));
    EXPECT_EQ(spy.beginChecks, 1);
    EXPECT_TRUE(controller->IsStartAddGameCostTotalTime);

    // The first redraw after the entry reports the first action, once.
    EXPECT_TRUE(board->IsCanCheckOperate());
    // The entry only arms the check. The tap on another cell below makes the board take it, and
    // the flag is cleared so that it is taken once.
    EXPECT_FALSE(board->IsOperated());
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    EXPECT_TRUE(board->IsOperated());
    EXPECT_FALSE(board->IsCanCheckOperate()) << "taken: no later redraw reports again";
}

TEST_F(BoardPlay, ATapSelectsTheWordOfTheDirectionAndASecondTapOnACrossingSwitches) {
    PastEntry();
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    EXPECT_EQ(board->CurWord(), Word("PEA")) << "the cell has only its across word";
    EXPECT_EQ(board->CurCell(), Cell(1, 0));
    // Row 1, column 2 is the A shared by PEA and CASTLE, the kind of cell where a second tap can
    // change direction.
    ASSERT_TRUE(TapCell(1, 2));
    EXPECT_EQ(board->CurWord(), Word("PEA")) << "a first tap inside the selected word only moves the focus";
    EXPECT_EQ(board->CurCell(), Cell(1, 2));
    ASSERT_TRUE(TapCell(1, 2));
    EXPECT_EQ(board->CurWord(), Word("CASTLE"));
    ASSERT_TRUE(TapCell(1, 2));
    EXPECT_EQ(board->CurWord(), Word("PEA"));
    ASSERT_TRUE(TapCell(1, 0));
    ASSERT_TRUE(TapCell(1, 0));
    EXPECT_EQ(board->CurWord(), Word("PEA")) << "a second tap on a cell of one word keeps it";
    EXPECT_EQ(spy.changes.back().type, BQReport::ClickType::player_manual);
    h.Step(3);
    // Six taps were made, including the ones that changed no word.
    EXPECT_EQ(Played("Game/clickwordcell.wav"), 6) << "every tap clicks";
}

TEST_F(BoardPlay, LettersFillAndMoveTheFocusAndDeleteMovesBack) {
    PastEntry();
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    // The focus steps to the next cell after a letter, so the delete that follows acts on an empty
    // cell: it has to step back and clear the P in one go.
    Type("P");
    EXPECT_EQ(Cell(1, 0)->State(), CellState::inputted);
    EXPECT_EQ(board->CurCell(), Cell(1, 1));
    board->InputLetter("");
    EXPECT_EQ(board->CurCell(), Cell(1, 0)) << "delete on an empty cell clears the previous typed one";
    EXPECT_EQ(Cell(1, 0)->State(), CellState::normal);
    board->InputLetter("");
    EXPECT_EQ(board->CurCell(), Cell(1, 0)) << "delete on the first cell of an across word does nothing";
    // Two letters put the focus on the empty third cell; one delete then clears only the E and
    // leaves the P.
    Type("PE");
    ASSERT_EQ(board->CurCell(), Cell(1, 2));
    board->InputLetter("");
    EXPECT_EQ(board->CurCell(), Cell(1, 1)) << "delete on an empty cell moves back";
    EXPECT_EQ(Cell(1, 1)->State(), CellState::normal);
}

TEST_F(BoardPlay, AWrongWordShowsTheErrorBlocksTapsThenClears) {
    PastEntry();
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    // Two of three letters are right, yet the short word counts as wrong and all its letters are
    // cleared. The eight-letter ROCKPOOL below keeps its right letters with one wrong.
    Type("PEX");
    EXPECT_EQ(Sprite(Cell(1, 1)), kError);
    EXPECT_EQ(Sprite(Cell(1, 2)), kError);
    EXPECT_EQ(board->CurCell(), Cell(1, 0)) << "the focus goes back to the word's first cell";
    EXPECT_NE(Sprite(Cell(1, 0)), kError) << "the focused cell never shows the error";
    EXPECT_EQ(Played("Game/wordWrong.wav"), 1);
    EXPECT_EQ(spy.tipWrongs, 1);
    EXPECT_EQ(board->WrongTimes(), 1);
    // The block lasts as long as the error is shown, so no tap can move the focus while cells wait
    // to be cleared.
    EXPECT_TRUE(Banned(3, 0));

    // The reset comes about half a second after the wrong letter, so 0.6 s is just past it.
    h.RunFor(0.6);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(1, c)->State(), CellState::normal) << c;
    EXPECT_NE(Sprite(Cell(1, 2)), kError);
    EXPECT_FALSE(controller->IsClickBanned());
    EXPECT_FALSE(Banned(3, 0));
}

TEST_F(BoardPlay, PartlyAndNearlyRightKeepTheirRightLetters) {
    PastEntry();
    Word("ROCKPOOL")->SetSelect(true);
    // The split 4,4 makes ROCK and POOL parts that are judged apart. ROCK is right and is fixed at
    // once in columns 1 to 4, SEAL is cleared after the wait. The tip counts this as a wrong
    // answer, the board does not.
    Type("ROCKSEAL");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(Cell(10, c)->State(), CellState::filled) << "the part ROCK is fixed";
    EXPECT_EQ(Played("Game/PartRight.wav"), 0);
    EXPECT_EQ(Played("Game/wordWrong.wav"), 1);
    EXPECT_EQ(board->WrongTimes(), 0) << "a partly right word is not the board's wrong answer";
    EXPECT_EQ(spy.tipWrongs, 1);
    h.RunFor(0.6);
    for (int c = 5; c <= 8; ++c) EXPECT_EQ(Cell(10, c)->State(), CellState::normal) << "SEAL is cleared";

    EXPECT_EQ(board->CurCell(), Cell(10, 5));
    size_t before = h.SoundsPlayed().size();
    // ROCK is already fixed, so these letters fill columns 5 to 8 and give ROCKPOXL. P, O and L
    // are fixed and only the X in column 7 waits for the reset.
    Type("POXL");
    auto sounds = h.SoundsPlayed();
    ASSERT_GE(sounds.size(), before + 2);
    // Order matters here: the sound for the right letters comes before the one for the wrong
    // letter.
    EXPECT_EQ(sounds[sounds.size() - 2], "Game/PartRight.wav");
    EXPECT_EQ(sounds.back(), "Game/wordWrong.wav");
    EXPECT_EQ(Cell(10, 5)->State(), CellState::filled);
    EXPECT_EQ(Cell(10, 8)->State(), CellState::filled);
    EXPECT_EQ(Cell(10, 7)->State(), CellState::inputted) << "the wrong letter stays for half a second";
    EXPECT_EQ(board->WrongTimes(), 1);
    h.RunFor(0.6);
    EXPECT_EQ(Cell(10, 7)->State(), CellState::normal);
}

TEST_F(BoardPlay, ARightWordIsFixedWithItsSoundAndReachesTheCompletion) {
    PastEntry();
    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    Type("PEA");
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(1, c)->State(), CellState::filled);
    EXPECT_TRUE(Word("PEA")->IsComplete());
    EXPECT_EQ(Played("Game/WordRight.wav"), 1);
    // The completion is reported once, with the word typed and with animation; the word hint below
    // reports the same event without animation.
    ASSERT_EQ(spy.completed.size(), 1u);
    EXPECT_EQ(spy.completed[0], Word("PEA"));
    EXPECT_TRUE(spy.completedWithAni[0]);
}

TEST_F(BoardPlay, AVerticalGroupIsAMissUntilFullThenOneCompletion) {
    PastEntry();
    Type("SAND");
    // SAND is right but stays incomplete: a vertical word is judged only when its whole group is
    // full, so no sound may give away the result early.
    EXPECT_FALSE(Word("SAND")->IsComplete());
    EXPECT_TRUE(spy.completed.empty());
    EXPECT_EQ(Played("Game/WordRight.wav") + Played("Game/wordWrong.wav"), 0) << "a miss is silent";
    EXPECT_EQ(board->CurWord(), Word("CASTLE")) << "the focus moves to the group's word with open cells";
    EXPECT_EQ(board->CurCell(), Cell(0, 2));

    Type("CASTLE");
    EXPECT_TRUE(Word("SAND")->IsComplete());
    EXPECT_TRUE(Word("CASTLE")->IsComplete());
    ASSERT_EQ(spy.completed.size(), 1u) << "the whole group completes once";
    // The report names the word whose letter filled the group, although SAND becomes complete at
    // the same moment.
    EXPECT_EQ(spy.completed[0], Word("CASTLE"));
    EXPECT_EQ(Played("Game/WordRight.wav"), 1);
}

TEST_F(BoardPlay, AWrongWordThatCompletesItsGroupIsJudgedTwiceByTheBoardOnceByTheTip) {
    PastEntry();
    Type("SAND");
    // The last letter fills the group and starts the judging of both words. SAND is right and
    // becomes complete, CASTLE does not, so the group reports no completion and the focus stays on
    // the word to mend.
    Type("CASTLX");
    EXPECT_TRUE(Word("SAND")->IsComplete());
    EXPECT_FALSE(Word("CASTLE")->IsComplete());
    // The two counters are meant to differ here: 2 for the board, 1 for the tip and the sound. A
    // change to the group's judging has to keep both numbers.
    EXPECT_EQ(board->WrongTimes(), 2);
    EXPECT_EQ(spy.tipWrongs, 1);
    EXPECT_EQ(Played("Game/wordWrong.wav"), 1);
    EXPECT_EQ(board->CurWord(), Word("CASTLE"));
    EXPECT_TRUE(spy.completed.empty());
}

TEST_F(BoardPlay, TheFramesFollowTheWordWithTheGroupsFramesAndSplitMarks) {
    PastEntry();
    auto* frame = board->FocusWordFlag();
    EXPECT_TRUE(frame->GetGameObject()->ActiveInHierarchy());
    EXPECT_NEAR(frame->GetTransform()->Position().x, Cell(0, 8)->GetTransform()->Position().x, 0.5);
    // The selected word uses the main frame, so a group of two words needs just one extra frame.
    // It is reused rather than removed: the tap on an across word below only hides it.
    ASSERT_EQ(board->FocusWordFlagList().size(), 1u) << "one extra frame for the group's other word";
    auto* extra = board->FocusWordFlagList()[0];
    EXPECT_TRUE(extra->GetGameObject()->ActiveInHierarchy());
    EXPECT_NEAR(extra->GetTransform()->Position().x, Cell(0, 2)->GetTransform()->Position().x, 0.5);

    h.RunFor(0.4);
    ASSERT_TRUE(TapCell(1, 0));
    EXPECT_FALSE(extra->GetGameObject()->ActiveInHierarchy()) << "an across word hides the extra frames";
    EXPECT_NEAR(frame->GetTransform()->Position().y, Cell(1, 0)->OffsetTrans->Position().y, 0.5);

    auto activeMarks = [&] {
        int n = 0;
        // An entry can be empty while its mark is still loading, so it is tested before use; a
        // parked mark is inactive and is not counted.
        for (auto& mark : frame->Marks())
            if (mark && mark->GetGameObject()->ActiveSelf()) ++n;
        return n;
    };
    // A mark still loading when the frame moves on must not land on the next word.
    Word("ROCKPOOL")->SetSelect(true);
    // No step runs between the two selections, so ROCKPOOL's mark is still on its way when PEA,
    // which has no split, takes the frame.
    Word("PEA")->SetSelect(true);
    h.Step(5);
    EXPECT_EQ(activeMarks(), 0);
    Word("ROCKPOOL")->SetSelect(true);
    h.Step(5);
    ASSERT_EQ(activeMarks(), 1);
    auto* mark = frame->Marks()[0].Get();
    // Counted from the centre of the first letter, letter 4 is centred at 3 cells and letter 5 at
    // 4, so the gap between them lies at 3.5.
    EXPECT_NEAR(mark->GetTransform()->LocalPosition().x, board->CellSize() * 3.5f, 0.01) << "between letters 4 and 5";
    // The mark grows with the board: 45 wide at a cell size of 144, and half that at 72.
    EXPECT_NEAR(mark->top->SizeDelta().x, board->CellSize() / 144 * 45, 0.01);
}

TEST_F(BoardPlay, TheFocusedCellScrollsToTheFocusLine) {
    PastEntry();
    h.RunFor(0.4);
    EXPECT_NEAR(board->ScrollContent()->LocalPosition().y, 0, 0.5) << "a cell near the top keeps the content at 0";
    // Row 5 of 11 is far enough from both ends for its cell to reach the middle of the viewport.
    // Near the top or bottom the scroll is held at 0 or MaxDeltaY and the cell stays off the line.
    ASSERT_TRUE(TapCell(5, 0));
    h.RunFor(0.4);
    auto viewport = board->ScrollContent()->GetTransform()->Parent()->GetGameObject()->GetRectTransform()->WorldRect();
    EXPECT_NEAR(Cell(5, 0)->GetTransform()->Position().y, viewport.y + viewport.height / 2, 1);
    Word("ROCKPOOL")->SetSelect(true);
    h.RunFor(0.4);
    EXPECT_NEAR(board->ScrollContent()->LocalPosition().y, board->MaxDeltaY(), 0.5) << "near the bottom: maxDeltaY";
}

TEST_F(BoardPlay, TeardownParksEveryCellAndLogsOneThatIsGone) {
    PastEntry();
    size_t cells = size_t(level->SizeRow * level->SizeCol);
    // One cell is destroyed behind the board's back, and the step lets that take effect. Teardown
    // must log the gap and go on, parking the other 98 of the 99 cells.
    Engine::Object::Destroy(Cell(0, 0)->GetGameObject());
    h.Step();
    controller->Teardown();
    EXPECT_EQ(Framework::ObjPoolMgr::ParkedCount(typeid(ThemedPuzzleCell)), cells - 1);
    auto& messages = crash->Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](auto& m) { return m.starts_with("cellArray = "); }));
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](auto& m) { return m == "i = 0 | j = 0 | cell = null"; }));
    // The count must hold after the view is destroyed, so parked cells may not stay below the view
    // in the hierarchy.
    Engine::Object::Destroy(view);
    h.Step(3);
    EXPECT_EQ(Framework::ObjPoolMgr::ParkedCount(typeid(ThemedPuzzleCell)), cells - 1) << "parked cells outlive the view";
}

TEST_F(BoardPlay, TheGridHoldsExactlyOneBoardRowPerRow) {
    auto* grid = board->GridLayout();
    EXPECT_EQ(grid->GetConstraint(), Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    EXPECT_EQ(grid->ConstraintCount(), level->SizeCol);
    // If a grid line held one cell more or less than a board row, later rows would start at
    // another x and cells would no longer match their row and column.
    for (int r = 1; r < level->SizeRow; ++r)
        EXPECT_NEAR(Cell(r, 0)->GetTransform()->Position().x, Cell(0, 0)->GetTransform()->Position().x, 0.5) << r;
    EXPECT_LT(Cell(0, level->SizeCol - 1)->GetTransform()->Position().y - Cell(0, 0)->GetTransform()->Position().y, 0.5);
}

TEST_F(BoardPlay, ABeeCoinFilledTwiceBeforeItLandsPaysOnce) {
    PastEntry();
    h.RunFor(0.4);
    auto* shared = Cell(1, 2);  // PEA and CASTLE
    shared->SetBeeCoin(true);
    // The start amount is not assumed to be 0; only the difference counts.
    int coins = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    ASSERT_TRUE(TapCell(1, 0));
    Type("PE");
    // This letter completes PEA and fixes the shared cell, which starts the coin's flight.
    board->InputLetter("A");
    EXPECT_EQ(shared->State(), CellState::filled);
    EXPECT_TRUE(shared->BeeCoin()) << "the mark stays until the coin's view exists";
    // The mark is still set at this point, so it can't be what tells a first fill from a second;
    // the payment has to be guarded in another way.
    shared->SetFilled();  // a second word fixes the same cell
    h.RunFor(1.5);
    EXPECT_FALSE(shared->BeeCoin());
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins + 1);
}

TEST_F(BoardPlay, AResetAfterANearlyRightWordLeavesACellFixedMeanwhile) {
    PastEntry();
    Word("ROCKPOOL")->SetSelect(true);
    Type("ROCKPOXL");
    // The X is still there, so its reset is pending and the fill below falls inside the wait.
    ASSERT_EQ(Cell(10, 7)->State(), CellState::inputted);
    Cell(10, 7)->SetFilled();  // a fly letter lands before the reset
    h.RunFor(0.6);
    // The delayed reset has to look at the state again when it runs: clearing by the list made
    // earlier would wipe a letter fixed since then.
    EXPECT_EQ(Cell(10, 7)->State(), CellState::filled);
}

}  // namespace

namespace {

TEST_F(BoardPlay, TheWordHintSweepsFixesAndCompletesWithoutAnimation) {
    PastEntry();
    h.RunFor(0.4);
    bool over = false;
    Word("PEA")->HintComplete([&] { over = true; });
    // At 0.3 s the sweep has passed the first cell but not the third; 0.5 s later it is over and
    // the callback has run.
    h.RunFor(0.3);
    EXPECT_EQ(Cell(1, 0)->State(), CellState::filled) << "the sweep fixes the cells one by one";
    EXPECT_NE(Cell(1, 2)->State(), CellState::filled);
    h.RunFor(0.5);
    EXPECT_TRUE(over);
    EXPECT_TRUE(Word("PEA")->IsComplete());
    ASSERT_EQ(spy.completed.size(), 1u);
    // The hint has already shown its own sweep, so the completion is reported without animation,
    // while the right-word sound still plays once.
    EXPECT_FALSE(spy.completedWithAni[0]);
    h.Step(3);
    EXPECT_EQ(Played("Game/WordRight.wav"), 1);
    auto& messages = crash->Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [](auto& m) {
        return m.starts_with("Callback: answer = PEA | answer.Lenght = 3 | cellList = ");
    }));
}

TEST_F(BoardPlay, CopiesOfACellForFlightsAndThePictureBox) {
    PastEntry();
    h.RunFor(0.4);
    auto* fly = dynamic_cast<ThemedPuzzleCell*>(Cell(1, 0)->Clone(typeid(BoardPlay)));
    ASSERT_TRUE(fly);
    // The copy is filled and holds the answer P although its source is still empty: a clone for a
    // flight doesn't take over the board cell's state.
    EXPECT_EQ(fly->State(), CellState::filled);
    EXPECT_EQ(fly->Answer(), "P");
    EXPECT_EQ(Sprite(fly), "ThemedPuzzle/Cell/bg_focus.png");
    EXPECT_EQ(fly->GetTransform()->ChildCount(), 1u);

    // Unlike the clone, a shadow stays tied to its board cell and follows each change until it is
    // released.
    auto* shadow = Cell(1, 0)->MakeShadow();
    ASSERT_TRUE(shadow);
    ASSERT_TRUE(TapCell(1, 0));
    Type("P");
    EXPECT_EQ(shadow->State(), CellState::inputted) << "a shadow mirrors its board cell";
    EXPECT_EQ(shadow->letterText->text(), "P");
    shadow->ReleaseShadow();
    Type("E");
    // Releasing must also clear the callback on the board cell, or a later update would reach a
    // shadow that is gone.
    EXPECT_FALSE(Cell(1, 0)->updateCallback);
}

}  // namespace

namespace {

TEST_F(BoardPlay, EachOwnerLiftsOnlyItsOwnBlockAndTwoWordsResetsNeverMerge) {
    PastEntry();
    h.RunFor(0.4);
    int sequence = 0;
    // The address of a local serves as the owner's key. A block is lifted only by the same key, so
    // the call with another one leaves it in place.
    controller->BanClick(true, &sequence);
    ASSERT_TRUE(TapCell(1, 0).hit.ends_with("BanClickPanel"));
    controller->BanClick(false, this);  // not its block
    EXPECT_TRUE(controller->IsClickBanned());
    controller->BanClick(false, &sequence);
    EXPECT_FALSE(controller->IsClickBanned());

    ASSERT_TRUE(TapCell(1, 0));
    Type("PEX");
    // The word is selected in code because the first wrong answer still blocks taps. No time
    // passes in between, so the second wrong word starts its wait while the first is pending.
    Word("PET")->SetSelect(true);
    Type("PEX");  // the keyboard is not under the blocking panel
    EXPECT_TRUE(controller->IsClickBanned());
    h.RunFor(0.6);
    // Both rows must be cleared. If the second reset replaced the first, row 1 would keep its
    // letters; if they shared one block, the first to finish would free taps too early or leave
    // them blocked.
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(Cell(1, c)->State(), CellState::normal) << c;
        EXPECT_EQ(Cell(3, c)->State(), CellState::normal) << c;
    }
    EXPECT_FALSE(controller->IsClickBanned());
}

}  // namespace
