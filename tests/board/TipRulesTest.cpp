/*
 * Checks the tip that points to another word: the levels it watches, which wrong entries count,
 * and the word it proposes. The tests build the same small board and then change cell states and
 * complete flags step by step, so later expectations in a test depend on the earlier changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/TipRules.h"
#include "tests/board/RuleBoardFixture.h"

using namespace BoardRules;

TEST(TryOtherWordTip, WatchesLevelsOneToThree) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"1", true}, {"3", true}, {"4", false}, {"12", false}, {"", false}, {"abc", false}, {"2x", false},
    };
    // The whole id must be a number from 1 to 3: "2x" isn't accepted for its leading 2.
    for (auto [id, watched] : cases) EXPECT_EQ(TipWatchesLevel(id), watched) << '"' << id << '"';
}

namespace {

// Group 1 stands in columns 1 and 3 (places 1 and 2). Row 0 crosses both of them at filled cells,
// row 2 crosses the second word at an open cell; row 4 crosses nothing.
struct TipBoard : RuleBoardFixture {
    int across0, across2, across4, down1, down3;
    TipBoard() {
        across0 = Word(1, true, 0, 0, "FFFF.");
        across2 = Word(2, true, 2, 0, "....");
        across4 = Word(3, true, 4, 5, "...");
        down3 = Word(11, false, 0, 3, "F?.?", 1, 2);  // listed first, placed second
        down1 = Word(10, false, 0, 1, "F?F", 1, 1);
        // With (2, 1) filled, (2, 3) is the one open cell where across2 meets the group. The last
        // cell of across0 is open too, but it lies in column 4, which the group doesn't touch.
        StateAt(2, 1) = CellState::filled;
    }
};

}  // namespace

TEST(TryOtherWordTip, WrongEntriesCountForTheCurrentWordOrItsGroup) {
    TipBoard b;
    EXPECT_TRUE(IsCurrentWord(b.board, b.across0, b.across0));
    EXPECT_FALSE(IsCurrentWord(b.board, b.across0, b.across2));
    EXPECT_TRUE(IsCurrentWord(b.board, b.down1, b.down3)) << "another word of the group";
    EXPECT_FALSE(IsCurrentWord(b.board, b.down1, b.across2)) << "a horizontal word while a vertical one is current";
    EXPECT_FALSE(IsCurrentWord(b.board, -1, b.down1));
}

TEST(TryOtherWordTip, NextTargetCrossesTheGroupAtAnOpenCell) {
    TipBoard b;
    Rng rng(4);
    EXPECT_EQ(GetNextTarget(b.board, b.down1, rng), b.across2)
        << "row 2 crosses at an open cell though row 0 comes first in board order";

    // Fills the last open crossing, so the choice falls back to the first crossing word that isn't
    // complete.
    b.StateAt(2, 3) = CellState::filled;
    EXPECT_EQ(GetNextTarget(b.board, b.down1, rng), b.across0) << "only filled crossings: the first noted";

    b[b.across0].complete = b[b.across2].complete = true;
    EXPECT_EQ(GetNextTarget(b.board, b.down1, rng), b.across4) << "no crossing word left: the first horizontal one";
    b[b.across4].complete = true;
    EXPECT_EQ(GetNextTarget(b.board, b.down1, rng), b.down3) << "then any other unfinished word";
    b[b.down3].complete = true;
    EXPECT_EQ(GetNextTarget(b.board, b.down1, rng), -1);
}

TEST(TryOtherWordTip, FromAHorizontalWordAnyOtherUnfinishedWord) {
    TipBoard b;
    b[b.across4].complete = true;
    std::set<int> seen;
    // The pick depends on the seed, so forty are tried to reach every candidate; the set shows
    // that the current word and the complete across4 are left out.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Rng rng(seed);
        seen.insert(GetNextTarget(b.board, b.across0, rng));
    }
    EXPECT_EQ(seen, (std::set<int>{b.across2, b.down1, b.down3}));

    RuleBoardFixture alone;
    int only = alone.Word(1, true, 0, 0, "..");
    Rng rng(1);
    EXPECT_EQ(GetNextTarget(alone.board, only, rng), -1);
}
