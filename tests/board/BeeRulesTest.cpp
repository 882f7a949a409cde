/*
 * Checks the bee and coin rules on small boards built by a fixture, without any view. The tests
 * follow a bee use in order: how many bees fly and are paid for, which words they go to, the plan
 * that joins both, and the path of one bee inside its word. The last test covers the cells of coin
 * words. Fixture words are written as state strings, one character a cell, with the row before the
 * column. Random choices are checked by their properties over several seeds, not by one fixed
 * result.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/BeeRules.h"
#include "tests/board/RuleBoardFixture.h"

using namespace BoardRules;

TEST(BeeCount, AllowanceOwnedBeesAndTheFreePeriod) {
    struct Case {
        int candidates, extra, used, owned;
        bool free;
        int fly, spend;
        const char* why;
    };
    // The rows fit a limit of 3 + extra - used, cut to the candidates and, outside the free
    // period, to the owned bees, with 0 as the floor. One bee used leaves 3 + 0 - 1 = 2. In the
    // free period the first 3 bees cost nothing: 5 fly with 2 extra, so 5 - 3 = 2 are spent.
    const std::vector<Case> cases = {
        {5, 0, 0, 2, false, 2, 2, "2 owned bees"},
        {5, 0, 0, 0, true, 3, 0, "free period with none owned"},
        {5, 2, 0, 5, true, 5, 2, "free period, 5 owned and 2 extra"},
        {5, 2, 0, 9, false, 5, 5, "2 extra bees from the offer"},
        {2, 0, 0, 9, false, 2, 2, "one bee a word"},
        {5, 0, 1, 9, false, 2, 2, "bees used earlier in the level count"},
        {5, 0, 5, 9, false, 0, 0, "reward bees past the allowance: none, never fewer"},
        {5, 0, 0, 0, false, 0, 0, "no bee owned"},
    };
    for (auto& c : cases) {
        int fly = BeeCount(c.candidates, c.extra, c.used, c.owned, c.free);
        EXPECT_EQ(fly, c.fly) << c.why;
        EXPECT_EQ(BeesToSpend(fly, c.free), c.spend) << c.why;
    }
}

TEST(BeeWords, ChosenFromTheHorizontalWordsInView) {
    RuleBoardFixture f;
    std::vector<int> words;
    // Word indices 0 to 3 are horizontal on rows 0, 2, 4 and 6; indices 4 and 5 are vertical in
    // columns 6 and 8, clear of the others. A vertical word must therefore never turn up in the
    // expected sets.
    for (int i = 0; i < 4; ++i) words.push_back(f.Word(i + 1, true, 2 * i, 0, "...."));
    for (int i = 0; i < 2; ++i) words.push_back(f.Word(i + 10, false, 0, 6 + 2 * i, "....", 1, i + 1));

    struct Case {
        int count, rowsInView;
        int expected;
        std::set<int> from;  // where the words come from
        const char* why;
    };
    const std::vector<Case> cases = {
        {3, 2, 2, {0, 1}, "2 horizontal words in view, 3 due: 2 bees"},
        {2, 9, 2, {0, 1, 2, 3}, "the head holds the horizontal words only"},
        {5, 2, 4, {0, 1, 2, 3}, "past 3: the rest from the horizontal words, out of view too"},
        {0, 9, 0, {}, "none due"},
    };
    for (auto& c : cases) {
        for (uint32_t seed = 0; seed < 20; ++seed) {
            Rng rng(seed);
            // A fresh copy for each seed, because ChooseBeeWords lowers the count it is given to
            // the number of words found: 3 due with 2 in view comes back as 2.
            int count = c.count;
            auto chosen = ChooseBeeWords(f.board, words, count, c.rowsInView, rng);
            EXPECT_EQ(int(chosen.size()), c.expected) << c.why;
            EXPECT_EQ(count, int(chosen.size())) << "count follows the words: " << c.why;
            // A set drops duplicates, so equal sizes prove that no word gets two bees.
            EXPECT_EQ(std::set<int>(chosen.begin(), chosen.end()).size(), chosen.size()) << c.why;
            for (int w : chosen) EXPECT_TRUE(c.from.count(w)) << c.why;
        }
    }
}

TEST(BeeWords, PlanSkipsCoinedFinishedAndFullWords) {
    RuleBoardFixture f;
    int a = f.Word(1, true, 0, 0, "...");
    int coined = f.Word(2, true, 2, 0, "...");
    int done = f.Word(3, true, 4, 0, "FFF");
    // All its cells are filled but complete is not set, so a filter on the complete flag alone
    // would let this word through.
    int full = f.Word(4, false, 0, 8, "FFF", 1, 1);  // its group is not judged yet
    int b = f.Word(5, false, 0, 6, "F..", 1, 2);
    f[coined].hasCoin = true;
    f[done].complete = true;
    EXPECT_EQ(BeeCandidates(f.board), (std::vector<int>{a, b})) << full;

    Rng rng(1);
    // Two candidates lie under the limit of 3 and the 9 owned bees, so 2 fly and 2 are spent. The
    // vertical word b is taken here, unlike in the choice among more words above.
    auto plan = PlanUseBee(f.board, 0, 0, 9, false, 5, rng);
    EXPECT_EQ(plan.words, (std::vector<int>{a, b})) << "as many bees as candidates: every candidate, vertical too";
    EXPECT_EQ(plan.spend, 2);

    plan = PlanUseBee(f.board, 0, 0, 0, false, 5, rng);
    EXPECT_TRUE(plan.words.empty());
    EXPECT_EQ(plan.spend, 0);

    // With every word finished, even the free period with bees in stock must give an empty plan.
    f[a].complete = f[b].complete = true;
    plan = PlanUseBee(f.board, 0, 0, 9, true, 5, rng);
    EXPECT_TRUE(plan.words.empty()) << "no candidate: nothing flies, nothing is spent";
}

TEST(BeeFlight, WalksFromTheLastValidCellBackToTheFirstOpenOne) {
    struct Case {
        const char* states;
        int targetAt;                 // index in the word; -1: no bee flies
        std::vector<int> walk;        // indices walked, the target last
        float walkTime, landAt;
        const char* why;
    };
    // Steps are 0.08 s apart. Three cells walked start at 0, 0.08 and 0.16 s, and both times end
    // at 3 * 0.08 = 0.24 s. A single cell is the exception: its walk time is 0, yet the bee still
    // lands at 0.08 s.
    const std::vector<Case> cases = {
        {".....", 0, {4, 3, 2, 1, 0}, 0.40f, 0.40f, "an empty word"},
        {"FF.F.", 2, {4, 3, 2}, 0.24f, 0.24f, "filled cells before the open ones are not visited"},
        {"FFFF.", 4, {4}, 0.f, 0.08f, "the first open cell is the last: no walk, no coin"},
        {"FFFFF", -1, {}, 0.f, 0.f, "no open cell: no bee flies"},
    };
    for (auto& c : cases) {
        RuleBoardFixture f;
        int w = f.Word(1, true, 0, 0, c.states);
        auto flight = PlanBeeFlight(f.board, w);
        const auto& cells = f.board.words[0].cells;
        EXPECT_EQ(flight.target, c.targetAt < 0 ? -1 : cells[size_t(c.targetAt)]) << c.why;
        ASSERT_EQ(flight.steps.size(), c.walk.size()) << c.why;
        for (size_t i = 0; i < c.walk.size(); ++i) {
            EXPECT_EQ(flight.steps[i].cell, cells[size_t(c.walk[i])]) << c.why;
            // Only the last step fills a cell; the ones before it are just passed over.
            EXPECT_EQ(flight.steps[i].fill, i + 1 == c.walk.size()) << c.why;
            EXPECT_FLOAT_EQ(flight.steps[i].at, 0.08f * float(i)) << c.why;
        }
        EXPECT_NEAR(flight.walkTime, c.walkTime, 1e-5) << c.why;
        EXPECT_NEAR(flight.landAt, c.landAt, 1e-5) << c.why;
        if (c.targetAt >= 0) {
            EXPECT_EQ(flight.coins, 4) << "valid cells minus one: " << c.why;
        }
    }
}

TEST(CoinWords, OpenAndLockedCellsOfCoinWordsGetACoin) {
    RuleBoardFixture f;
    // Of the five cells the first, second and fourth are returned, so F and - get no coin. The
    // crossing word shares the second cell, which must appear once, and its own lower cell must
    // stay out.
    int coin = f.Word(1, true, 0, 0, ".IFL-");
    f.Word(2, false, 0, 1, "?.");  // crosses the coin word; not a coin word itself
    f[coin].coinWord = true;
    EXPECT_EQ(CoinWordCells(f.board), (std::vector<int>{f.at.at({0, 0}), f.at.at({0, 1}), f.at.at({0, 3})}));
}
