/*
 * Checks the rules behind the win window as plain functions, mostly through tables of inputs and
 * expected results, with no window or saved data involved. The rules decide which city is shown
 * and whether its chest opens, how the progress strip is filled, how play time is written and what
 * a chest grants. In the table tests each failure prints its case's label or input, since the
 * cases share one loop.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "modes/WinRules.h"

namespace {

using S = ThemedPuzzleLevelState;
using P = ProgressStatus;

// The city shown and the chest opened after a win, over the four level states. The world: cities
// of six levels (1-6, 7-12, ...); gameCityId and the won level as the win update leaves them.
TEST(WinRules, TheCityShownAndTheChestFollowTheLevelState) {
    struct Case {
        const char* what;
        S state;
        int gameCityId;
        int levelFinished;
        // Zero-based row of the shown city. With None or End it is gameCityId - 1, so city 2 gives
        // row 1. With UnlockCity or UnlockContry the id has already moved on, so the finished city
        // is one further back: city 3 gives row 1. UnlockCity in city 1 would give -1, so the row
        // is held at 0 and damaged is set.
        int rowIndex;
        bool damaged;
        // Matters only in state None, where the chest opens if the won level equals it: 12 against
        // 12 opens it, 3 against 6 does not. The other states open the chest whatever the level,
        // as the case with level 8 against 12 shows.
        int chest1LevelOfShownCity;
        ChestToOpen chest;
    };
    const Case cases[] = {
        {"mid-city win", S::None, 1, 3, 0, false, 6, ChestToOpen::None},
        {"a city's last level, the world not yet advanced", S::None, 2, 12, 1, false, 12, ChestToOpen::Chest1},
        {"a city finished inside its country", S::UnlockCity, 2, 6, 0, false, 6, ChestToOpen::Chest1},
        {"a country finished", S::UnlockContry, 3, 12, 1, false, 12, ChestToOpen::Chest1},
        {"the world's last level", S::End, 7, 42, 6, false, 42, ChestToOpen::Chest1},
        {"a stored end state left from before, mid-city", S::End, 2, 8, 1, false, 12, ChestToOpen::Chest1},
        {"a damaged record: city end while in the first city", S::UnlockCity, 1, 3, 0, true, 6, ChestToOpen::Chest1},
    };
    for (auto& c : cases) {
        auto shown = WinRules::CityShown(c.state, c.gameCityId);
        EXPECT_EQ(shown.rowIndex, c.rowIndex) << c.what;
        EXPECT_EQ(shown.damaged, c.damaged) << c.what;
        EXPECT_EQ(WinRules::CheckRewardState(c.state, c.levelFinished, c.chest1LevelOfShownCity), c.chest) << c.what;
    }
}

TEST(WinRules, TheStripFillsTheWonLevelsAndThePendingOne) {
    struct Case {
        const char* what;
        // Levels up to curProgress are complete, the next one is pending and the rest are locked;
        // the chest is complete only when curProgress reaches total. With 3 of 6 that is three
        // complete, one pending and two locked. A total of 1 still yields two nodes, the second
        // left pending although the chest is complete.
        int curProgress, total;
        std::vector<P> levels;
        P chest;
    };
    const Case cases[] = {
        {"level 3 of 1-6 won", 3, 6, {P::CompleteStatus, P::CompleteStatus, P::CompleteStatus, P::PendingStatus,
                                       P::NotUnlocked, P::NotUnlocked}, P::NotUnlocked},
        {"level 1 won", 1, 6, {P::CompleteStatus, P::PendingStatus, P::NotUnlocked, P::NotUnlocked, P::NotUnlocked,
                               P::NotUnlocked}, P::NotUnlocked},
        {"the city's end", 6, 6, std::vector<P>(6, P::CompleteStatus), P::CompleteStatus},
        {"a two-level city, first won", 1, 2, {P::CompleteStatus, P::PendingStatus}, P::NotUnlocked},
        {"a two-level city, ended", 2, 2, {P::CompleteStatus, P::CompleteStatus}, P::CompleteStatus},
        {"a one-level city still draws the two built-in nodes", 1, 1, {P::CompleteStatus, P::PendingStatus},
         P::CompleteStatus},
    };
    for (auto& c : cases) {
        auto s = WinRules::StripStatuses(c.curProgress, c.total);
        EXPECT_EQ(s.levels, c.levels) << c.what;
        EXPECT_EQ(s.chest, c.chest) << c.what;
    }
}

TEST(WinRules, PlayTimeReadsAsMinutesAndSeconds) {
    // Zero, negative, NaN and the largest float all read as dashes. Other times drop their
    // fraction, so 59.99 stays at 00:59, and minutes never turn into hours: 3725 seconds is 62 *
    // 60 + 5, written 62:05.
    const std::pair<float, const char*> cases[] = {
        {0.f, "--:--"},    {-3.f, "--:--"},   {std::numeric_limits<float>::max(), "--:--"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--"},       {0.5f, "00:00"},
        {59.99f, "00:59"}, {75.9f, "01:15"},  {3600.f, "60:00"},  {3725.f, "62:05"},
        {90061.f, "1501:01"},
    };
    for (auto& [seconds, text] : cases) EXPECT_EQ(WinRules::GetTimeStr(seconds), text) << seconds;
}

TEST(WinRules, AChestGrantsItsCountedItemsWithItsVideoBonusApart) {
    Config::RewardConfig row;
    row.ID = 1004;
    row.CoinCount = 300;
    row.FingerCount = 1;
    row.LightningCount = 2;
    // A count of zero adds no entry, so the expected list below has three items and no bee.
    row.BeeCount = 0;
    row.ADItem = int(EItemType::Coin);
    row.ADItemCount = 175;
    row.Title = "City Complete!";
    auto reward = WinRules::ChestReward(row);
    EXPECT_EQ(reward.items, (std::vector<Framework::ItemData>{{EItemType::Coin, 300}, {EItemType::Finger, 1},
                                                              {EItemType::Lightning, 2}}));
    EXPECT_EQ(reward.title, "City Complete!");
    EXPECT_EQ(reward.itemSource, ItemSource::LevelReward);
    EXPECT_EQ(reward.adLocation, ADLocation::LevelRewardVideo);
    EXPECT_FALSE(reward.adItem) << "the bonus is earned only by watching";
    EXPECT_FALSE(reward.orderId);
    // The 175 bonus coins come from a separate call and are not added to the 300 in the reward's
    // items.
    EXPECT_EQ(WinRules::ChestBonus(row), Framework::ItemData(EItemType::Coin, 175, true));
}

}  // namespace
