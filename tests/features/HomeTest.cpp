/*
 * Runs the home scene under a simulated environment and checks what the player would meet there:
 * the queue of popups, the way from the Play button into a level, and the counters and background.
 * Tests generally write the saved data first and enter the scene afterwards, since entering is
 * what reads it. They then advance time or frames, press buttons by path, and look at the open
 * windows, the saved flags and the recorded analytics events.
 */
#include <gtest/gtest.h>

#include "tests/support/RowCollector.h"
#include "platform/Attribution.h"
#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Image.h"
#include "features/BackGiftDialog.h"
#include "features/DailySevenDaysRewardsUI.h"
#include "features/HomeComponents.h"
#include "features/HomeScene.h"
#include "features/HomeUI.h"
#include "features/HoneyBeeDialogUI.h"
#include "framework/PendingRewardStore.h"
#include "features/PopupChecker.h"
#include "features/SubsidyDialog.h"
#include "framework/LoginScene.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UITips.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "modes/WorldComingSoon.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"
#include "tests/features/RewardTestEnv.h"

using Framework::DataMgr;
using Framework::PopupChecker;
using Framework::PopupCheckScene;
using Framework::SceneMgr;
using Framework::UIMgr;

namespace {

class HomeTest : public RewardTestEnv {
protected:
    void SetUp() override {
        RewardTestEnv::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so this check stops
        // the systems from starting on a half-built environment.
        if (HasFatalFailure()) return;
        Game::SystemManager::Init();
    }
    // Returns void because ASSERT macros need it. A failure here leaves only this helper, and the
    // calling test carries on.
    void GoHome() {
        auto change = SceneMgr::ChangeScene<HomeScene>(LoadingType::None);
        RunUntilDone(change);
        ASSERT_TRUE(change.Result());
    }
    // Gives null when no scene is current or when the window found is not a HomeUI, so callers
    // that need it should assert it.
    static std::shared_ptr<HomeUI> Home() { return std::dynamic_pointer_cast<HomeUI>(SceneMgr::curScene() ? UIMgr::Get<HomeUI>() : nullptr); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    // Marks levels 1 to n complete and makes the next one current: 2 gives the list {1, 2} and
    // level 3, and 0 gives an empty list and level 1.
    static void CompleteLevels(int n) {
        std::vector<int> done;
        for (int i = 1; i <= n; ++i) done.push_back(i);
        DataMgr::SetCurrentCityLevelList(done);
        DataMgr::SetGameCurLevelId(n + 1);
    }
};

// ---- the popup queue -----------------------------------------------------------------------------

TEST_F(HomeTest, TheQueueOffersGiftStoredRewardsSignInAndTravelFundsInTurnOnlyWhileNoWindowIsOpen) {
    // Everything the queue can offer is made due before the scene is entered, so the order in
    // which windows appear comes from the queue and not from the order of these lines.
    Local().BackGiftState = 1;
    Local().DailySignRefreshed = true;
    DataMgr::SetSignDays(1);
    CompleteLevels(2);
    Framework::PendingRewardStore::Add({"One", {{EItemType::Coin, 5}}, ItemSource::Mail, ADLocation::None, std::nullopt});
    Framework::PendingRewardStore::Add({"Two", {{EItemType::Bee, 1}}, ItemSource::Mail, ADLocation::None, std::nullopt});
    GoHome();

    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<Game::BackGiftDialog>() == 1; }, 3));
    // Three seconds pass with the gift window open while both stored rewards, the sign-in and the
    // funds are waiting; none of them may open on top.
    RunFor(3);
    EXPECT_EQ(OpenDialogs(), 0) << "nothing more opens under the gift window";
    ASSERT_TRUE(Press(UIMgr::Get<Game::BackGiftDialog>(), "Content/CommonBtn/BtnPress"));
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1) << "the gift's own reward";
    Claim(Dialogs()[0]);
    ASSERT_TRUE(RunUntil([] { return OpenDialogs() == 2; }, 6)) << "both stored rewards together";
    Frames(10);
    // The two dialogs opened together must not share a sorting order; they count down from 99.
    EXPECT_EQ(Dialogs()[0]->sortingOrder(), 99);
    EXPECT_EQ(Dialogs()[1]->sortingOrder(), 98);
    EXPECT_EQ(UIMgr::Count<Game::DailySevenDaysRewardsUI>(), 0);

    // A stored reward closed unclaimed comes back at the next free tick.
    UIMgr::Close(*Dialogs()[1]);
    // The second dialog was closed first, which leaves index 0 still pointing at the one to claim.
    Claim(Dialogs()[0]);
    // Asking for an unclaimed dialog and one stored entry tells the reopened reward apart from the
    // claimed dialog, which may still be closing.
    ASSERT_TRUE(RunUntil([] { return OpenDialogs() == 1 && !Dialogs()[0]->claimed() && Stored().size() == 1; }, 6));
    Frames(10);
    Claim(Dialogs()[0]);
    ASSERT_TRUE(Press(WaitOpen<Game::DailySevenDaysRewardsUI>(), "Content/ClickArea"));
    // Claiming the day clears the flag, so the sign-in window is not due again at the next check.
    EXPECT_FALSE(Local().DailySignRefreshed.Value());
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    Claim(Dialogs()[0]);
    auto funds = WaitOpen<Game::SubsidyDialog>();
    // Both the flag and the stored reward are checked before the button is pressed, which shows
    // that opening the window sets them.
    EXPECT_TRUE(Local().GuideSubsidy.Value());
    ASSERT_EQ(Stored().size(), 1u) << "the travel funds are stored as their window opens";
    ASSERT_TRUE(Press(funds, "Content/OKBtn/BtnPress"));
    Frames(10);
    ASSERT_EQ(OpenDialogs(), 1);
    Claim(Dialogs()[0]);
    ASSERT_TRUE(RunUntil([] { return !UIMgr::IsShowingWindow(); }, 6));
    // The extra time after the last window closes gives a leftover check the chance to open
    // something.
    RunFor(3);
    EXPECT_FALSE(UIMgr::IsShowingWindow()) << "then nothing more";
    EXPECT_EQ(PopupChecker::QueueLength(PopupCheckScene::Home), 0u);
}

