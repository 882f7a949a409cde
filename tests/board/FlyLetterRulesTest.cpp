/*
 * Checks which open cells receive letters when words are completed or a reward is given, and which
 * cells the letters fly from. Boards are laid out in RuleBoardFixture from text patterns: '.' is
 * an open cell, 'F' a filled one and '?' a square that an earlier word already laid. The rules
 * return cell indexes, which Squares turns into rows and columns for comparison. Random choices
 * take a seeded Rng, so a failing draw can be repeated; where the draw is free, the tests check
 * limits that must hold for every seed instead of exact cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/FlyLetterRules.h"
#include "tests/board/RuleBoardFixture.h"

using namespace BoardRules;

namespace {

// Keeps the order of the indexes, so comparing the result checks the order of the cells as well.
std::vector<std::pair<int, int>> Squares(const RuleBoardFixture& f, const std::vector<int>& cells) {
    std::vector<std::pair<int, int>> out;
    for (int c : cells) out.push_back({f.board.cells[size_t(c)].row, f.board.cells[size_t(c)].col});
    return out;
}

// Every word keeps at least one of its open cells, and no cell is taken twice.
void ExpectEveryWordKeepsAnOpenCell(const RuleBoardFixture& f, const std::vector<int>& taken, int n) {
    // Fewer than n is allowed, since the choice may have to stop early to protect a word.
    EXPECT_LE(int(taken.size()), n);
    EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), taken.size()) << "a cell taken twice";
    for (int w = 0; w < int(f.board.words.size()); ++w) {
        // The board itself is not changed by the choice, so these are the open cells from before
        // it; the ones in taken are subtracted below. A word that had none to begin with is
        // exempt.
        auto open = f.board.OpenCells(w);
        auto left = std::count_if(open.begin(), open.end(),
                                  [&](int c) { return std::find(taken.begin(), taken.end(), c) == taken.end(); });
        if (!open.empty()) {
            EXPECT_GE(left, 1) << "word " << f.board.words[size_t(w)].id << " lost its last open cell";
        }
    }
}

}  // namespace

TEST(FlyLetterCount, MainSumsTheTableAndDailyDrawsOneOrTwoAWord) {
    RuleBoardFixture f;
    int a = f.Word(1, true, 0, 0, "FFFF");
    int b = f.Word(2, false, 2, 0, "FFFFFF");
    int bad = f.Word(3, true, 9, 0, "FF");
    // Gives 4 for the first word, 106 for the second because it is vertical, and -4 for the third,
    // which must not lower the sum of 110.
    auto table = [](const RuleWord& w) { return w.id == 3 ? -4 : w.length + (w.horizontal ? 0 : 100); };
    EXPECT_EQ(GetNeedFlyCountMain(f.board, {a, b, bad}, table), 4 + 106) << "a negative row adds nothing";
    EXPECT_EQ(GetNeedFlyCountMain(f.board, {}, table), 0);

    // Three words at one or two letters each give 3 to 6. The set gathers the totals over 64 seeds
    // to show that both limits are really reached.
    std::set<int> seen;
    for (uint32_t seed = 0; seed < 64; ++seed) {
        Rng rng(seed);
        int n = GetNeedFlyCountDaily(3, rng);
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
        seen.insert(n);
    }
    EXPECT_TRUE(seen.count(3) && seen.count(6)) << "both ends are drawn";
}

TEST(FlyLetterTargets, MainKeepsBackBanLettersAndCrossingCells) {
    RuleBoardFixture f;
    f.Word(1, true, 0, 0, "....");                // (0,1) crosses the vertical word below
    f.Word(9, false, 0, 1, "?..");                // its own cells (1,1), (2,1)
    f.Word(2, true, 4, 0, ".F..", 0, 0, 3);       // 3 open cells, keeps back 3: none
    f.Word(3, true, 6, 0, "F...", 0, 0, 2);       // 3 open cells, keeps back 2: all
    int done = f.Word(4, true, 8, 0, "....");
    f[done].complete = true;

    // A word gives all its open cells or none: it must have more open cells than it keeps back, so
    // 3 against 3 gives nothing and 3 against 2 gives all three. The crossing cell (0,1) is left
    // out though both its words qualify, and the complete word in row 8 gives nothing although its
    // cells are open.
    std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 2}, {0, 3}, {1, 1}, {2, 1}, {6, 1}, {6, 2}, {6, 3}};
    EXPECT_EQ(Squares(f, GetCanHintCells(f.board)), expected);

    Rng rng(7);
    EXPECT_EQ(Squares(f, GetHintCellsMain(f.board, 20, rng)), expected) << "more asked than there are: all, in order";
    auto two = GetHintCellsMain(f.board, 2, rng);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
}

TEST(FlyLetterTargets, DailyNeverTakesAWordsLastOpenCell) {
    RuleBoardFixture f;
    f.Word(1, true, 0, 0, ".....");
    f.Word(2, true, 2, 0, ".F...");
    f.Word(3, false, 0, 0, "?.?");
    f.Word(4, false, 0, 3, "?.?.");
    int single = f.Word(5, true, 6, 5, ".F");
    // This is (6,5), the word's only open cell; taking it would leave the word with none.
    int singleCell = f.board.OpenCells(single).front();
    for (int n = 1; n <= 9; ++n) {
        for (uint32_t seed = 0; seed < 40; ++seed) {
            Rng rng(seed);
            auto taken = HandleCanFlyCellListDaily(f.board, CanFlyMap(f.board, true), CanFlyMap(f.board, false), n, rng);
            ExpectEveryWordKeepsAnOpenCell(f, taken, n);
            EXPECT_EQ(std::count(taken.begin(), taken.end(), singleCell), 0) << "a one-cell word never receives";
        }
    }
}

TEST(FlyLetterTargets, DailyLeavesACellWhoseCrossingWordIsDownToOne) {
    // Both ends of the row cross words down to their crossing cell: only the middle can be taken,
    // and the choice ends although letters are still asked for.
    RuleBoardFixture f;
    f.Word(1, true, 0, 0, "...");
    f.Word(2, false, 0, 0, "?FF");
    f.Word(3, false, 0, 2, "?FF");
    // Taking (0,0) or (0,2) would use up the last open cell of the word running down from it, so
    // every seed must end with the same single cell out of the three asked for.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Rng rng(seed);
        auto taken = HandleCanFlyCellListDaily(f.board, CanFlyMap(f.board, true), CanFlyMap(f.board, false), 3, rng);
        EXPECT_EQ(Squares(f, taken), (std::vector<std::pair<int, int>>{{0, 1}})) << "seed " << seed;
    }
    EXPECT_TRUE(CheckCellListIsContainsOneCell(f.board, f.board.OpenCells(0), f.at.at({0, 1})));
    // An index of -1 stands for no cell and is not found in the list.
    EXPECT_FALSE(CheckCellListIsContainsOneCell(f.board, f.board.OpenCells(0), -1));
}

TEST(FlyLetterFlight, PlanSortsTheWordsAndPairsEachTargetWithASource) {
    RuleBoardFixture f;
    int late = f.Word(8, true, 0, 0, "FFFFF");
    int early = f.Word(2, true, 2, 0, "FF");
    f.Word(5, true, 4, 0, "F.F..");  // the only open cells: three targets
    f[late].complete = f[early].complete = true;
    // Five letters a word gives a count of 10 for two words, but only three cells are open, so the
    // targets, not the count, limit the flight.
    auto count = [](const RuleWord&) { return 5; };

    Rng rng(3);
    auto flight = PlanLetterFlight(f.board, {late, early}, GameMode::Main, count, rng);
    EXPECT_EQ(flight.words, (std::vector<int>{early, late})) << "sorted by question ID";
    EXPECT_EQ(flight.count, 10);
    EXPECT_EQ(Squares(f, flight.targets), (std::vector<std::pair<int, int>>{{4, 1}, {4, 3}, {4, 4}}));
    ASSERT_EQ(flight.sources.size(), 3u);
    EXPECT_EQ(std::set<int>(flight.sources.begin(), flight.sources.end()).size(), 3u) << "drawn without repetition";

    // More targets than source cells: the sources repeat in order.
    flight = PlanLetterFlight(f.board, {early}, GameMode::Main, count, rng);
    // Planning leaves the board as it was, so the same three cells are open again. The word has
    // just two cells to send from, and the third target goes back to the first.
    const auto& from = f.board.words[size_t(early)].cells;
    EXPECT_EQ(flight.sources, (std::vector<int>{from[0], from[1], from[0]}));

    // Nothing flies: no words, a count of 0, another mode.
    EXPECT_TRUE(PlanLetterFlight(f.board, {}, GameMode::Main, count, rng).targets.empty());
    EXPECT_TRUE(PlanLetterFlight(f.board, {late}, GameMode::Main, [](const RuleWord&) { return 0; }, rng).targets.empty());
    EXPECT_TRUE(PlanLetterFlight(f.board, {late}, GameMode::None, count, rng).targets.empty());
}

TEST(RewardLetters, FocusedCellThenCurrentWordThenHorizontalWords) {
    RuleBoardFixture f;
    int across = f.Word(1, true, 0, 0, "....");
    int down = f.Word(2, false, 0, 1, "?...");
    f.Word(3, true, 3, 0, "F..");  // crosses down at (3,1)
    f.Word(4, false, 5, 6, "...");  // a vertical word alone: never taken in the last step

    struct Case {
        int curCell, curWord, n;
        std::vector<std::pair<int, int>> cells;  // empty: checked by count only
        size_t count;
        const char* why;
    };
    // The map gives the cell index for a row and column, and at() throws if no word covers that
    // square.
    int focus = f.at.at({0, 1});
    // The 6 in the last case is four cells in row 0 plus (3,1) and (3,2). The cells (1,1) and
    // (2,1) belong only to the vertical word and do not count, nor does word 4.
    const std::vector<Case> cases = {
        {focus, down, 1, {{0, 1}}, 1, "one letter: only the focused cell"},
        {focus, down, 4, {}, 4, "the focused cell, then the rest of the current word"},
        {-1, -1, 30, {}, 6, "no focus, no word: the horizontal words' open cells only"},
    };
    for (auto& c : cases) {
        Rng rng(11);
        auto r = GetUnFilledCells(f.board, c.curCell, c.curWord, c.n, rng);
        EXPECT_EQ(r.cells.size(), c.count) << c.why;
        if (!c.cells.empty()) {
            EXPECT_EQ(Squares(f, r.cells), c.cells) << c.why;
        }
        EXPECT_EQ(std::set<int>(r.cells.begin(), r.cells.end()).size(), r.cells.size()) << c.why;
    }

    Rng rng(5);
    auto r = GetUnFilledCells(f.board, focus, down, 4, rng);
    EXPECT_EQ(r.cells.front(), focus);
    for (int c : r.cells) EXPECT_EQ(f.board.cells[size_t(c)].vWord, down);
    // These are word indexes, not ids: 2 is the word with id 3, reached through the shared cell
    // (3,1).
    EXPECT_EQ(r.words, (std::vector<int>{across, down, 2})) << "every word of a taken cell is stored";

    r = GetUnFilledCells(f.board, -1, -1, 30, rng);
    for (int c : r.cells) EXPECT_GE(f.board.cells[size_t(c)].hWord, 0);

    // Changes the board for the rest of the test, so it has to come after the checks that need
    // (0,1) open. With no current word either, the choice falls through to the horizontal words.
    f.StateAt(0, 1) = CellState::filled;
    r = GetUnFilledCells(f.board, focus, -1, 1, rng);
    ASSERT_EQ(r.cells.size(), 1u);
    EXPECT_NE(r.cells[0], focus) << "a filled focused cell is not taken";
}

TEST(FlyLetterTargets, IsCanFlyWeighsBothWordsOfACell) {
    RuleBoardFixture f;
    // The open cells must outnumber banLetter, so 3 against 2 passes and 2 against 2 does not. The
    // cell (0,2) lies in both words and fails through the vertical one alone.
    int h = f.Word(1, true, 0, 0, "...", 0, 0, 2);  // 3 open, keeps 2: may
    f.Word(2, false, 0, 2, "?.", 0, 0, 2);          // 2 open, keeps 2: may not
    f.Word(3, true, 4, 0, "F.");
    EXPECT_TRUE(IsCanFly(f.board, f.at.at({0, 0})));
    EXPECT_FALSE(IsCanFly(f.board, f.at.at({0, 2}))) << "the crossing word keeps its cells";
    EXPECT_FALSE(IsCanFly(f.board, f.at.at({4, 0}))) << "filled";
    // The same cell passed above with 2 kept back; 3 open against 3 kept back no longer does.
    f[h].banLetter = 3;
    EXPECT_FALSE(IsCanFly(f.board, f.at.at({0, 0})));
}
