/*
 * Checks the hint rules on plain values and a small rule board: when a hint unlocks, what its
 * button shows, how a use is paid for, and which cells the lightning opens. Most tests run a table
 * of cases whose last text says why the row exists and is printed when the row fails. The
 * lightning tests compare exact cells where the rule is fixed, and only counts where the pick is
 * random.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/HintRules.h"
#include "board/MultiCellsHint.h"
#include "tests/board/RuleBoardFixture.h"

using namespace BoardRules;

// The mark is set at the moment of unlocking and not again. An existing mark is enough by itself,
// so the lightning with 0 levels and 0 items stays unlocked, with setMark false.
TEST(HintButton, UnlockRuleAndItsMark) {
    struct Case {
        EItemType item;
        int completed, owned;
        bool mark;
        bool unlocked, setMark;
        const char* why;
    };
    const std::vector<Case> cases = {
        {EItemType::Finger, 0, 0, false, true, true, "the finger from the start"},
        {EItemType::Bulb, 3, 0, false, false, false, "the bulb before 4 levels"},
        {EItemType::Bulb, 4, 0, false, true, true, "the bulb at 4 levels"},
        {EItemType::Lightning, 6, 1, false, true, true, "an owned item unlocks"},
        {EItemType::Lightning, 0, 0, true, true, false, "the mark of an earlier unlock"},
        {EItemType::Lightning, 7, 0, true, true, false, "unlocked and marked: the mark is not set again"},
    };
    for (auto& c : cases) {
        auto u = HintUnlockRule(c.item, c.completed, c.owned, c.mark);
        EXPECT_EQ(u.unlocked, c.unlocked) << c.why;
        EXPECT_EQ(u.setMark, c.setMark) << c.why;
    }
    EXPECT_EQ(HintLockText(EItemType::Bulb), "Complete 4 levels to unlock");
    EXPECT_EQ(HintItemType(2), EItemType::Bulb);
    EXPECT_EQ(HintItemType(3), EItemType::Lightning);
    EXPECT_EQ(HintItemType(99), EItemType::Finger) << "any other value is the finger";
    EXPECT_EQ(HintCellIndex(3, 12), "3,12");
    EXPECT_EQ(HintUseText(EItemType::Bulb), "Select a horizontal word,reveals it");
    EXPECT_EQ(HintUseText(EItemType::Lightning), std::nullopt) << "the template's text stays";
}

TEST(HintButton, CountDisplayShowsFreeUseThenItemsThenPrice) {
    struct Case {
        int free, owned, cost;
        HintCountDisplay shown;
    };
    // The three displays exclude each other: with a free use the 5 owned items are not shown, and
    // the price 90 appears only when both other sources are at 0.
    const std::vector<Case> cases = {
        {1, 5, 90, {true, false, "", false, ""}},
        {0, 5, 90, {false, true, "5", false, ""}},
        {0, 0, 90, {false, false, "", true, "90"}},
    };
    for (auto& c : cases) EXPECT_EQ(CountDisplay(c.free, c.owned, c.cost), c.shown) << c.free << " " << c.owned;
}

TEST(HintPayment, FreeUseFirstThenItemThenCoins) {
    struct Case {
        int free, owned, coins;
        bool preSkill;
        HintPay pay;
        bool consume;
        EItemType type;
        int count;
        const char* exchange;
        bool spend, record;
        const char* why;
    };
    const std::vector<Case> cases = {
        {1, 3, 500, false, HintPay::Free, false, EItemType::Bulb, 0, "", false, true, "a free use keeps items and coins"},
        {1, 0, 0, true, HintPay::Free, true, EItemType::Bulb, 0, "ClassicBeforeBulb", false, true, "pre-level: a spend of 0"},
        {0, 3, 500, false, HintPay::Item, true, EItemType::Bulb, 1, "", false, false, "one owned item"},
        {0, 0, 90, false, HintPay::Coins, true, EItemType::Coin, 90, "Bulb", true, true, "exactly the price"},
        {0, 0, 90, true, HintPay::Coins, true, EItemType::Coin, 90, "ClassicBeforeBulb", true, true, "pre-level coins"},
        {0, 0, 89, false, HintPay::Short, false, EItemType::None, 0, "", false, false, "one coin short: nothing taken"},
    };
    for (auto& c : cases) {
        // The price is 90 in each row, so 90 coins pay and 89 fall short. With 3 items and 500
        // coins the plan takes one item and leaves the coins.
        auto p = PlanPayment(EItemType::Bulb, c.free, c.owned, c.coins, 90, c.preSkill);
        EXPECT_EQ(p.pay, c.pay) << c.why;
        EXPECT_EQ(p.consume, c.consume) << c.why;
        // Type and count mean something only when the plan consumes. In the other rows the table's
        // values are fillers and are not compared. A pre-level free use does consume, with a count
        // of 0.
        if (c.consume) {
            EXPECT_EQ(p.consumeType, c.type) << c.why;
            EXPECT_EQ(p.consumeCount, c.count) << c.why;
        }
        EXPECT_EQ(p.exchange, c.exchange) << c.why;
        EXPECT_EQ(p.reportSpend, c.spend) << c.why;
        EXPECT_EQ(p.recordUsedHint, c.record) << c.why;
    }
}

TEST(LightningHint, FirstOpenCellOfEachHorizontalWordAndOneAGroup) {
    RuleBoardFixture f;
    f.Word(1, true, 0, 0, "F...");                 // first open cell (0,1), crossed by group 2
    f.Word(2, true, 2, 0, "FFFF");                 // nothing open: nothing added
    int done = f.Word(3, true, 4, 0, "....");
    // Completion outranks open cells: this word has four open cells in row 4, and none of them is
    // expected below.
    f[done].complete = true;
    // The question marks stand where words 20 and 21 cross words 1 and 2, in rows 0 and 2.
    f.Word(20, false, 0, 1, "?.?", 2, 1);          // group 2's first open cell is (0,1): once
    f.Word(21, false, 0, 3, "?.?", 2, 2);
    f.Word(10, false, 0, 6, "FF", 1, 1);           // group 1, no open cell in its first word
    f.Word(11, false, 0, 8, "F.", 1, 2);
    f.Word(30, false, 0, 10, "FFF", 3, 1);         // group 3 has no open cell: nothing
    // Horizontal words come first, then groups. Word 1 gives (0,1), group 2 would give the same
    // cell and adds nothing, and group 1 passes its filled first word and gives (1,8) from the
    // second.
    std::vector<int> expected = {f.at.at({0, 1}), f.at.at({1, 8})};
    EXPECT_EQ(LightningCells(f.board), expected);
}

// The spread pick nobody calls yet: a cell from every list while enough are wanted, then one from
// each of as many lists as are still wanted, never a list twice, never a cell twice.
TEST(LightningHint, SpreadPickTakesOneCellAListBeforeASecondFromAny) {
    struct Case {
        int wanted;
        size_t picked;
        int maxFromAList;
    };
    // The lists hold 3 + 2 + 2 = 7 cells. Wanting 5 takes one from each list and then one more
    // from two of them, so at most 2 from a list. Wanting 20 can only give the 7 there are, 3 of
    // them from the first list.
    for (auto c : {Case{2, 2, 1}, Case{3, 3, 1}, Case{5, 5, 2}, Case{20, 7, 3}}) {
        std::vector<std::vector<int>> lists = {{10, 11, 12}, {20, 21}, {30, 31}};
        std::vector<int> picked;
        // A fixed seed makes the run repeatable, while the checks hold for whichever cells it
        // picks.
        Rng rng(7);
        MultiCellsHint::RandomSelWordCells(picked, lists, c.wanted, rng);
        EXPECT_EQ(picked.size(), c.picked) << c.wanted;
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size()) << c.wanted;
        for (int list : {1, 2, 3}) {
            // The tens digit tells which list a value came from: 21 / 10 is 2.
            int from = int(std::count_if(picked.begin(), picked.end(), [&](int v) { return v / 10 == list; }));
            EXPECT_LE(from, c.maxFromAList) << c.wanted << " list " << list;
        }
    }
}