TEST_F(HomeTest, NoCheckRunsUnderAToastAndEnteringALevelEmptiesTheHomeQueue) {
    GoHome();
    // Lets the checks from entering the scene run out while nothing is due, so the reward added
    // next has to wait for the Register call below.
    RunFor(2);
    Framework::PendingRewardStore::Add({"One", {{EItemType::Coin, 5}}, ItemSource::Mail, ADLocation::None, std::nullopt});
    // The toast lasts 2 s. At 1.5 s the reward must still be held back, and within the next 4 s it
    // must open.
    Framework::UITips::Show("hello", TipsPosition::Center, 2);
    PopupChecker::Register(PopupCheckScene::Home);
    RunFor(1.5);
    EXPECT_EQ(OpenDialogs(), 0);
    ASSERT_TRUE(RunUntil([] { return OpenDialogs() == 1; }, 4));
    // Registering the checks of the other scene drops whatever was still queued for home.
    PopupChecker::Register(PopupCheckScene::Game);
    EXPECT_EQ(PopupChecker::QueueLength(PopupCheckScene::Home), 0u);
}

// ---- the Play road -------------------------------------------------------------------------------

TEST_F(HomeTest, ThePlayRoad) {
    auto sdk = Platform::InstallRecordingEventServices();
    // Counts afresh from the whole recording on each call, so the number is a running total over
    // the cases and not a count per case.
    auto clicks = [&] {
        auto events = sdk->Of("analytics");
        return std::count_if(events.begin(), events.end(), [](auto& e) { return e.args["name"] == "Click Level"; });
    };
    long clicked = 0;
    // One row per way the Play button can answer: enter the level, show the coming-soon window, or
    // do neither. In the second row a stored 100 for a level missing from the city's list still
    // enters and counts as 99, while in the fourth 140 is refused.
    struct Case {
        const char* what;
        int city;
        std::vector<int> done;
        int level;
        int storedPercent;  // -1: none
        bool enters;
        bool comingSoon;
        int percentBefore;
    } cases[] = {
        {"a fresh level", 1, {}, 1, -1, true, false, 0},
        {"noted 100 but not in the city's list", 1, {}, 1, 100, true, false, 99},
        {"already complete", 1, {1}, 1, -1, false, false, 0},
        {"above 100", 1, {}, 1, 140, false, false, 0},
        {"a country coming soon", 7, {}, 61, -1, false, true, 0},
        {"no country row", 99, {}, 1, -1, false, false, 0},
    };
    GoHome();
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataMgr::SetGameCityId(c.city);
        DataMgr::SetCurrentCityLevelList(c.done);
        DataMgr::SetGameCurLevelId(c.level);
        // Percentages are remembered for the run: start each case with none held or stored.
        World().RemoveThemedPuzzleLevelProgressData(c.level);
        // Written straight to the preferences, after the removal above, so the world has to read
        // it back from storage. For level 1 the key is "LevelProgressKey1".
        if (c.storedPercent >= 0) Engine::Prefs::Get().SetInt("LevelProgressKey" + std::to_string(c.level), c.storedPercent);
        // Cleared so that a matching id after the click can only come from this case.
        World().currentLevelID = 0;
        // Created inside the loop and before the click, so each case looks at its own messages.
        Engine::LogCapture log;
        Home()->OnPlayBtnClick();
        EXPECT_EQ(SceneMgr::IsSceneChanging(), c.enters);
        EXPECT_EQ(UIMgr::Count<Game::WorldComingSoon>(), c.comingSoon ? 1 : 0);
        if (c.enters) {
            EXPECT_EQ(World().currentLevelID, c.level);
            EXPECT_EQ(World().currentLevelProgressBeforePlay, c.percentBefore);
            // The expected total grows only for cases that enter: 1 after the first, 2 after the
            // second.
            EXPECT_EQ(clicks(), ++clicked) << "the level click is reported";
            // The change must finish before going home again, because the next case needs a live
            // HomeUI to click.
            ASSERT_TRUE(RunUntil([] { return !SceneMgr::IsSceneChanging(); }, 10));
            GoHome();
        }
        if (c.city == 99) {
            EXPECT_TRUE(log.Contains("can not find country config"));
        }
        // Closed for each case, so the next one starts counting from zero windows.
        UIMgr::Close<Game::WorldComingSoon>();
        Frames(2);
    }
}

