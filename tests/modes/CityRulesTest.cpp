/*
 * Calls the rules behind the city map and the boosters window directly with literal values, many
 * of them from case tables whose failures print the case. Card and tile positions count from 0
 * while city ids count from 1, so card i shows city i + 1, and many expected values rest on that
 * step. The booster tests work differently: a Boosters object keeps its coin count and switches
 * between calls, so the order of the draw and switch calls is part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modes/CityRules.h"

using namespace CityRules;

namespace {

using S = ThemedPuzzleLevelState;
using C = ChestToOpen;
// Both numbers are running totals: 3 levels open the first chest and 3 more, 6 in all, open the
// second.
const Thresholds k3and3{3, 6};

// The map over the four level states, in a world of seven cities.
TEST(CityRules, TheMapStartsOnTheFinishedCityAfterACityOrCountryEnd) {
    struct Case {
        S state;
        int gameCityId;
        int start;
    };
    // In the unlock states the id already names the new city, so the map starts one card earlier:
    // id 3 gives index 3 - 2 = 1, while None gives 3 - 1 = 2. Id 9 would give 8 and is held at the
    // last index, 6.
    const Case cases[] = {
        {S::None, 3, 2}, {S::UnlockCity, 3, 1}, {S::UnlockContry, 3, 1}, {S::End, 7, 6},
        {S::UnlockCity, 1, 0},  // a damaged record stays inside the world
        {S::None, 9, 6},
    };
    for (auto& c : cases) EXPECT_EQ(StartIndex(c.state, c.gameCityId, 7), c.start) << int(c.state) << " " << c.gameCityId;
}

TEST(CityRules, SwipesAndArrowsStayInTheWorldAndTheMarkerShowsAwayFromTheCurrentCity) {
    // A drag turns the page from 10 units on, in either direction; 9.9 leaves the index alone.
    EXPECT_EQ(SwipeTarget(9.f, 2), 2);
    EXPECT_EQ(SwipeTarget(-9.9f, 2), 2);
    EXPECT_EQ(SwipeTarget(10.f, 2), 1) << "a drag to the right turns back";
    EXPECT_EQ(SwipeTarget(-10.f, 2), 3);
    // The flags are the left arrow, the right arrow and the marker. Index 3 is city 4, away from
    // current city 1, so all three show; index 6 is the last card and also the current city 7, so
    // only the left arrow does.
    EXPECT_EQ(NavigationAt(0, 7, 1), (Navigation{false, true, false}));
    EXPECT_EQ(NavigationAt(3, 7, 1), (Navigation{true, true, true}));
    EXPECT_EQ(NavigationAt(6, 7, 7), (Navigation{true, false, false}));
    EXPECT_EQ(NavigationAt(0, 1, 1), (Navigation{false, false, false}));
}

TEST(CityRules, SubsectionHoldsTwoIntegers) {
    // The text gives the second chest's levels on top of the first's, and the result adds them up:
    // 3 and 3 + 5 = 8.
    EXPECT_EQ(ParseSubsection("3;5"), (Thresholds{3, 8}));
    EXPECT_EQ(ParseSubsection("0;6"), (Thresholds{0, 6}));
    // The whole string must be two integers around one semicolon; a leading space or a third part
    // yields no value, not a partial one.
    for (const char* bad : {"", "3", "3;", ";5", "3,5", "a;b", "3;5;1", " 3;5"})
        EXPECT_EQ(ParseSubsection(bad), std::nullopt) << bad;
}

// The card's place against the current city is decided before the percents are read: an earlier
// city is full with an empty list, and a later one is empty even when handed a 100.
TEST(CityRules, FinishedCountsAndTheChestADrawingOpens) {
    // Cities of six levels; the current city is 2.
    EXPECT_EQ(FinishedCount(0, 2, 6, {}), 6);
    EXPECT_EQ(FinishedCount(1, 2, 6, {100, 100, 99, 40, 0, 0}), 2) << "only 100 counts";
    EXPECT_EQ(FinishedCount(2, 2, 6, {100}), 0);

    struct Case {
        const char* what;
        int finished;
        // True once the first chest was granted, which keeps a count resting at 3 from opening it
        // again.
        bool middleChest;
        S state;
        int index;
        int gameCityId;
        AnimeState out;
    };
    // After an unlock the finished card is at gameCityId - 2: index 0 for city 2, index 1 for city
    // 3. The card after it unveils without a chest. In the End state the finished card is the
    // current one, 7 - 1 = 6.
    const Case cases[] = {
        {"first threshold reached", 3, false, S::None, 0, 1, {C::Chest1, false}},
        {"first chest already granted", 3, true, S::None, 0, 1, {C::None, false}},
        {"below the threshold", 2, false, S::None, 0, 1, {C::None, false}},
        {"city just finished: its card", 6, true, S::UnlockCity, 0, 2, {C::Chest2, false}},
        {"city just finished: the next card unveils", 0, false, S::UnlockCity, 1, 2, {C::None, true}},
        {"city just finished: a card further on", 0, false, S::UnlockCity, 2, 2, {C::None, false}},
        {"country finished: every card drawn", 6, true, S::UnlockContry, 1, 3, {C::Chest2, false}},
        {"world finished", 6, true, S::End, 6, 7, {C::Chest2, false}},
    };
    for (auto& c : cases)
        EXPECT_EQ(CheckAnimeState(c.finished, k3and3, c.middleChest, c.state, c.index, c.gameCityId), c.out) << c.what;
}

TEST(CityRules, ChestTriggersFollowTheFinishedCount) {
    struct Case {
        int finished;
        // A chest about to open is still sent "locked" although its threshold is reached; with
        // None the same count sends "opened".
        C open;
        const char* first;
        const char* second;
    };
    const Thresholds t{3, 5};
    const Case cases[] = {
        {2, C::None, "locked", "locked"},  {3, C::Chest1, "locked", "locked"}, {3, C::None, "opened", "locked"},
        {4, C::None, "opened", "locked"},  {5, C::Chest2, "opened", "locked"}, {5, C::None, "opened", "opened"},
        {6, C::None, nullptr, nullptr},
    };
    for (auto& c : cases) {
        auto got = ChestStateTriggers(c.finished, t, c.open);
        // EXPECT_STREQ accepts null pointers and treats two nulls as equal, so the count past both
        // thresholds, which has no triggers, needs no branch of its own.
        EXPECT_STREQ(got.first, c.first) << c.finished;
        EXPECT_STREQ(got.second, c.second) << c.finished;
    }
}

TEST(CityRules, TheBarsNodesChestsAndTheNodeATurnedTileFills) {
    // Eight levels, chests after 3 and 8: third node and last node.
    const Thresholds t{3, 8};
    // Nodes count from 0, so a chest sits where index + 1 equals a threshold: 2 + 1 = 3 and 7 + 1
    // = 8.
    EXPECT_EQ(NodeChest(2, t), 1);
    EXPECT_EQ(NodeChest(7, t), 2);
    EXPECT_EQ(NodeChest(4, t), 0);
    // With true as the last argument the newest win is held back: 3 finished levels fill nodes 0
    // and 1, and node 2 is the one FilledNode(3, 6) names.
    EXPECT_TRUE(NodeCompleted(1, 3, true));
    EXPECT_FALSE(NodeCompleted(2, 3, true)) << "the level won just now fills with its animation";
    EXPECT_TRUE(NodeCompleted(2, 3, false));
    EXPECT_FALSE(NodeCompleted(3, 3, false));
    EXPECT_EQ(FilledNode(3, 6), 2);
    EXPECT_EQ(FilledNode(6, 6), 5) << "the last node";
    EXPECT_EQ(FilledNode(0, 6), std::nullopt) << "no node to fill";
    EXPECT_FLOAT_EQ(NodeWait(1), 1.7f);
    EXPECT_FLOAT_EQ(NodeWait(2), 1.0f);
}

TEST(CityRules, ChestMessagesLockTextAndCountries) {
    // The chest's threshold comes first, then the finished count. The difference chooses between
    // "level" and "levels", and zero or less gives an empty text.
    EXPECT_EQ(ChestMessage(3, 2), "Complete 1 more level to get this chest");
    EXPECT_EQ(ChestMessage(6, 3), "Complete 3 more levels to get this chest");
    EXPECT_EQ(ChestMessage(3, 3), "");
    EXPECT_EQ(ChestMessage(3, 5), "");
    EXPECT_EQ(LockText("France", "Lyon"),
              "To unlock this map, complete all levels of <color=#EF9145>France-Lyon</color>");
    // Only the city ranges are set, so the ids 1 and 2 come from the rows' positions. Both ends
    // belong to a range, and a city in no range gives -1.
    std::vector<Config::CountryConfig> countries(2);
    countries[0].StartCity = 1, countries[0].EndCity = 2;
    countries[1].StartCity = 3, countries[1].EndCity = 4;
    EXPECT_EQ(CountryIDByCityID(countries, 2), 1);
    EXPECT_EQ(CountryIDByCityID(countries, 3), 2);
    EXPECT_EQ(CountryIDByCityID(countries, 5), -1);
}

TEST(CityRules, TileLooksAndTheHundredToNinetyNineRule) {
    struct Case {
        const char* what;
        int index;
        int gameCityId;
        int stored;
        bool listed;
        int percent;
        TileLook look;
    };
    // The city's position wins over the stored percent: an earlier city shows 100 over a stored 0,
    // a later one 0 over a stored 100. In the current city an unlisted 100 drops to 99, which
    // keeps the tile on Ongoing.
    const Case cases[] = {
        {"an earlier city", 0, 2, 0, false, 100, TileLook::Completed},
        {"a later city", 2, 2, 100, true, 0, TileLook::Locked},
        {"unplayed", 1, 2, 0, false, 0, TileLook::Unplayed},
        {"ongoing", 1, 2, 40, false, 40, TileLook::Ongoing},
        {"completed and listed", 1, 2, 100, true, 100, TileLook::Completed},
        {"100 stored but not listed", 1, 2, 100, false, 99, TileLook::Ongoing},
    };
    for (auto& c : cases) {
        int p = TilePercent(c.index, c.gameCityId, c.stored, c.listed);
        EXPECT_EQ(p, c.percent) << c.what;
        // The first argument is the lock: index + 1 is the card's city id, so only cities after
        // the current one are locked.
        EXPECT_EQ(LookOf(c.index + 1 > c.gameCityId, p), c.look) << c.what;
    }
}

TEST(CityRules, BoosterGates) {
    struct Case {
        int completed;
        std::optional<int> beeBegin;
        bool cblOpen;
        int cblBegin;
        Gates gates;
    };
    // Reaching the start count is enough: 10 passes a start of 10 and 9 does not. Without a bee
    // start the bee gate stays shut, and cblOpen set to false shuts the second gate whatever the
    // count.
    const Case cases[] = {
        {9, 2, true, 10, {true, false}},  {10, 2, true, 10, {true, true}},   {10, 2, false, 10, {true, false}},
        {1, 2, true, 0, {false, true}},   {5, std::nullopt, true, 10, {false, false}},
    };
    for (auto& c : cases) EXPECT_EQ(BoosterGates(c.completed, c.beeBegin, c.cblOpen, c.cblBegin), c.gates) << c.completed;
}

// tmpCoin keeps the coins promised to the paid boosters apart, over coins, video readiness and
// lightning items.
TEST(CityRules, BoosterDrawingsKeepPromisedCoinsApart) {
    struct Case {
        const char* what;
        int coins;
        bool video;
        bool noFree;
        int items;
        bool beeOn;
        // 1 is the bee paid with a video, 2 the bee paid with 50 coins; the number is set even
        // when the bee stays off.
        int beeNum;
        bool lightOn;
        int tmpCoin;
        const char* lightText;
    };
    // With 300 coins the bee takes 50 and the lightning 175, leaving 75. With 60 the bee leaves
    // 10, too few for the lightning. A held item is used before coins, so there the 10 stay.
    const Case cases[] = {
        {"video bee, free lightning", 0, true, false, 0, true, 1, true, 0, "FREE!"},
        {"coin bee, lightning item", 60, false, true, 2, true, 2, true, 10, "USE IT NOW"},
        {"60 coins: the bee only", 60, false, true, 0, true, 2, false, 10, "ONLY 175"},
        {"both paid with coins", 300, false, true, 0, true, 2, true, 75, "ONLY 175"},
        {"too poor for either", 40, false, true, 0, false, 2, false, 40, "ONLY 175"},
    };
    for (auto& c : cases) {
        Boosters b;
        b.tmpCoin = c.coins, b.canShowAD = c.video, b.noFreeLightning = c.noFree, b.lightningItems = c.items;
        // The bee draws first, so the lightning is judged on the coins the bee leaves.
        b.DrawBee();
        b.DrawLightning();
        EXPECT_EQ(b.beeIsOpened, c.beeOn) << c.what;
        EXPECT_EQ(b.beeNum, c.beeNum) << c.what;
        EXPECT_EQ(b.lightningIsOpened, c.lightOn) << c.what;
        EXPECT_EQ(b.tmpCoin, c.tmpCoin) << c.what;
        EXPECT_EQ(b.LightningText(), c.lightText) << c.what;
        EXPECT_EQ(b.IsCanCloseBee, !c.beeOn) << c.what << ": an off booster has nothing pending";
        EXPECT_EQ(b.IsCanCloseLight, !c.lightOn) << c.what;
    }
}

TEST(CityRules, BoosterSwitchesGiveBackAndTakeCoinsOrOpenTheShop) {
    Boosters b;
    b.tmpCoin = 60, b.noFreeLightning = true;
    b.DrawBee();
    b.DrawLightning();
    // A switch that returns true asks for the shop and stays off without taking coins: the count
    // is still 10, which BeeOff then raises to 60.
    EXPECT_TRUE(b.LightningOn()) << "175 coins are not there: the shop opens";
    EXPECT_FALSE(b.lightningIsOpened);
    b.BeeOff();
    EXPECT_EQ(b.tmpCoin, 60);
    EXPECT_FALSE(b.BeeOn());
    EXPECT_EQ(b.tmpCoin, 10);
    b.tmpCoin = 40;
    b.BeeOff();
    // BeeOff has just given back 50, making 90, so the count is set to 40 again to fall short of
    // the price.
    b.tmpCoin = 40;
    EXPECT_TRUE(b.BeeOn()) << "the coin bee needs 50";

    Boosters held;
    // 100 coins are fewer than the 175 a paid lightning costs, so switching on without the shop
    // shows that the item was used.
    held.tmpCoin = 100, held.noFreeLightning = true, held.lightningItems = 1;
    held.DrawLightning();
    held.LightningOff();
    EXPECT_FALSE(held.LightningOn());
    EXPECT_EQ(held.tmpCoin, 100) << "a held lightning item costs no coins";

    Boosters video;
    video.canShowAD = true;
    video.DrawBee();
    video.BeeOff();
    // Giving back 50 here would create coins that were never taken, so the refund depends on how
    // the bee was paid.
    EXPECT_EQ(video.tmpCoin, 0) << "the video bee never promised coins";
    EXPECT_EQ(video.Selected(true, false), 0);
}

TEST(CityRules, SelectionLineCloseCheckAndChallengeLine) {
    EXPECT_EQ(SelectionLine(2), "2 Boosters Selected");
    EXPECT_EQ(SelectionLine(1), "1 Boosters Selected");
    EXPECT_EQ(SelectionLine(0), "Select Your Boosters:");
    EXPECT_TRUE(CanClose(false, true, true, false, false)) << "no boosters shown";
    EXPECT_FALSE(CanClose(true, true, true, true, false));
    // Compared with the refused call above, only the last argument changes here and only the third
    // in the next call; either change alone allows closing.
    EXPECT_TRUE(CanClose(true, true, true, true, true));
    EXPECT_TRUE(CanClose(true, true, false, true, false));
    EXPECT_FALSE(CanClose(true, false, true, true, false));
    EXPECT_TRUE(CanClose(true, false, false, false, false));
    EXPECT_EQ(ChallengeLine("France", "Lyon", 37), "<color=#81191C>France-Lyon</color>LEVEL 37");
}

}  // namespace
