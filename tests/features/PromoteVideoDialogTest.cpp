/*
 * Drives the offer to watch a video for a reward, from opening the dialog to the stored reward,
 * with a scripted ad service in place of a real one. A test starts the ads, queues an outcome
 * where it needs one, opens the dialog with an ad row and taps a button; the checks then read the
 * stored rewards, the callbacks, the ad location or the collected event rows. One separate test
 * reads the shipped ad table straight from its file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "config/ADConfig.h"
#include "config/ConfigLookup.h"
#include "features/ShopSystem.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/ADMgr.h"
#include "services/PromoteVideoDialog.h"
#include "support/RowCollector.h"
#include "tests/features/RewardTestEnv.h"
#include "tests/support/ScriptedAds.h"

using Framework::UIMgr;
using Outcome = Platform::AdMediationFake::ShowOutcome;

class PromoteVideoDialogTest : public RewardTestEnv {
protected:
    // The shipped ad table and the shop's row of placement InShopVideo.
    Platform::AdMediationFake& StartAds() {
        // The fake is returned so that a test can set the revenue or queue a show outcome before
        // it taps the OK button, which is when the video is asked for.
        auto& ads = TestSupport::StartScriptedAds();
        Frames(2);
        TestSupport::MakeAdReady(ads, AdType::Reward);
        return ads;
    }
    // Returns a copy, so a test can change RewardID without touching the loaded table. If the row
    // is missing the result is a default ADConfig, and the test then fails at its own checks
    // rather than on a null pointer.
    static Config::ADConfig ShopRow() {
        auto rows = Framework::ConfigMgr::GetAll<Config::ADConfig>();
        const auto* row = Config::FindRowById(rows.get(), int(ADLocation::InShopVideo), "ADConfig");
        return row ? *row : Config::ADConfig{};
    }
    std::shared_ptr<PromoteVideoDialog> Open(const Config::ADConfig& row) {
        PromoteVideoDialog::Show(row, ADLocation::InShopVideo);
        return WaitOpen<PromoteVideoDialog>();
    }
    // False both when the path finds nothing and when the tap does not succeed.
    bool TapIn(const std::shared_ptr<PromoteVideoDialog>& dialog, const char* path) {
        auto* t = Find(dialog, path);
        return t && screen.Tap(t->GetGameObject());
    }
};

TEST_F(PromoteVideoDialogTest, WatchedToTheEndTheRowsCoinsGoToTheRewardDialogWithTheVideoBadge) {
    // Created before the ads start, so it is already in place when the dialog and the video send
    // their rows.
    TestSupport::RowCollector collector;
    auto& ads = StartAds();
    ads.RevenuePerShow = 0.01;
    auto row = ShopRow();
    auto reward = ShopSystem::GetRewardConfigByID(row.RewardID);
    // The assertion has to stop the test here, because the reward is dereferenced in the checks
    // below.
    ASSERT_TRUE(reward) << "the shipped shop row names a reward";
    auto dialog = Open(row);
    ASSERT_TRUE(dialog);
    EXPECT_NE(TextAt(dialog, PromoteVideoDialog::kDescription.path).find(std::to_string(reward->CoinCount)),
              std::string::npos);
    ASSERT_TRUE(TapIn(dialog, PromoteVideoDialog::kOkBtn.path));
    EXPECT_TRUE(ADMgr::CloseShopVideo);
    ASSERT_TRUE(RunUntil([] { return !Stored().empty(); }, 3)) << "the earned coins are kept for the claim";
    ASSERT_EQ(Stored().size(), 1u);
    const auto& stored = Stored()[0];
    ASSERT_EQ(stored.items.size(), 1u);
    EXPECT_EQ(stored.items[0].itemType, EItemType::Coin);
    EXPECT_EQ(stored.items[0].num, reward->CoinCount);
    // The badge flag travels with the stored item, so a claim made later can still show that the
    // coins came from a video.
    EXPECT_TRUE(stored.items[0].showAdIcon);
    EXPECT_EQ(stored.title, reward->Title);
    EXPECT_EQ(stored.itemSource, ItemSource::CloseShopVideo);
    ASSERT_TRUE(WaitOpen<Framework::CommonRewardDialog>());

    ASSERT_TRUE(collector.WaitForRows("GameEventFunnel", 3));
    std::vector<int> steps;
    // Only the ids are compared, and the whole list must match: a repeated step or a further one
    // that has arrived by now fails the test just as a missing one does.
    for (auto& r : collector.Rows("GameEventFunnel")) steps.push_back(r["event_id"].get<int>());
    std::sort(steps.begin(), steps.end());  // separate POSTs may arrive in any order
    EXPECT_EQ(steps, (std::vector<int>{31, 32, 34}));
    ASSERT_TRUE(collector.WaitForRows("RewardAD", 1));
    EXPECT_EQ(collector.Rows("RewardAD")[0]["ingame_position"], "CloseShopVideo");
}

// Combines the dialog fixture with a parameter, so the body runs once for each outcome listed in
// the instantiation, each time on a new fixture.
class PromoteVideoOutcomeTest : public PromoteVideoDialogTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(PromoteVideoOutcomeTest, AVideoNotWatchedToTheEndGrantsNothing) {
    auto& ads = StartAds();
    // Queued before the tap, since the script must be there when the video is shown.
    ads.ShowScripts.push_back(GetParam());
    auto dialog = Open(ShopRow());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(TapIn(dialog, PromoteVideoDialog::kOkBtn.path));
    Frames(10);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(OpenDialogs(), 0);
    EXPECT_EQ(ADMgr::curLocation, ADLocation::None) << "the next play period counts sign-in again";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PromoteVideoOutcomeTest, ::testing::Values(Outcome::ClosedEarly, Outcome::DisplayFailed));

TEST_F(PromoteVideoDialogTest, CloseGrantsNothingAndRunsTheNoWatchCallback) {
    StartAds();
    int noWatch = 0;
    // The third argument is the watch callback, left null here; the fourth runs when the player
    // declines the video.
    PromoteVideoDialog::Show(ShopRow(), ADLocation::InShopVideo, nullptr, [&] { ++noWatch; });
    auto dialog = WaitOpen<PromoteVideoDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(TapIn(dialog, PromoteVideoDialog::kCloseBtn.path));
    Frames(10);
    EXPECT_EQ(noWatch, 1);
    EXPECT_EQ(UIMgr::Count<PromoteVideoDialog>(), 0);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(PromoteVideoDialogTest, ARowNamingNoRewardClosesAtOnceWithoutAVideo) {
    auto& ads = StartAds();
    auto row = ShopRow();
    // The log check below searches for this same number, so the two must change together.
    row.RewardID = 987654;
    Engine::LogCapture log;
    PromoteVideoDialog::Show(row, ADLocation::InShopVideo);
    Frames(30);
    EXPECT_EQ(UIMgr::Count<PromoteVideoDialog>(), 0);
    // Closing alone is not enough: the ad service must not have been asked to show anything.
    EXPECT_EQ(ads.CountCalls("Show "), 0u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "987654"));
}

TEST(ShippedAdTable, HoldsEachPlacementOnce) {
    // Read like the game: the shipped table file through the configuration loader.
    std::ifstream in(std::string(CLUEWAY_SOURCE_DIR) + "/assets/Config/android_adconfig_a.json");
    ASSERT_TRUE(in);
    auto rows = Engine::Json::parse(in);
    std::vector<int> ids;
    for (auto& r : rows) ids.push_back(r["ID"].get<int>());
    // Sorting makes the order of rows in the file irrelevant. The exact comparison with 1 to 12
    // catches gaps and repeats alike: a second row with ID 5 makes thirteen entries, and a lost
    // row makes eleven.
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back(i);
    EXPECT_EQ(ids, expected);
}

TEST_F(PromoteVideoDialogTest, TheInLevelPlacementRunsItsWatchCallbackAndCountsTheVideoBeforeItPlays) {
    auto& ads = StartAds();
    // With no answer from the ad service the video never reports an end, so a callback or count
    // seen below can only come from the press itself.
    ads.ShowScripts.push_back(Outcome::NoAnswer);
    Game::SystemManager::Init();
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    ASSERT_TRUE(world);
    // The watch count is kept per level, so the level set here must be the one whose progress is
    // read before and after the press.
    world->currentLevelID = 3;
    int before = world->GetThemedPuzzleLevelProgressData(3)->watchADCount;
    int watched = 0;
    PromoteVideoDialog::Show(ShopRow(), ADLocation::ClassicIngameRewardVideo, [&] { ++watched; });
    auto dialog = WaitOpen<PromoteVideoDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(TapIn(dialog, PromoteVideoDialog::kOkBtn.path));
    EXPECT_EQ(watched, 1) << "at the press, before the video";
    EXPECT_EQ(world->GetThemedPuzzleLevelProgressData(3)->watchADCount, before + 1);
    EXPECT_EQ(dialog->curItemSource, ItemSource::ClassicIngameRewardVideo);
}
