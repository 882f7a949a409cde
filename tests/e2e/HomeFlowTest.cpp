/*
 * Follows a player from a won level to the home scene, through the windows that open there and
 * into the next level. SetUp stores an old login time and an unclaimed reward and installs the
 * platform fakes before it boots the game, so that the boot finds them. The test then writes the
 * progress that a win leaves and calls GameToHome. WaitFor waits until one window is open alone,
 * TapOrFail presses its button and ClaimReward checks the coins, so the order of the windows is
 * tested along with what they give.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/ThemedPuzzleScene.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "features/BackGiftDialog.h"
#include "features/CommonRewardDialog.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/HomeScene.h"
#include "features/PendingRewardStore.h"
#include "features/SubsidyDialog.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/Main.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/UITips.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigFake.h"
#include "support/Harness.h"

using Framework::CommonRewardDialog;
using Framework::DataMgr;
using Framework::SceneMgr;
using Framework::UIMgr;

namespace {

// The real game, headless, from a won level back home: the new-country window, then the popup
// queue's gift window, stored reward, sign-in board and travel funds, each claimed by a tap.
class HomeFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<Harness>();
        // An earlier start 100 hours ago and a reward left unclaimed then.
        Framework::PrefUtil::SetDate("lastLoginTimeKey", Engine::Time::Now().AddHours(-100));
        Framework::PrefUtil::SetObject(
            "LocalData.PendingRewards",
            std::vector<Framework::PendingReward>{{"Mail", {{EItemType::Coin, 40}}, ItemSource::Mail, ADLocation::None, std::nullopt}});
        Framework::CommonUtil::OverrideDebugBuild(true);
        Platform::NativeDevice::Install(std::make_shared<Platform::FakeNativeDevice>());
        auto remote = std::make_unique<Platform::RemoteConfigFake>();
        // Turns the gift on by remote config. The value goes in first, as the object is then moved
        // into Install.
        remote->Activated["BackGiftIsOpen"] = "true";
        Platform::RemoteConfig::Install(std::move(remote));
        Platform::CloudStore::Install(Platform::LocalCloudStore::Open(":memory:"));
        Platform::CrashReporter::Install(std::make_unique<Platform::RecordingCrashReporter>());
        ASSERT_TRUE(harness->Boot([] { Game::BootGame(); }));
        // The boot leads this player straight into a puzzle. The cast gives null while another
        // scene is current, and the change must be over as well.
        ASSERT_TRUE(harness->RunUntil(
            [] { return std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()) && !SceneMgr::IsSceneChanging(); },
            20));
    }

    // Nothing but windows of T open (toasts included in "windows").
    template <class T>
    static bool OnlyOpen() {
        // T must be open, while toasts and the other listed windows must not. For T =
        // SubsidyDialog its own line passes through is_same_v, and the other four demand a count
        // of 0. A window type missing from this list goes unnoticed, so a new popup in the queue
        // needs a line here.
        return UIMgr::Count<T>() >= 1 && UIMgr::Count<Framework::UITips>() == 0 &&
               (std::is_same_v<T, CommonRewardDialog> || UIMgr::Count<CommonRewardDialog>() == 0) &&
               (std::is_same_v<T, Game::BackGiftDialog> || UIMgr::Count<Game::BackGiftDialog>() == 0) &&
               (std::is_same_v<T, Game::DailySevenDaysRewardsUI> || UIMgr::Count<Game::DailySevenDaysRewardsUI>() == 0) &&
               (std::is_same_v<T, Game::SubsidyDialog> || UIMgr::Count<Game::SubsidyDialog>() == 0) &&
               (std::is_same_v<T, Game::ThemedPuzzleWorldUnlock> || UIMgr::Count<Game::ThemedPuzzleWorldUnlock>() == 0);
    }
    template <class T>
    void WaitFor(const char* what) {
        // The state is checked twice: the second look, after the animation, catches a window that
        // opened in the meantime.
        ASSERT_TRUE(harness->RunUntil([] { return OnlyOpen<T>() && UIMgr::Get<T>()->transform(); }, 8)) << what;
        harness->RunFor(0.5);  // the open animation
        ASSERT_TRUE(OnlyOpen<T>()) << what << " alone";
    }
    void TapOrFail(const char* path) {
        // A failed ASSERT leaves this helper but not the test, so the message names the path and
        // what was hit instead.
        auto tap = harness->Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }

    // Claims the reward dialog on top and follows its coin counter until the dialog closes itself.
    void ClaimReward(int coinsAdded) {
        auto dialog = UIMgr::Get<CommonRewardDialog>();
        ASSERT_TRUE(dialog && dialog->transform());
        // Read before the tap, because the coins may reach the bag before the counter has
        // finished.
        int before = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
        TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
        const std::string coin = "CommonRewardDialog/Content/UI/ProGroup/Shop/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin";
        std::vector<int> seen;
        ASSERT_TRUE(harness->RunUntil([&] {
            // The label is read only while the dialog is open. Repeated values are dropped, so
            // seen holds the steps: from 200 with 300 added it must end at 500, and more than two
            // entries mean at least one value on the way.
            if (!dialog->IsClosed()) {
                int v = std::stoi(harness->Text(coin));
                if (seen.empty() || seen.back() != v) seen.push_back(v);
            }
            return dialog->IsClosed();
        }, 6)) << "the dialog closes itself";
        EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), before + coinsAdded);
        if (coinsAdded > 0) {
            EXPECT_GT(seen.size(), 2u) << "the counter counts up step by step";
            EXPECT_EQ(seen.back(), before + coinsAdded);
        }
        EXPECT_EQ(harness->Text("HomeUI/RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"),
                  std::to_string(before + coinsAdded));
    }

    std::unique_ptr<Harness> harness;
};

TEST_F(HomeFlowTest, AfterTheFirstCountryHomeOffersEachGiftInTurnThenPlayEntersTheNextLevel) {
    // The win of the first country's last level (12) as the board leaves it, then Continue.
    auto& local = *DataMgr::localData;
    // Both conditions come from SetUp. Without them the gift or the sign-in board would not be
    // due, and a later WaitFor would time out.
    ASSERT_EQ(local.BackGiftState.Value(), 1) << "away 100 hours: the gift is due";
    ASSERT_TRUE(local.DailySignRefreshed.Value()) << "a new sign-in day";
    // The progress is written and saved before GameToHome, so that the home scene finds it when it
    // chooses its windows.
    DataMgr::SetGameCurLevelId(13);
    DataMgr::SetGameCityId(3);
    DataMgr::SetGameCountryId(2);
    DataMgr::SetCurrentCityLevelList({});
    local.UnlockCountry = true;
    DataMgr::Save();
    HomeScene::GameToHome();

    WaitFor<Game::ThemedPuzzleWorldUnlock>("the new-country window first");
    TapOrFail("EpisodeUnlockDialog/Content/CommonBtn/BtnPress");

    WaitFor<Game::BackGiftDialog>("the returning-player gift");
    TapOrFail("BackGiftDialog/Content/CommonBtn/BtnPress");
    WaitFor<CommonRewardDialog>("its reward");
    ClaimReward(300);
    EXPECT_TRUE(Framework::CommonUtil::IsIimelimit8BeeInTime());

    // ClaimReward returned once the previous reward dialog had closed, so this is another one. Its
    // 40 coins are those stored in SetUp.
    WaitFor<CommonRewardDialog>("the stored reward");
    ClaimReward(40);

    WaitFor<Game::DailySevenDaysRewardsUI>("the sign-in board");
    TapOrFail("DailySevenDaysRewardsUI/Content/ClickArea");
    WaitFor<CommonRewardDialog>("the day's reward");
    ClaimReward(50);

    WaitFor<Game::SubsidyDialog>("the travel funds");
    TapOrFail("SubsidyDialog/Content/OKBtn/BtnPress");
    WaitFor<CommonRewardDialog>("their reward");
    ClaimReward(100);

    // Leaves time for a further window to open if the queue had one. By now the four rewards have
    // added 300 + 40 + 50 + 100 = 490 coins.
    harness->RunFor(4);
    EXPECT_FALSE(UIMgr::IsShowingWindow()) << "then nothing";
    // A claimed reward has to leave the store, or it would still count as pending.
    EXPECT_TRUE(Framework::PendingRewardStore::All().empty());

    TapOrFail("HomeUI/BtnGroup/PlayButton/BtnPress");
    ASSERT_TRUE(harness->RunUntil(
        [] { return std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()) && !SceneMgr::IsSceneChanging(); }, 10));
    EXPECT_EQ(Game::SystemManager::ThemedPuzzleSystem()->currentLevelID, 13);
}

}  // namespace
