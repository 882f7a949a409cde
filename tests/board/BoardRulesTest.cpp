/*
 * Runs the board's rules as plain functions on hand-built values, with no board or scene behind
 * them. Small helpers turn short texts and numbers into cells, questions and words, and tables
 * pair such inputs with the expected result and a reason that is printed on failure. Planning
 * takes two steps: QuestionOrder() gives indices into the questions, and PlanBoard() places the
 * questions in that order, so the order decides which word owns a shared cell. The last test sends
 * the level files under assets/Levels through the same two steps and so depends on those files
 * too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <string>
#include <vector>

#include "board/BoardRules.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/json/Json.h"

using namespace BoardRules;

namespace {

// Cells written as text: an upper-case letter is typed, a lower-case one is fixed (its answer
// letter shows), '.' is open.
std::vector<JudgeCell> Cells(std::string_view answer, std::string_view cells) {
    // Each JudgeCell is state, shown letter, answer letter. A fixed cell takes its shown letter
    // from the answer, not from the text, so "hotCAT" against HOTDOG holds H, O, T fixed and C, A,
    // T typed.
    std::vector<JudgeCell> out;
    for (size_t i = 0; i < cells.size(); ++i) {
        char c = cells[i];
        // Text longer than the answer gets 0 as the answer letter instead of a read past its end.
        char a = i < answer.size() ? answer[i] : 0;
        if (c == '.') out.push_back({CellState::normal, 0, a});
        else if (std::islower(static_cast<unsigned char>(c))) out.push_back({CellState::filled, a, a});
        else out.push_back({CellState::inputted, c, a});
    }
    return out;
}

}  // namespace

TEST(NearMiss, LettersNeededAndPositionCounts) {
    // The pairs sit on both sides of the steps: 4 letters need all 4 while 5 also need 4, and 17
    // need 14 while 18 need all 18 again.
    const std::vector<std::pair<int, int>> needed = {{1, 1},  {4, 4},   {5, 4},   {6, 4},  {7, 5},
                                                     {10, 7}, {17, 14}, {18, 18}, {0, 0},  {25, 25}};
    for (auto [length, letters] : needed) EXPECT_EQ(GetWordRightNumber(length), letters) << length;

    EXPECT_EQ(GetStringCompare("APPLE", "APPLY"), 4);
    EXPECT_EQ(GetStringCompare(" APPLE ", "APPLY"), 4) << "both texts are trimmed";
    // Four positions agree here, yet the result is 0: texts of different length are not compared
    // letter by letter.
    EXPECT_EQ(GetStringCompare("APPLE", "APPL"), 0) << "lengths differ";
    EXPECT_EQ(GetStringCompare("APPLE", "apple"), 0) << "the count is case-sensitive";
}

TEST(Judge, OutcomesAndOverlaps) {
    struct Case {
        const char* answer;
        const char* cells;
        std::vector<int> splits;
        bool groupHasEmpty;
        JudgeOutcome expected;
        const char* why;
    };
    // The outcomes are tried in an order that these rows pin down. HOTDIG has 5 of 6 letters right
    // and needs 4, so it is nearly right although its part HOT is right as well. HOTCAT has only 3
    // right, so the part decides: typed, HOT makes it partly right; already fixed, it adds nothing
    // new and the word is wrong.
    const std::vector<Case> cases = {
        {"TALC", "TALC", {}, false, JudgeOutcome::Right, "all typed right"},
        {"TALC", "taLC", {}, false, JudgeOutcome::Right, "fixed and typed letters together"},
        {"TALC", "TA.C", {}, false, JudgeOutcome::Miss, "an open cell"},
        {"TEA", "TEA", {}, true, JudgeOutcome::Miss, "the group still has an open cell"},
        {"APPLE", "APPLY", {}, false, JudgeOutcome::NearlyRight, "5 letters, one wrong: 4 needed"},
        {"TALC", "TALK", {}, false, JudgeOutcome::Wrong, "4 letters, one wrong: all 4 needed"},
        {"ABCDEFGHIJ", "ABCDEFGXYZ", {}, false, JudgeOutcome::NearlyRight, "10 letters, three wrong: 7 needed"},
        {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNOPQZ", {}, false, JudgeOutcome::Wrong, "18 letters need all 18"},
        {"HOTDOG", "hotCAT", {3}, false, JudgeOutcome::Wrong, "right letters all fixed: nothing new is right"},
        {"HOTDOG", "HOTCAT", {3}, false, JudgeOutcome::PartlyRight, "the part HOT is right, not yet fixed"},
        {"HOTDOG", "HOTDIG", {3}, false, JudgeOutcome::NearlyRight, "nearly right wins over partly right"},
        {"HOTDOG", "HOTCAT", {}, false, JudgeOutcome::Wrong, "without split positions no part counts"},
        {"HOTDOG", "hotCAT", {9}, false, JudgeOutcome::Wrong, "a split beyond the answer is clamped"},
    };
    for (auto& c : cases)
        EXPECT_EQ(Judge(c.answer, Cells(c.answer, c.cells), c.splits, c.groupHasEmpty), c.expected) << c.why;

    // Letter case: the judge ignores it; the near-miss count does not.
    std::vector<JudgeCell> lower = {{CellState::inputted, 't', 'T'}, {CellState::inputted, 'a', 'A'},
                                    {CellState::inputted, 'l', 'L'}, {CellState::inputted, 'c', 'C'}};
    // These cells are written out by hand because Cells() would read a lower-case letter as a
    // fixed cell.
    EXPECT_EQ(Judge("TALC", lower, {}, false), JudgeOutcome::Right);
}

TEST(Judge, PartsAndTheirPositions) {
    EXPECT_EQ(GetSplitWords("ICECREAM", {3}), (std::vector<std::string>{"ICE", "CREAM"}));
    // No split positions give no parts at all, not the whole word as a single part.
    EXPECT_EQ(GetSplitWords("ICECREAM", {}), std::vector<std::string>{});
    // 20 lies beyond the 8 letters, so the last part comes out empty instead of failing.
    EXPECT_EQ(GetSplitWords("ICECREAM", {3, 20}), (std::vector<std::string>{"ICE", "CREAM", ""}));
    // The example of the rules: ICEBRAND fixes ICE and clears BRAND.
    auto cells = Cells("ICECREAM", "ICEBRAND");
    auto right = SplitRightPositions("ICECREAM", "ICEBRAND", cells, {3});
    // ICEBRAND also has the right R at index 4, but the part CREAM is not right as a whole, so
    // that position stays false. A part counts completely or not at all.
    EXPECT_EQ(right, (std::vector<bool>{true, true, true, false, false, false, false, false}));
    EXPECT_EQ(Judge("ICECREAM", cells, {3}, false), JudgeOutcome::PartlyRight);
}

namespace {
// x is the column and y the row, both counted from 1, while the plan's cell indices count from 0.
// Group 0 means that the word belongs to no group.
PlanQuestion Q(int id, int type, std::string answer, int x, int y, int group = 0, int place = 0) {
    return {id, type, std::move(answer), x, y, group, place};
}
}  // namespace

TEST(GridPlan, OrderCrossingsNumbersAndGroups) {
    // A Vertical word before a HorizontalColored one: the Vertical's letter wins the shared cell.
    std::vector<PlanQuestion> qs = {
        Q(5, 4, "BAT", 1, 1),          // coloured horizontal across row 1
        Q(3, 2, "cow", 1, 1, 1, 2),    // vertical from the same corner, place 2 of group 1
        Q(2, 1, "", 1, 3),             // empty answer: no word, no index
        Q(4, 2, "OX", 3, 1, 1, 1),     // place 1 of group 1, starts under the T
        Q(1, 1, "ice cream", 1, 4),    // blanks take no cell; runs off the 3-column grid
    };
    auto order = QuestionOrder(qs, GameMode::Main);
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3, 0})) << "by Type, then ID";
    // With 4 rows of 3 columns, a cell's index is row * 3 + column. COW runs down through 0, 3 and
    // 6, OX through 2 and 5, and BAT lies on 0, 1 and 2.
    auto plan = PlanBoard(qs, order, 4, 3);

    ASSERT_EQ(plan.words.size(), 3u) << "the empty answer and the word outside the grid are left out";
    EXPECT_EQ(plan.words[0].answer, "COW");
    EXPECT_EQ(plan.words[1].answer, "OX");
    EXPECT_EQ(plan.words[2].answer, "BAT");
    EXPECT_EQ(plan.letters[0], 'C') << "the first word in board order keeps the shared cell";
    // OX is placed before BAT, so its O keeps the cell where BAT has its T.
    EXPECT_EQ(plan.letters[2], 'O');
    // Cells are listed when a word first reaches them: COW adds 0, 3, 6, OX adds 2, 5, and BAT is
    // left with only 1 to add.
    EXPECT_EQ(plan.allCells, (std::vector<int>{0, 3, 6, 2, 5, 1}));
    ASSERT_EQ(plan.outside.size(), 1u);
    EXPECT_EQ(plan.outside[0].answer, "ICECREAM");
    // ICECREAM starts at column 0 of the last row and has 3 columns to use, so letter 3 at column
    // 3 is the first that does not fit. Index 9, tested below, is the cell where the word would
    // have started.
    EXPECT_EQ(plan.outside[0].col, 3);
    EXPECT_EQ(plan.outside[0].i, 3);
    EXPECT_EQ(plan.letters[9], 0) << "no cell of the word outside is touched";

    // Row 1: cell 0 starts BAT (and COW, place 2: no number of its own), cell 2 starts OX (place 1).
    EXPECT_EQ(plan.numbers[0], 1);
    EXPECT_EQ(plan.numbers[2], 2);
    EXPECT_EQ(plan.tags[2], "1a");
    EXPECT_EQ(plan.tags[0], "1d") << "a vertical word starting at a numbered cell gets the tag";
    EXPECT_EQ(plan.tags[1], "2d");
    // The values are indices into plan.words, not into the questions: OX is word 1 at place 1, COW
    // is word 0 at place 2.
    EXPECT_EQ(plan.groups.at(1), (std::vector<int>{1, 0})) << "the group in place order";
}

TEST(GridPlan, DailyOrderAndEmptyGrids) {
    std::vector<PlanQuestion> qs = {Q(1, 2, "A", 1, 1), Q(4, 4, "B", 1, 1), Q(2, 5, "C", 1, 1), Q(3, 1, "D", 1, 1)};
    // Types 1 and 4 lie across and come first by ID, 3 then 4; types 2 and 5 follow with IDs 1 and
    // 2. Ordering by Type, as Main does, would put question 0 before question 1.
    EXPECT_EQ(QuestionOrder(qs, GameMode::Daily), (std::vector<int>{3, 1, 0, 2})) << "horizontals first, then ID";
    // GameMode::None keeps the order in which the questions were given.
    EXPECT_EQ(QuestionOrder(qs, GameMode::None), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(PlanBoard(qs, {0, 1, 2, 3}, 3, 0).words.empty()) << "no columns: nothing is built";
    EXPECT_TRUE(PlanBoard({Q(1, 1, "", 1, 1)}, {0}, 2, 2).words.empty());
}

TEST(Layout, ArithmeticOfTheBoard) {
    LayoutInput tall{1000, 1000, 0, 0, 0, 10, 10, 10, true};
    auto t = ComputeLayout(tall);
    EXPECT_FLOAT_EQ(t.cellSize, 100);
    // Both content heights in this test fit 110 for a row plus 20: ten rows give 1120 and five
    // give 570. The view is 1000 high, so the tall board can scroll by 1120 - 1000 = 120.
    EXPECT_FLOAT_EQ(t.contentHeight, 1120);
    EXPECT_FLOAT_EQ(t.maxDeltaY, 120);
    EXPECT_EQ(t.topInset, 0);
    EXPECT_NEAR(t.effectScale, 0.874, 0.001);
    EXPECT_EQ(RowCountInView(1000, t.cellSize, 10), 9);

    LayoutInput shortBoard = tall;
    shortBoard.rows = 5;
    auto s = ComputeLayout(shortBoard);
    EXPECT_FLOAT_EQ(s.firstContentHeight, 570);
    // A board lower than the view is centred: (1000 - 570) / 2 = 215. The inset counts towards the
    // content height, 570 + 215 = 785, which still fits, so nothing scrolls.
    EXPECT_EQ(s.topInset, 215);
    EXPECT_FLOAT_EQ(s.gridTop, 215);
    EXPECT_FLOAT_EQ(s.contentHeight, 785);
    EXPECT_FLOAT_EQ(s.maxDeltaY, 0);

    // The focus line: near the top the content stays at 0, near the bottom at maxDeltaY.
    EXPECT_FLOAT_EQ(CellCenterTarget(-55, 0, 500, 120), 0);
    EXPECT_FLOAT_EQ(CellCenterTarget(-1065, 0, 500, 120), 120);
    // Cell positions grow downwards as negative numbers. Here 555 - 500 = 55 lies between 0 and
    // 120 and is used as it is; the two calls above give -445 and 565, which are clamped.
    EXPECT_FLOAT_EQ(CellCenterTarget(-555, 0, 500, 120), 55);

    // The extra 300 is added to the content, 1120 + 300 = 1420, and raises the scroll range to
    // 1420 - 1000 = 420. The target is the middle of what remains of the view, (1000 - 300) / 2 =
    // 350, or 500 with nothing taken away.
    auto d = ChangeScrollRectData(1120, 1000, 300);
    EXPECT_FLOAT_EQ(d.contentHeight, 1420);
    EXPECT_FLOAT_EQ(d.targetPosY, 350);
    EXPECT_FLOAT_EQ(d.maxDeltaY, 420);
    EXPECT_FLOAT_EQ(ChangeScrollRectData(1120, 1000, 0).targetPosY, 500);
}

TEST(CellLook, FromStateFlagsModeAndGroup) {
    using F = uint16_t;
    // Two flags joined with | become an int, and the braces of the table accept an int for a
    // 16-bit field only when it is a constant that fits. The flags must therefore stay const with
    // constant values.
    const F normal = CellFlags::Flag_Normal, focus = CellFlags::Flag_Focus, wrong = CellFlags::Flag_Wrong,
            hint = CellFlags::Flag_HintSel;
    struct Case {
        CellState state;
        F flags;
        GameMode mode;
        int group;
        bool colored, showAnswer;
        CellBg bg;
        char letter;
        LetterTint tint;
        const char* why;
    };
    // For the background the hint mark beats focus, focus beats the error, and the error beats the
    // group colour. The letter is chosen apart from that: a wrong cell still shows the typed X. A
    // blank cell keeps its background and shows no letter even when answers are shown.
    const std::vector<Case> cases = {
        {CellState::normal, normal, GameMode::Main, 0, false, false, CellBg::Normal, 0, LetterTint::None, "open"},
        {CellState::normal, normal, GameMode::Main, 0, false, true, CellBg::Normal, 'T', LetterTint::ShowAnswer, "answers shown"},
        {CellState::filled, normal, GameMode::Main, 0, false, false, CellBg::Normal, 'T', LetterTint::Filled, "fixed"},
        {CellState::inputted, normal, GameMode::Main, 0, false, false, CellBg::Normal, 'X', LetterTint::Input, "typed"},
        {CellState::normal, normal, GameMode::Main, 3, false, false, CellBg::Group3, 0, LetterTint::None, "group 3"},
        {CellState::normal, normal, GameMode::Main, 7, false, false, CellBg::Normal, 0, LetterTint::None, "group 7"},
        {CellState::normal, normal, GameMode::Daily, 3, true, false, CellBg::VerticalWord, 0, LetterTint::None, "daily colour"},
        {CellState::inputted, normal | wrong, GameMode::Main, 2, false, false, CellBg::Error, 'X', LetterTint::Input, "wrong"},
        {CellState::inputted, normal | wrong | focus, GameMode::Main, 0, false, false, CellBg::Focus, 'X', LetterTint::Input,
         "a focused cell never shows the error"},
        {CellState::filled, normal | wrong | hint | focus, GameMode::Main, 0, false, false, CellBg::HintSelect, 'T',
         LetterTint::HintSel, "hint mark first"},
        {CellState::none, CellFlags::Flag_Disable, GameMode::Main, 0, false, true, CellBg::Keep, 0, LetterTint::None, "blank"},
    };
    for (auto& c : cases) {
        // T is the answer letter and X the typed one, so the letter in the result tells which of
        // them was used.
        auto look = ComputeCellLook({c.state, c.flags, c.mode, c.group, c.colored, c.showAnswer, 'T', 'X'});
        EXPECT_EQ(look.bg, c.bg) << c.why;
        EXPECT_EQ(look.letter, c.letter) << c.why;
        EXPECT_EQ(look.tint, c.tint) << c.why;
    }
}

TEST(ProgressStrings, BothWays) {
    // Filled is written as 1, open as 0 and typed as its letter. The locked cell adds no
    // character, so four cells give three.
    EXPECT_EQ(StateInfoOf({{CellState::filled}, {CellState::normal}, {CellState::inputted, 'Q'}, {CellState::locked}}),
              "10Q");
    const std::vector<CellState> four(4, CellState::normal);
    auto steps = ParseStateInfo("1A0", four);
    ASSERT_EQ(steps.size(), 3u) << "a shorter string changes only the first cells";
    EXPECT_EQ(steps[0].step, StateStep::Fill);
    EXPECT_EQ(steps[1].step, StateStep::Input);
    EXPECT_EQ(steps[1].letter, 'A');
    EXPECT_EQ(steps[2].step, StateStep::Reset);
    EXPECT_EQ(ParseStateInfo("1111111", four).size(), 4u) << "a longer string stops at the last cell";
    // Only a capital letter may come back as typed. Other characters reset their cell, which
    // leaves it open instead of holding something that cannot be drawn.
    for (const char* bad : {"a", "?", "\x01", "2"}) {
        auto s = ParseStateInfo(bad, four);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].step, StateStep::Reset) << "no undrawable typed letter from \"" << bad << "\"";
    }
    // One step, not two: the second character does not move on past the blank cell, so characters
    // stay tied to cells by position.
    EXPECT_EQ(ParseStateInfo("11", {CellState::normal, CellState::none, CellState::normal}).size(), 1u);
    // The second cell is already filled, so its stored 1 gives no coin.
    EXPECT_EQ(ParseCellsState("1101", {CellState::normal, CellState::filled, CellState::normal, CellState::normal}),
              (std::vector<bool>{true, false, false, true}));
}

namespace {
// H1, H2, then group 1 (V1a place 1, V1b place 2) and group 2 (V2a, V2b), in board order.
std::vector<NavWord> Board() {
    // The tests below refer to words by index: 0 and 1 are the horizontal words, 2 and 3 are group
    // 1, 4 and 5 are group 2. Places count from 1 within a group.
    NavWord h{true, false, 0, 0, false, true, true, false};
    NavWord v{false, true, 1, 1, false, true, true, false};
    std::vector<NavWord> words = {h, h, v, v, v, v};
    words[3].place = 2;
    words[4].group = words[5].group = 2;
    words[5].place = 2;
    return words;
}
// The four flags describe one state and have to change together, since the choices read these
// flags and have no cells to look at.
void Complete(NavWord& w) { w.complete = w.allFilled = true, w.hasEmpty = w.hasOpen = false; }
}  // namespace

TEST(FocusChoices, WhilePlaying) {
    auto words = Board();
    // The words are completed step by step in the same list, so each choice below builds on the
    // ones before it: first the rest of the group, then the next group, then the horizontal words.
    Complete(words[2]);
    auto c = FocusOneNotFilledWord(words, 2);
    EXPECT_EQ(c.word, 3) << "V1a done while V1b has empty cells: V1b";
    EXPECT_TRUE(c.event);

    Complete(words[3]);
    EXPECT_EQ(FocusOneNotFilledWord(words, 3).word, 4) << "group 1 done: the first open word of group 2";

    Complete(words[4]);
    Complete(words[5]);
    c = FocusOneNotFilledWord(words, 5);
    EXPECT_EQ(c.kind, NavChoice::Kind::OneNotFilledHorizontal) << "no later group: a horizontal word, no event";
    EXPECT_FALSE(c.event);

    c = FocusOneNotFilledWord(Board(), 0);
    EXPECT_EQ(c.kind, NavChoice::Kind::Select);
    EXPECT_EQ(c.word, -1) << "an unfinished current word: nothing chosen, the event still raised";
    EXPECT_TRUE(c.event);

    // The third argument is true for next and false for previous, the fourth is true in review.
    EXPECT_EQ(OnClickChangeWord(Board(), 2, false, false).kind, NavChoice::Kind::LastHorizontal)
        << "previous on group 1: no lower group";
    auto onlyOne = Board();
    for (int i : {1, 2, 3, 4, 5}) Complete(onlyOne[size_t(i)]);
    EXPECT_EQ(OnClickChangeWord(onlyOne, 0, true, false).word, 0) << "next on the only open word selects it again";
    auto grouped = Board();
    Complete(grouped[4]);
    EXPECT_EQ(OnClickChangeWord(grouped, 1, true, false).word, 2) << "next from H2 lands in group 1 at its first open word";
    // From word 3 in group 1 the choice moves to group 2. Word 4 is complete there, so it is word
    // 5.
    EXPECT_EQ(OnClickChangeWord(grouped, 3, true, false).word, 5) << "next group's first open word, in place order";
}

TEST(FocusChoices, InReviewAndOutOfRangePlaces) {
    auto words = Board();
    // With everything complete there is no open word to look for, so in review the choice goes by
    // position alone.
    for (auto& w : words) Complete(w);
    EXPECT_EQ(OnClickChangeWord(words, 5, true, true).kind, NavChoice::Kind::FirstHorizontal)
        << "next on the highest group goes to the first horizontal word";
    EXPECT_EQ(OnClickChangeWord(words, 1, true, true).word, 2) << "outside a group: the next word";
    EXPECT_EQ(OnClickChangeWord(words, 0, false, true).word, 5) << "previous on the first wraps to the last";
    EXPECT_EQ(OnClickChangeWord(words, 4, false, true).word, 2) << "previous group's first word";

    // A place outside 1..n is clamped into the group's list instead of read beyond it.
    auto odd = Board();
    // Group 1 has two words, so place 9 is read as the last one. The search then finds word 2, the
    // other word of the group, and the place of -4 set below is handled in the same way.
    odd[3].place = 9;
    Complete(odd[3]);
    EXPECT_EQ(FocusOneNotFilledWord(odd, 3).word, 2);
    odd[2].place = -4;
    EXPECT_EQ(PreviousGroupWordToDelete(odd, 3), 2);
    EXPECT_EQ(NextGroupWordWithEmptyCells(odd, 3), 2);
}

TEST(GridPlan, EveryShippedLevelPlansWithCrossingsThatAgree) {
    int levels = 0;
    for (auto& entry : std::filesystem::directory_iterator(CLUEWAY_SOURCE_DIR "/assets/Levels")) {
        if (entry.path().extension() != ".txt") continue;  // the folder's README
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        auto level = Engine::Json::parse(text.str()).get<ThemedPuzzleLevel>();
        std::vector<PlanQuestion> qs;
        for (auto& q : level.Questions)
            qs.push_back({q.ID, int(q.Type), q.Answer, q.PosX, q.PosY, q.VerticalWordGroup, q.WordIndexInVerticalGroup});
        auto plan = PlanBoard(qs, QuestionOrder(qs, GameMode::Main), level.SizeRow, level.SizeCol);
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(plan.outside.empty());
        // Equal counts also show that no shipped question has an empty answer, because such a
        // question would be left out of the plan.
        EXPECT_EQ(plan.words.size(), level.Questions.size());
        // A shared cell keeps the letter of the first word placed on it. If a later word crosses
        // with a different letter, its own answer disagrees with the plan here.
        for (auto& word : plan.words)
            for (size_t i = 0; i < word.cells.size(); ++i)
                EXPECT_EQ(plan.letters[size_t(word.cells[i])], word.answer[i]) << word.answer;
        // The highest number equals the count of numbered cells when numbering runs 1, 2, 3
        // without gaps or repeats. The test for an empty list comes first because max_element
        // would return end(), which must not be read.
        EXPECT_EQ(plan.numbers.empty() ? 0 : *std::max_element(plan.numbers.begin(), plan.numbers.end()),
                  int(std::count_if(plan.numbers.begin(), plan.numbers.end(), [](int n) { return n > 0; })));
        ++levels;
    }
    // A folder without level files would otherwise pass with nothing checked.
    EXPECT_GT(levels, 0);
}