TEST_F(HomeTest, ComingHomeAfterANewCountryShowsItsWindowFirstAndClearsTheFlag) {
    // The new country and the gift are both due, so the test shows which goes first: the gift may
    // open only after the country window's button is pressed.
    Local().UnlockCountry = true;
    DataMgr::SetGameCountryId(2);
    Local().BackGiftState = 1;
    HomeScene::GameToHome();
    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<Game::ThemedPuzzleWorldUnlock>() == 1; }, 10));
    Frames(5);
    EXPECT_FALSE(Local().UnlockCountry.Value());
    EXPECT_EQ(UIMgr::Get<Game::ThemedPuzzleWorldUnlock>()->countryId, 2);
    EXPECT_EQ(UIMgr::Count<Game::BackGiftDialog>(), 0);
    EXPECT_EQ(World().gameMode, GameMode::None);
    ASSERT_TRUE(Press(UIMgr::Get<Game::ThemedPuzzleWorldUnlock>(), "Content/CommonBtn/BtnPress"));
    EXPECT_TRUE(RunUntil([] { return UIMgr::Count<Game::BackGiftDialog>() == 1; }, 3));
}

// ---- the home screen's parts ---------------------------------------------------------------------

TEST_F(HomeTest, TheHomeScreenShowsTheLevelAndCountersAndHidesWhatIsOff) {
    // Installed before the scene is entered, or the "Open Home" event checked at the end would be
    // missed.
    auto sdk = Platform::InstallRecordingEventServices();
    DataMgr::SetGameCurLevelId(12);
    Framework::ItemMgr::SetItemCount(EItemType::Coin, 345);
    GoHome();
    auto home = Home();
    ASSERT_TRUE(home);
    EXPECT_EQ(TextAt(home, "BtnGroup/PlayButton/BtnPress/ThemeName"), "Level 12");
    EXPECT_EQ(TextAt(home, "RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"), "345");
    for (auto* off : {"BtnArry/FanPageButton", "BtnArry/FBLoginButton", "BtnGroup/DailyButton", "Email_Button"})
        EXPECT_FALSE(Active(home, off)) << off;
    // No frame runs between the grant and the check, so 345 + 5 must be on the counter by the time
    // AddItem returns.
    Framework::ItemMgr::AddItem(EItemType::Coin, 5, ItemSource::Mail, false, false, true);
    EXPECT_EQ(TextAt(home, "RubyBalanceSlider/BtnPress/AniPack/Image/Text_coin"), "350") << "the counter follows";
    auto events = sdk->Of("analytics");
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](auto& e) { return e.args["name"] == "Open Home"; }));
}

