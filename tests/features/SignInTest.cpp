/*
 * Checks the seven-day sign-in from its rules to the tap that hands over a reward. The rule tests
 * call plain functions that turn a day count into a slot, a reward row and a slot state. The board
 * tests write the day into the saved data, open the window and read which state nodes and texts it
 * shows. The tap tests then follow the reward into storage and on to its dialog. Where a test
 * edits a config table, it does so in place and before the board opens.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/ShopSystem.h"
#include "tests/features/RewardTestEnv.h"

using Framework::DataMgr;
using Framework::UIMgr;
using Game::DailySevenDaysRewardsUI;
namespace SignIn = Game::SignIn;

namespace {

// value() throws if the id has no row, so a changed table stops the test instead of feeding it an
// empty row.
Config::RewardConfig ShopSystemRow(int id) { return ShopSystem::GetRewardConfigByID(id).value(); }

TEST(SignInRules, SlotsRowsAndStates) {
    // Days count from 1 and slots from 0: day 8 is slot 0 again, (8 - 1) % 7. With 14 rows the
    // second week starts at row 7, and day 15 stays on row 7 because row 14 would lie past the
    // end.
    struct Case {
        int signDays, today;
        size_t rowOfSlot0;
    } cases[] = {{1, 0, 0}, {7, 6, 0}, {8, 0, 7}, {14, 6, 7}, {15, 0, 7}};
    for (auto& c : cases) {
        EXPECT_EQ(SignIn::TodaySlot(c.signDays), c.today) << c.signDays;
        EXPECT_EQ(SignIn::RowOf(0, c.signDays, 14), c.rowOfSlot0) << c.signDays;
    }
    // Day 9 is in the second week, so slot 3 would want row 7 + 3 = 10, but ten rows end at index
    // 9.
    EXPECT_EQ(SignIn::RowOf(3, 9, 10), 3u) << "a short table gives later weeks the first week's rows";
    // The arguments are the slot and today's slot: earlier is finished, equal is available, later
    // is common.
    EXPECT_EQ(SignIn::StateOf(2, 3), SignIn::SlotState::Finish);
    EXPECT_EQ(SignIn::StateOf(3, 3), SignIn::SlotState::Avaliable);
    EXPECT_EQ(SignIn::StateOf(4, 3), SignIn::SlotState::Common);
}

// Each result pairs the index of a count with its amount, and the flag says whether the slot has
// two places or one. {0, 0, 3, 0, 5} with two places gives {2, 3} and {4, 5}; with a single place,
// the second non-zero count is dropped.
TEST(SignInRules, PlacesTakeTheNonZeroCountsInOrder) {
    using P = std::vector<std::pair<int, int>>;
    EXPECT_EQ(SignIn::Places({100, 2, 0, 0, 0}, false), (P{{0, 100}}));
    EXPECT_EQ(SignIn::Places({100, 2, 0, 0, 0}, true), (P{{0, 100}, {1, 2}}));
    EXPECT_EQ(SignIn::Places({0, 0, 3, 0, 5}, true), (P{{2, 3}, {4, 5}}));
    EXPECT_EQ(SignIn::Places({0, 0, 0, 0, 0}, true), P{});
}

class SignInBoardTest : public RewardTestEnv {
protected:
    // signDays includes today, so 1 is a first sign-in. The flag marks today's reward as waiting,
    // and the tap tests expect it to be cleared. Both are set before the window opens.
    std::shared_ptr<DailySevenDaysRewardsUI> OpenBoard(int signDays) {
        DataMgr::SetSignDays(signDays);
        DataMgr::localData->DailySignRefreshed = true;
        UIMgr::Open<DailySevenDaysRewardsUI>();
        return WaitOpen<DailySevenDaysRewardsUI>();
    }
    // Indexed by slot, 0 to 6; the nodes sit in three groups, so the order here is what ties a day
    // to its node.
    static constexpr const char* kSlots[7] = {"Top/One", "Top/Two", "Top/Three", "Center/Four",
                                              "Center/Five", "Center/Six", "Bottom/Week"};
    static std::string Slot(int d) { return std::string("Content/RewardUI/") + kSlots[d]; }
    // Gives the first active state node in this order, and a name that matches no state when none
    // is active.
    static std::string StateOf(const std::shared_ptr<DailySevenDaysRewardsUI>& board, int d) {
        for (auto* s : {"Finish", "Avaliable", "Common"})
            if (Active(board, (Slot(d) + "/" + s).c_str())) return s;
        return "";
    }
};

TEST_F(SignInBoardTest, DayOneAndDaySevenMarks) {
    auto board = OpenBoard(1);
    ASSERT_TRUE(board);
    EXPECT_EQ(StateOf(board, 0), "Avaliable");
    for (int d = 1; d < 7; ++d) EXPECT_EQ(StateOf(board, d), "Common");
    UIMgr::Close(*board);
    board = OpenBoard(7);
    for (int d = 0; d < 6; ++d) EXPECT_EQ(StateOf(board, d), "Finish");
    EXPECT_EQ(StateOf(board, 6), "Avaliable");
}

TEST_F(SignInBoardTest, ASlotShowsItsCountsInItsPlaces) {
    // Day 1's row gives 50 coins only; day 3 (a slot with two places) its coins and fingers.
    auto board = OpenBoard(1);
    // The coin sprite is taken from the board itself, so the comparison needs no asset name.
    auto coin = Find(board, "PropImages/CoinImage")->GetComponent<Engine::Image>()->GetSprite();
    EXPECT_EQ(Find(board, (Slot(0) + "/Reward/Img").c_str())->GetComponent<Engine::Image>()->GetSprite(), coin);
    EXPECT_EQ(TextAt(board, (Slot(0) + "/Reward/Text").c_str()), "+50");
    // Reward ids run on from 101 for row 0, so 103 is day 3, slot 2.
    auto row = ShopSystemRow(103);
    // The expected texts are worked out from the row, so new amounts in the table do not break the
    // test. A place without an amount must be blank.
    auto places = SignIn::Places(SignIn::Counts(row), true);
    for (size_t i = 0; i < 2; ++i) {
        std::string text = TextAt(board, (Slot(2) + (i ? "/Reward/Text2" : "/Reward/Text")).c_str());
        EXPECT_EQ(text, i < places.size() ? "+" + std::to_string(places[i].second) : "");
    }
}

TEST_F(SignInBoardTest, TheTapClosesTheBoardClearsTheDayAndOpensTheRewardWithItsBonus) {
    AdsReady({ADLocation::SignVideo});
    auto board = OpenBoard(8);
    ASSERT_TRUE(Press(board, "Content/ClickArea"));
    EXPECT_TRUE(board->IsClosed());
    EXPECT_FALSE(DataMgr::localData->DailySignRefreshed.Value());
    ASSERT_EQ(Stored().size(), 1u);
    auto row = ShopSystemRow(108);  // row 7 of the sign-in table: the second week's day 1
    EXPECT_EQ(Stored()[0].title, row.Title);
    EXPECT_EQ(Stored()[0].itemSource, ItemSource::SignReward);
    EXPECT_EQ(Stored()[0].adLocation, ADLocation::SignVideo);
    Frames(10);
    // The expectation follows the table: the video button shows just when the row has a bonus
    // amount.
    EXPECT_EQ(Active(Dialogs()[0], "Content/UI/Btn/VideoBtn"), row.ADItemCount >= 1);
}

TEST_F(SignInBoardTest, ADayWithoutABonusAmountOffersNoVideo) {
    AdsReady();
    // The edit reaches the game because GetAll hands out the live table. Row 101 is day 1, and ads
    // are ready, so the zero amount is what hides the button.
    auto rewards = Framework::ConfigMgr::GetAll<Config::RewardConfig>();
    for (auto& r : *rewards)
        if (r.ID == 101) r.ADItemCount = 0;
    ASSERT_TRUE(Press(OpenBoard(1), "Content/ClickArea"));
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    EXPECT_FALSE(Active(Dialogs()[0], "Content/UI/Btn/VideoBtn"));
}

TEST_F(SignInBoardTest, WithoutTheTableTheTapStillClosesTheBoardAndClearsTheDay) {
    auto table = Framework::ConfigMgr::GetAll<Config::PlayerSignConfig>();
    auto saved = *table;
    table->clear();
    // Capturing starts before the tap, so the message it logs is caught. The table is put back
    // before the checks.
    Engine::LogCapture log;
    auto board = OpenBoard(3);
    ASSERT_TRUE(Press(board, "Content/ClickArea"));
    *table = saved;
    EXPECT_TRUE(board->IsClosed());
    EXPECT_FALSE(DataMgr::localData->DailySignRefreshed.Value());
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_TRUE(log.Contains("no reward for sign-in slot"));
}

}  // namespace
