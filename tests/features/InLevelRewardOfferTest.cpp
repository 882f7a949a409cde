/*
 * Tests the reward offers shown during a level, from the arithmetic to the windows. The weighted
 * draw is checked first through static functions with hand-made rows, so exact boundaries can be
 * named. A fixture then opens the offer window with counting callbacks, and its tests follow the
 * two roads out: declining, or watching a video that leads to the window granting the prize. The
 * last group covers a separate hint offer, which grants by a different rule. The random seed is
 * fixed so that a run can be repeated.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "board/ThemedPuzzleLevelProgressData.h"
#include "features/FreeRandomHintDialog.h"
#include "features/PromoteVideoRewardDialog.h"
#include "features/RandomFreeRewardDialog.h"
#include "framework/CusRandom.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "tests/features/RewardTestEnv.h"

using Game::PromoteVideoRewardDialog;
using Game::RandomFreeRewardDialog;
using Outcome = Platform::AdMediationFake::ShowOutcome;
using Row = Config::IngameVideoRewardConfig;

namespace {

// ---- the draw ------------------------------------------------------------------------------------

TEST(InLevelRewardDraw, EachRowTakesItsWeightSpanInTableOrder) {
    // The last number of a row is its weight, so the spans over the whole table are 0-9, 10-29,
    // 30-59 and 60-99.
    const std::vector<Row> table = {{1, 10, 30, 10}, {2, 22, 1, 20}, {3, 50, 2, 30}, {4, 10, 80, 40}};
    // Keeps rows 2 and 3 only, which shortens the sum to 20 + 30 = 50 and moves the spans to 0-19
    // and 20-49.
    const auto first = RandomFreeRewardDialog::InitialAwards(table);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(RandomFreeRewardDialog::WeightSum(first), 50);
    EXPECT_EQ(RandomFreeRewardDialog::WeightSum(table), 100);
    // The values sit on both sides of each edge. A draw equal to the sum, or below zero, lies
    // outside the spans and gives no row.
    struct Case {
        const std::vector<Row>* rows;
        int64_t r;
        std::optional<int> id;
    } cases[] = {
        {&first, 0, 2},  {&first, 19, 2},  {&first, 20, 3},  {&first, 49, 3},  {&first, 50, std::nullopt},
        {&table, 0, 1},  {&table, 9, 1},   {&table, 10, 2},  {&table, 59, 3},  {&table, 60, 4},
        {&table, 99, 4}, {&table, -1, std::nullopt},
    };
    for (auto& c : cases) {
        auto index = RandomFreeRewardDialog::DrawIndex(*c.rows, c.r);
        // DrawIndex answers with a position in the list it was given, not an ID: in the shortened
        // list position 0 is row 2. It is turned back into an ID for the comparison.
        EXPECT_EQ(index ? std::optional((*c.rows)[*index].ID) : std::nullopt, c.id) << "r " << c.r;
    }
}

TEST(InLevelRewardDraw, NegativeWeightsCountNothingAndLargeSumsDoNotWrap) {
    const std::vector<Row> negative = {{1, 10, 5, -50}, {2, 22, 1, 10}};
    // The -50 counts as 0. Added as it stands it would give -40, and the second row could not be
    // drawn.
    EXPECT_EQ(RandomFreeRewardDialog::WeightSum(negative), 10);
    // The negative row has no span, so even the lowest draw falls to the row after it.
    EXPECT_EQ(RandomFreeRewardDialog::DrawIndex(negative, 0), 1u);
    // With no positive weight there is nothing to draw, and the caller gets an empty result
    // instead of a default row.
    EXPECT_EQ(RandomFreeRewardDialog::DrawIndex(std::vector<Row>{{1, 10, 5, 0}, {2, 22, 1, -3}}, 0), std::nullopt);
    EXPECT_EQ(RandomFreeRewardDialog::MultipleAwards({}), std::nullopt);
    EXPECT_EQ(RandomFreeRewardDialog::MultipleAwards({{1, 10, 5, 0}}), std::nullopt);

    const std::vector<Row> huge = {{1, 10, 5, INT_MAX}, {2, 22, 1, INT_MAX}};
    // The sum is about 4.29 billion, more than a 32-bit int holds, so the adding must be done in
    // 64 bits.
    EXPECT_EQ(RandomFreeRewardDialog::WeightSum(huge), 2 * int64_t(INT_MAX));
    // The first row covers 0 to INT_MAX - 1, so this draw lands five places into the second.
    EXPECT_EQ(RandomFreeRewardDialog::DrawIndex(huge, int64_t(INT_MAX) + 5), 1u);
    Framework::CusRandom::SetSeed(11);
    // Each draw over these weights must find a row; a wrapped sum would show up as an empty
    // result.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(RandomFreeRewardDialog::MultipleAwards(huge));
}

// The source travels with the granted items, so each mode needs its own; outside a level there is
// none to name.
TEST(InLevelRewardSource, TheGrantsSourceFollowsTheGameMode) {
    EXPECT_EQ(PromoteVideoRewardDialog::SourceOf(GameMode::Main), ItemSource::ClassicIngameRewardVideo);
    EXPECT_EQ(PromoteVideoRewardDialog::SourceOf(GameMode::Daily), ItemSource::DailyThemeIngameRewardVideo);
    EXPECT_EQ(PromoteVideoRewardDialog::SourceOf(GameMode::None), ItemSource::None);
}

// ---- the offer window ----------------------------------------------------------------------------

class InLevelRewardOffer : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        if (HasFatalFailure()) return;
        Game::SystemManager::Init();
        // The mode decides the source of the grant, and the level id decides whose progress data
        // counts the watched video. watchADCount below reads the same level 7.
        Game::SystemManager::ThemedPuzzleSystem()->gameMode = GameMode::Main;
        Game::SystemManager::ThemedPuzzleSystem()->currentLevelID = 7;
        Framework::CusRandom::SetSeed(1234);
    }
    // Windows are closed before the base is torn down, because an open offer still holds callbacks
    // that point at this fixture's counters.
    void TearDown() override {
        Framework::UIMgr::Clean();
        Frames(2);
        RewardTestEnv::TearDown();
    }
    // The arguments are spelled with their exact types, since a bare lambda or nullptr would have
    // a type of its own. The null game manager means there is no board behind the offer.
    std::shared_ptr<RandomFreeRewardDialog> OpenOffer() {
        Framework::UIMgr::Open<RandomFreeRewardDialog>(ADLocation::ClassicIngameRewardVideo,
                                                       RandomFreeRewardDialog::Action([this] { ++watched; }),
                                                       RandomFreeRewardDialog::Action([this] { ++declined; }),
                                                       static_cast<BaseGameManager*>(nullptr));
        return WaitOpen<RandomFreeRewardDialog>();
    }
    // Waits until the window has really gone, so the next OpenOffer cannot pick up the old one.
    void Decline(const std::shared_ptr<RandomFreeRewardDialog>& offer) {
        ASSERT_TRUE(Press(offer, "Content/CloseBtn/BtnPress"));
        ASSERT_TRUE(RunUntil([] { return Framework::UIMgr::Count<RandomFreeRewardDialog>() == 0; }));
    }
    int watchADCount() const {
        auto* world = Game::SystemManager::ThemedPuzzleSystem();
        return world->GetThemedPuzzleLevelProgressData(7)->watchADCount;
    }
    int watched = 0, declined = 0;
};

TEST_F(InLevelRewardOffer, TheFirstThreeOffersCountEvenDeclinedAndNeverDrawRowsOneAndFour) {
    // The saved count goes up with each offer though none is watched, and while it is below three
    // at opening, only rows 2 and 3 may come up.
    for (int i = 1; i <= 3; ++i) {
        auto offer = OpenOffer();
        ASSERT_TRUE(offer && offer->item());
        EXPECT_TRUE(offer->item()->ID == 2 || offer->item()->ID == 3) << "offer " << i << " drew row " << offer->item()->ID;
        Decline(offer);
        EXPECT_EQ(Framework::DataMgr::localData->IngameRewardVideo.Value(), i);
        EXPECT_EQ(declined, i);
    }
    // Twenty more offers are collected as a set, since one draw could fall on row 2 or 3 by
    // chance. The fixed seed keeps the outcome the same between runs.
    std::set<int> drawn;
    for (int i = 0; i < 20; ++i) {
        auto offer = OpenOffer();
        ASSERT_TRUE(offer && offer->item());
        drawn.insert(offer->item()->ID);
        Decline(offer);
    }
    EXPECT_TRUE(drawn.contains(1) || drawn.contains(4)) << "from the fourth offer on every row can be drawn";
    EXPECT_EQ(Framework::DataMgr::localData->IngameRewardVideo.Value(), 3) << "the count stops at three";
    EXPECT_EQ(watched, 0);
    EXPECT_EQ(watchADCount(), 0);
}

// Runs once with the video watched to the end and once with it closed early; the expectations are
// the same for both.
class InLevelRewardWatch : public InLevelRewardOffer, public testing::WithParamInterface<Outcome> {};

// The prize follows the video's close, its reward earned or not: a coin prize without a board
// still reaches the inventory.
TEST_P(InLevelRewardWatch, TheVideosCloseOpensTheRewardWindowWhichGrantsAtOnce) {
    auto& ads = AdsReady();
    ads.DefaultShow = GetParam();
    // Starts past the first three offers, so the whole table can be drawn in the search for a coin
    // prize.
    Framework::DataMgr::localData->IngameRewardVideo = 3;
    std::optional<Row> item;
    std::shared_ptr<RandomFreeRewardDialog> offer;
    // Reopens the offer until it holds coins, at most 50 times. The old offer is declined only
    // when another is needed, so the one that ends the loop is still open to be pressed.
    for (int tries = 0; tries < 50 && !(item && item->RewardType == int(EItemType::Coin)); ++tries) {
        if (offer) Decline(offer);
        offer = OpenOffer();
        ASSERT_TRUE(offer && offer->item());
        item = offer->item();
    }
    ASSERT_EQ(item->RewardType, int(EItemType::Coin));
    // The search may have declined several offers; cleared here so the later check sees only what
    // watching does.
    declined = 0;
    const int coins = Count(EItemType::Coin);
    ASSERT_TRUE(Press(offer, "Content/OKBtn/BtnPress"));
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(watchADCount(), 1);
    EXPECT_EQ(ads.CountCalls("Show Rewarded"), 1u) << testing::PrintToString(ads.Calls);
    auto reward = WaitOpen<PromoteVideoRewardDialog>();
    ASSERT_TRUE(reward);
    EXPECT_EQ(Framework::UIMgr::Count<RandomFreeRewardDialog>(), 0);
    EXPECT_EQ(TextAt(reward, "Content/Reward/Text(TMP)"), "+" + std::to_string(item->RewardCount));
    EXPECT_TRUE(Active(reward, "Content/Reward/Coin"));
    EXPECT_FALSE(Active(reward, "Content/Reward/Bee"));
    // The coins are in the inventory before the reward window's button is pressed. The same sum is
    // checked again after the press, which must not grant a second time.
    EXPECT_EQ(Count(EItemType::Coin), coins + item->RewardCount);
    EXPECT_EQ(declined, 0);
    ASSERT_TRUE(Press(reward, "Content/OKBtn/BtnPress"));
    EXPECT_TRUE(RunUntil([] { return Framework::UIMgr::Count<PromoteVideoRewardDialog>() == 0; }));
    EXPECT_EQ(Count(EItemType::Coin), coins + item->RewardCount) << "granted once";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, InLevelRewardWatch, ::testing::Values(Outcome::Watched, Outcome::ClosedEarly),
                         [](const auto& info) { return info.param == Outcome::Watched ? "Watched" : "ClosedEarly"; });

TEST_F(InLevelRewardOffer, AnOfferWithNothingToDrawCannotBeWatchedOnlyDeclined) {
    // While the first offers last only rows 2 and 3 can be drawn: weigh nothing else.
    auto table = Framework::ConfigMgr::GetAll<Row>();
    ASSERT_TRUE(table);
    // Rows 1 and 4 keep a weight but are barred from the first offers, and rows 2 and 3 weigh 0,
    // so the sum is 0 and no item is drawn. The rows are changed in place, before the offer opens
    // and draws.
    for (auto& row : *table) row.Weight = row.ID == 1 || row.ID == 4 ? 50 : 0;
    auto& ads = AdsReady();
    auto offer = OpenOffer();
    ASSERT_TRUE(offer);
    EXPECT_FALSE(offer->item());
    ASSERT_TRUE(Press(offer, "Content/OKBtn/BtnPress"));
    Frames(3);
    // The button goes dead instead of starting a video that would have no prize to give; declining
    // still works.
    EXPECT_FALSE(offer->transform()->Find("Content/OKBtn/BtnPress")->GetComponent<Engine::Button>()->Interactable());
    EXPECT_EQ(Framework::UIMgr::Count<RandomFreeRewardDialog>(), 1) << "the offer stays open";
    EXPECT_EQ(ads.CountCalls("Show Rewarded"), 0u);
    EXPECT_EQ(watched, 0);
    Decline(offer);
    EXPECT_EQ(declined, 1);
}

TEST_F(InLevelRewardOffer, TheRewardWindowIgnoresArgumentsOfOtherKinds) {
    // The window opens in both cases, but neither a ready-made item list nor a string may be taken
    // as the prize, so the coin count must not move.
    const int coins = Count(EItemType::Coin);
    Framework::UIMgr::Open<PromoteVideoRewardDialog>(std::vector<Framework::ItemData>{{EItemType::Coin, 30, true}});
    ASSERT_TRUE(WaitOpen<PromoteVideoRewardDialog>());
    // The first window is removed so that the second WaitOpen can find only the new one.
    Framework::UIMgr::Clean();
    Framework::UIMgr::Open<PromoteVideoRewardDialog>(std::string("coins"), static_cast<BaseGameManager*>(nullptr));
    ASSERT_TRUE(WaitOpen<PromoteVideoRewardDialog>());
    EXPECT_EQ(Count(EItemType::Coin), coins);
}

// The random-hint offer that no screen opens: its video grants through the reward callback only.
struct HintCase {
    const char* name;
    GameMode mode;
    Outcome outcome;
    size_t shown;
    int granted;
};
// Lets GoogleTest print the case's name when it fails, as it does not know how to print the struct
// itself.
void PrintTo(const HintCase& c, std::ostream* os) { *os << c.name; }
class FreeRandomHint : public InLevelRewardOffer, public testing::WithParamInterface<HintCase> {};

TEST_P(FreeRandomHint, ItsVideoGrantsOnlyWhenItsRewardIsEarned) {
    const auto& c = GetParam();
    auto& ads = AdsReady();
    ads.DefaultShow = c.outcome;
    // Replaces the Main mode set by the fixture, and must come before the window opens and its
    // button is pressed.
    Game::SystemManager::ThemedPuzzleSystem()->gameMode = c.mode;
    int granted = 0;
    Framework::UIMgr::Open<Game::FreeRandomHintDialog>(2, std::function<void()>([&] { ++granted; }));
    auto offer = WaitOpen<Game::FreeRandomHintDialog>();
    ASSERT_TRUE(offer);
    // The 2 passed to Open is the amount that appears in the text.
    EXPECT_EQ(TextAt(offer, "Content/UI/Text_Description/Text"), "2 random hint");
    ASSERT_TRUE(Press(offer, "Content/UI/CommonBtn"));
    // Gives the video time to end and its callback time to arrive before anything is counted.
    RunFor(1);
    EXPECT_EQ(ads.CountCalls("Show Rewarded"), c.shown);
    EXPECT_EQ(granted, c.granted);
    // A window whose video was shown closes itself, and one that showed none stays open, as in the
    // case outside a level.
    EXPECT_EQ(Framework::UIMgr::Count<Game::FreeRandomHintDialog>(), c.shown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeRandomHint,
                         testing::Values(HintCase{"WatchedInALevel", GameMode::Main, Outcome::Watched, 1, 1},
                                         HintCase{"ClosedEarlyInALevel", GameMode::Main, Outcome::ClosedEarly, 1, 0},
                                         HintCase{"WatchedInTheDaily", GameMode::Daily, Outcome::Watched, 1, 1},
                                         HintCase{"OutsideAnyLevel", GameMode::None, Outcome::Watched, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