TEST_F(HomeTest, TheBeeCounter) {
    // The counter is shown when there are bees or when two levels are complete: 0 bees with one
    // level stays hidden, 0 bees with two shows "0". Counts above 999 are written as 999.
    struct Case {
        int bees;
        int levelsDone;
        bool shown;
        const char* text;
    } cases[] = {{1000, 0, true, "999"}, {0, 1, false, "0"}, {0, 2, true, "0"}, {4, 0, true, "4"}};
    GoHome();
    auto* bee = SceneMgr::curScene()->transform()->Find("BeeCount")->GetComponent<Game::BeeCount>();
    for (auto& c : cases) {
        Framework::ItemMgr::SetItemCount(EItemType::Bee, c.bees);
        CompleteLevels(c.levelsDone);
        bee->Refresh();
        // Looks at the whole parent chain, so hiding an object above the text counts as hidden
        // too.
        EXPECT_EQ(bee->countText->GetGameObject()->ActiveInHierarchy(), c.shown) << c.bees << " bees";
        EXPECT_EQ(bee->countText->GetText(), c.text);
    }

    // The free bees: 30 minutes counting down every 60 s, then the count again and state 0.
    Local().BackGiftState = 2;
    // The half hour is measured from this moment; the event on the next line makes the counter
    // switch over without waiting for a tick.
    Local().GetBackGiftTime = Engine::Time::Now();
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::RefreshBeeCountBar);
    EXPECT_TRUE(bee->timeLimitBeeObj->ActiveSelf());
    EXPECT_FALSE(bee->normalObj->ActiveSelf());
    EXPECT_EQ(bee->timeText->GetText(), "30");
    RunFor(61);
    // 1800 - 61 leaves 1739 s, or 28.98 minutes, shown as 28 because part minutes are dropped.
    EXPECT_EQ(bee->timeText->GetText(), "28");
    // Now 1861 s have passed, beyond the 1800 s limit, so the counter itself must switch back and
    // reset the saved state.
    RunFor(1800);
    EXPECT_TRUE(bee->normalObj->ActiveSelf());
    EXPECT_EQ(Local().BackGiftState.Value(), 0);

    ASSERT_TRUE(Press(SceneMgr::curScene(), "BeeCount/Counter/BtnPress"));
    EXPECT_EQ(UIMgr::Count<Game::HoneyBeeDialogUI>(), 1);
    EXPECT_EQ(BQReport::userBuyEntry(), BQUserBuyEntry::BeeSale);
}

TEST_F(HomeTest, TheBackgroundShowsTheCountryPictureAndGivesItBack) {
    DataMgr::SetGameCountryId(2);
    GoHome();
    auto* bg = SceneMgr::curScene()->transform()->Find("Bg");
    // The picture may arrive some frames after the scene is ready, so the test waits for the
    // sprite instead of checking at once.
    ASSERT_TRUE(RunUntil([&] { return bg->GetComponent<Engine::Image>()->GetSprite() != nullptr; }, 2));
    EXPECT_TRUE(Engine::Assets::IsLoaded("HomePic/country_2_big.png"));
    auto change = SceneMgr::ChangeScene<Game::LoginScene>(LoadingType::None);
    RunUntilDone(change);
    // A couple of frames are left for the old scene's release to take effect. The bg pointer
    // belongs to that scene and must not be used from here on.
    Frames(2);
    EXPECT_FALSE(Engine::Assets::IsLoaded("HomePic/country_2_big.png")) << "released with the home scene";
}

}  // namespace
