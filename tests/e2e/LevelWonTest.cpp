/*
 * Wins levels in the running game and follows the won window to wherever it leads: the next level,
 * the solved board, home, the shop or the reward dialog. Plant writes the player's record, Win
 * completes the level on the screen under that record's level number and waits for the panel, and
 * the tests then run game time and read the panel, the sounds and the stored rewards. Plant has to
 * come before Win, which takes its level from the record. The last fixtures kill a child process
 * under the window and relaunch the game on the data it left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/BaseCell.h"
#include "board/BaseWord.h"
#include "board/GuideSystem.h"
#include "board/TutorialWindows.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleScene.h"
#include "devoptions/DevOptions.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "features/LevelRebusDialog.h"
#include "features/ShopDialog.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoginScene.h"
#include "framework/LocalData.h"
#include "framework/PendingRewardStore.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWinProgress.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "modes/ThemedpuzzleWinDialog.h"
#include "modes/WinRules.h"
#include "modes/WorldComingSoon.h"
#include "modes/WorldUnlock.h"
#include "engine/runtime/Time.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/RowCollector.h"
#include "support/ScriptedAds.h"
#include "support/Spy.h"

using Framework::DataMgr;
using Framework::UIMgr;
using Game::ThemedpuzzleWinDialog;

namespace {

// Ends in a slash because At appends the child's path directly.
constexpr const char* kPanel = "ThemedPuzzleWinDialog/ThemePuzzleResultDialog/";

// The real game, headless: the level on the screen won by its controller (the win update, the brain
// power, then the window with the board's words), and the player at the window.
class LevelWonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Options is virtual and called here rather than in a constructor, so a derived fixture's
        // override takes effect.
        harness = std::make_unique<GameHarness>(Options());
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>()) << "a new player starts in level 1";
        // The won window follows the typed letters: no letter flies in after a completion.
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
        // The records planted below would otherwise meet the level's start extras: no bee offer
        // (its switch-off period runs) and no start bees.
        Local().GetCBBDisableTime = Engine::Time::Now();
        Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    }
    virtual GameHarness::Options Options() const { return {}; }

    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }

    // The player's record just before level `level` is won: its city's earlier levels complete.
    static void Plant(int country, int city, int level) {
        auto cities = World().GetCityConfigList();
        std::vector<int> done;
        // City numbers start at 1 and the list at 0, hence the subtraction. Plant(1, 1, 6) starts
        // at level 1 and records levels 1 to 5 as complete. The planted level itself stays out,
        // since the win has to add it.
        for (int id = (*cities)[size_t(city) - 1].StartLevel; id < level; ++id) done.push_back(id);
        DataMgr::SetGameCountryId(country);
        DataMgr::SetGameCityId(city);
        DataMgr::SetGameCurLevelId(level);
        DataMgr::SetCurrentCityLevelList(done);
        DataMgr::Save();
    }

    // The level controller's win of the level on the screen (its debug win), counted as the world's
    // current level, with the play time its record holds.
    void Win(float playSeconds = 75.9f) {
        LevelDriver level(*harness);
        ASSERT_TRUE(level.WaitForPlay());
        // Has to precede WinGame: the board may still be level 1 while the record says 6, and this
        // makes the win count for level 6.
        World().currentLevelID = DataMgr::GameCurLevelId();
        level.Controller()->ProgressData()->totalUsedSeconds = playSeconds;
        level.Controller()->WinGame();
        // Returns as soon as the panel exists, while the effect is still to play. The times the
        // tests run afterwards are counted from about here.
        ASSERT_TRUE(harness->RunUntil([] { return Panel() != nullptr; }, 2));
    }
    // Null until the window is open and has its panel, so it serves as a wait condition too. Most
    // tests dereference it directly and therefore wait for it first.
    static ThemePuzzleResultDialog* Panel() {
        auto window = UIMgr::Get<ThemedpuzzleWinDialog>();
        return window ? window->themePuzzleResultDialog : nullptr;
    }
    static std::string At(const char* path) { return std::string(kPanel) + path; }
    void TapOrFail(const std::string& path) {
        auto tap = harness->Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }
    // Counts over everything the harness has recorded, so an expected 1 also rules out a second
    // playing.
    int Played(const char* clip) const {
        int n = 0;
        for (auto& c : harness->SoundsPlayed()) n += c == clip;
        return n;
    }
    // Accepts either state name, so the result does not depend on which of the two the animator
    // has reached.
    static bool ChestOpened() {
        auto state = Panel()->Progress->_chest1Animator->GetCurrentAnimatorStateInfo();
        return state.IsName("open") || state.IsName("opened");
    }
    // Keeps the order of the strip's items, so comparing with a list checks their number and order
    // as well as each status.
    static std::vector<ProgressStatus> Statuses() {
        std::vector<ProgressStatus> out;
        for (auto& node : Panel()->Progress->LoadProgressItemLst()) out.push_back(node->CurProgressStatus);
        return out;
    }

    std::unique_ptr<GameHarness> harness;
};

using P = ProgressStatus;

TEST_F(LevelWonTest, ANewPlayersFirstWinCountsUpShowsTheStripAndContinuesToLevelTwo) {
    // Read before the level is solved, because the win itself adds the brain power and the window
    // then counts up to the new total.
    int before = Framework::ItemMgr::GetItemCountByType(EItemType::BrainPower);
    // The player types every answer of level 1 on the keyboard.
    LevelDriver level(*harness);
    ASSERT_TRUE(level.WaitForPlay());
    // Copied before the win, to compare with the list the panel holds afterwards.
    const std::vector<BaseWord*> boardWords = level.Board()->Words();
    ASSERT_TRUE(level.SolveLevel());
    ASSERT_TRUE(harness->RunUntil([] { return Panel() != nullptr; }, 6)) << "the level is won";
    const float played = level.Controller()->ProgressData()->totalUsedSeconds;
    const int cells = Panel()->cellCount;
    EXPECT_GT(cells, 0);
    EXPECT_EQ(Panel()->wordList, boardWords) << "the board's words are kept";
    harness->Step(2);
    EXPECT_TRUE(harness->IsVisible(At("WellDone"))) << harness->Tree();
    EXPECT_EQ(Played("Home/welldone.wav"), 1);
    EXPECT_FALSE(harness->IsActive(At("Mask"))) << "no chest due mid-city";
    EXPECT_FALSE(harness->IsActive(At("Content/Btns/Continue")));

    // Just past the 2 s the effect lasts; the result and its sounds follow it.
    harness->RunFor(2.05);
    EXPECT_FALSE(harness->IsActive(At("WellDone")));
    EXPECT_TRUE(harness->IsVisible(At("Content/Result")));
    EXPECT_TRUE(harness->IsVisible(At("Content/Result/Wisdom/Arrow")));
    EXPECT_EQ(harness->Text(At("Content/Result/Time/Text_Time")), WinRules::GetTimeStr(played));
    EXPECT_NE(harness->Text(At("Content/Result/Time/Text_Time")), "--:--");
    EXPECT_EQ(Played("Game/welldone_normal.wav"), 1);
    EXPECT_EQ(Played("Game/addpower.wav"), 1);
    std::vector<int> seen;
    // Samples the number on each poll, notes it when it changes and ends once Continue appears.
    // With 10 before the win and 12 cells, the list would begin at 10 or 11, as the first step may
    // precede the first sample, and end at 22.
    ASSERT_TRUE(harness->RunUntil([&] {
        int v = std::stoi(harness->Text(At("Content/Result/Wisdom/Text_Wisdom_Num")));
        if (seen.empty() || seen.back() != v) seen.push_back(v);
        return harness->IsActive(At("Content/Btns/Continue"));
    }, 3));
    EXPECT_GE(seen.front(), before) << "from the count before this win";
    EXPECT_LE(seen.front(), before + 1) << "from the count before this win";
    EXPECT_EQ(seen.back(), before + cells);
    // A jump straight to the total would leave one or two entries.
    EXPECT_GT(seen.size(), 3u) << "step by step";
    EXPECT_FALSE(harness->IsActive(At("Content/Result/Wisdom/Arrow")));

    // The strip: level 1 of 1-6 complete, level 2 filling, the rest and the chest locked.
    EXPECT_TRUE(harness->IsVisible(At("Content/Progress")));
    EXPECT_EQ(Statuses(), (std::vector<P>{P::CompleteStatus, P::PendingStatus, P::NotUnlocked, P::NotUnlocked,
                                          P::NotUnlocked, P::NotUnlocked}));
    // The strip has two items of its own and copies the rest: six levels less two make four.
    EXPECT_EQ(Panel()->Progress->CacheClone().size(), 4u);
    EXPECT_EQ(Panel()->Progress->endProgressItem->CurProgressStatus, P::NotUnlocked);
    auto pending = Panel()->Progress->LoadProgressItemLst()[1];
    EXPECT_EQ(pending->normalSlider->Value(), 0.f);
    // The fill starts 1 s after the count-up and lasts 2 s, so it is about halfway here. The
    // further 1.2 s passes its end at 3 s.
    harness->RunFor(2);
    EXPECT_GT(pending->normalSlider->Value(), 0.f);
    EXPECT_LT(pending->normalSlider->Value(), 1.f) << "filling from 1 s after the count-up, for 2 s";
    harness->RunFor(1.2);
    EXPECT_EQ(pending->normalSlider->Value(), 1.f);
    EXPECT_TRUE(pending->pendingNode->ActiveSelf()) << "its mark 1.5 s into the fill";
    EXPECT_FALSE(ChestOpened());

    TapOrFail(At("Content/Btns/Continue"));
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 3));
    ASSERT_TRUE(level.WaitForPlay());
    EXPECT_EQ(level.Board()->Level()->ID, 2) << "level 2's board";
    EXPECT_EQ(World().currentLevelID, 2);
    EXPECT_EQ(World().justCompleteLevelID, 1);
    EXPECT_EQ(UIMgr::Count<ThemedpuzzleWinDialog>(), 0);
}

TEST_F(LevelWonTest, ReviewClosesTheWindowAndAsksForTheSolvedBoard) {
    Win();
    // Attached after the win, so it counts only what the tap and the time after it raise.
    Spy<> review(GlobalEvents::EnterReviewState);
    // Enough for the 2 s effect and the count-up, after which the buttons are active.
    harness->RunFor(4.2);
    TapOrFail(At("Content/Btns/Review"));
    EXPECT_EQ(review.Count(), 1u);
    harness->RunFor(0.5);
    EXPECT_EQ(UIMgr::Count<ThemedpuzzleWinDialog>(), 0);
    EXPECT_FALSE(Framework::SceneMgr::IsSceneChanging()) << "the board stays";
    EXPECT_TRUE(harness->IsVisible("ReviewPanel")) << "the solved board in review";
}

TEST_F(LevelWonTest, ACitysLastWinOpensItsChestAndThenTheNextCity) {
    Plant(1, 1, 6);
    // Read before the win, so the final comparison shows that the chest's coins were added exactly
    // once.
    int coins = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    Win();
    // The chest is owed as a stored reward from the start, and the city-end mark is gone.
    EXPECT_EQ(Local().LastLevelState.Value(), 0);
    ASSERT_EQ(Framework::PendingRewardStore::All().size(), 1u);
    EXPECT_EQ(Framework::PendingRewardStore::All()[0].title, "City Complete!");
    EXPECT_EQ(Panel()->config.ID, 1) << "the city just finished";
    EXPECT_TRUE(harness->IsActive(At("Mask")));

    harness->RunFor(4.3);
    EXPECT_EQ(Statuses(), std::vector<P>(6, P::CompleteStatus));
    EXPECT_EQ(Panel()->Progress->endProgressItem->CurProgressStatus, P::CompleteStatus);
    // The tap has to fail here although the button exists, because the mask above it takes the
    // press.
    EXPECT_FALSE(harness->Tap(At("Content/Btns/Continue"))) << "the mask holds the buttons until the chest opened";
    // About 6.1 s after the panel appeared the chest is open, but its dialog has yet to come.
    harness->RunFor(1.8);
    EXPECT_TRUE(ChestOpened());
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
    // Waits for the window's transform too, since the steps below need the dialog built and not
    // merely registered.
    ASSERT_TRUE(harness->RunUntil([] {
        auto d = UIMgr::Get<Framework::CommonRewardDialog>();
        return d && d->transform();
    }, 2));
    EXPECT_FALSE(harness->IsActive(At("Mask")));
    auto dialog = UIMgr::Get<Framework::CommonRewardDialog>();
    EXPECT_EQ(dialog->pendingReward()->items,
              (std::vector<Framework::ItemData>{{EItemType::Coin, 150}, {EItemType::Finger, 1}, {EItemType::Bee, 2}}));
    // The reward stays in the store while the dialog shows it and leaves when it is collected. A
    // game ended in between therefore still owes it.
    EXPECT_EQ(Framework::PendingRewardStore::All().size(), 1u) << "shown, not stored again";

    harness->RunFor(0.5);
    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([&] { return dialog->IsClosed(); }, 6));
    harness->RunFor(0.5);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins + 150);
    EXPECT_TRUE(Framework::PendingRewardStore::All().empty());

    TapOrFail(At("Content/Btns/Continue"));
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 3));
    // The chest's bees are the first to fly past the second level: the bee strip's tutorial waits
    // for the player's tap before they set off.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Get<BeeInGameGui>() && UIMgr::Get<BeeInGameGui>()->closeBtn; }, 10));
    TapOrFail("BeeInGameGui/Mask");
    LevelDriver level(*harness);
    ASSERT_TRUE(level.WaitForPlay());
    EXPECT_EQ(level.Board()->Level()->ID, 7) << "the next city's first level";
}

TEST_F(LevelWonTest, LeavingBeforeTheChestOpensLeavesItForHomeAndNotForTheNextWin) {
    Plant(1, 1, 6);
    Win();
    harness->RunFor(4.3);
    // Continue reached under the mask (the buttons are there, only covered): then the next win
    // mid-city shows its own city and no chest.
    Panel()->btnContinue->onClick.Invoke();
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 3));
    ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
    // The scene change has moved the record on to the next city, so this second win is taken from
    // there without another Plant.
    Win();
    EXPECT_EQ(Panel()->config.ID, 2);
    EXPECT_EQ(Panel()->chestToOpen, ChestToOpen::None);
    EXPECT_FALSE(harness->IsActive(At("Mask")));
    EXPECT_EQ(Framework::PendingRewardStore::All().size(), 1u) << "the first chest is still owed, once";
}

TEST_F(LevelWonTest, TheLastAvailableCountrysEndGoesHomeToTheNewCountryThenPlayIsComingSoon) {
    // Level 36 ends city 6 and with it country 3, so this win owes a chest and unlocks a country
    // as well.
    Plant(3, 6, 36);
    Win();
    EXPECT_TRUE(Local().UnlockCountry.Value());
    harness->RunFor(4.3);
    EXPECT_FALSE(harness->Tap(At("Content/Btns/Continue"))) << "the chest first";
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 1; }, 4));
    harness->RunFor(0.5);
    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 0; }, 6));
    harness->RunFor(0.5);

    // Nothing else for the home queue to offer first.
    Local().DailySignRefreshed = false;
    Local().GuideSubsidy = true;
    TapOrFail(At("Content/Btns/Continue"));
    ASSERT_TRUE(harness->RunUntilScene<HomeScene>());
    ASSERT_TRUE(harness->RunUntil([] {
        auto w = UIMgr::Get<Game::ThemedPuzzleWorldUnlock>();
        return w && w->transform();
    }, 3));
    harness->RunFor(0.5);
    EXPECT_EQ(harness->Text("EpisodeUnlockDialog/Content/Name"), "Japan");
    EXPECT_EQ(harness->Text("EpisodeUnlockDialog/Content/Picture/Lock/Name"), "Japan");
    auto picture = harness->Sprite("EpisodeUnlockDialog/Content/Picture/UnLock");
    ASSERT_TRUE(picture);
    EXPECT_EQ(Played("Home/country_unlock.wav"), 1);

    TapOrFail("EpisodeUnlockDialog/Content/CommonBtn/BtnPress");
    // The window closes 1.5 s after the press: still open at 1.0 s, gone at 1.6 s. The second
    // press in between must not reach the button.
    harness->RunFor(1.0);
    EXPECT_EQ(Played("Home/airfly.wav"), 1);
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleWorldUnlock>(), 1) << "it waits 1.5 s";
    EXPECT_FALSE(harness->Tap("EpisodeUnlockDialog/Content/CommonBtn/BtnPress")) << "the second press falls on the blocker";
    harness->RunFor(0.6);
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleWorldUnlock>(), 0);
    harness->RunFor(1.0);

    TapOrFail("HomeUI/BtnGroup/PlayButton/BtnPress");
    // The record now stands in a country that is not available, so Play answers with this window
    // instead of a level.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Game::WorldComingSoon>() == 1; }, 2));
    harness->RunFor(1);
    EXPECT_FALSE(Framework::SceneMgr::IsSceneChanging()) << "no level is entered";
    TapOrFail("WorldComingSoon/Content/CommonBtn/BtnPress");
    harness->RunFor(0.5);
    EXPECT_EQ(UIMgr::Count<Game::WorldComingSoon>(), 0);
}

TEST_F(LevelWonTest, TheThirdCompletedLevelShowsTheInterstitialAndOpensTheShopTutorialOnce) {
    // Made ready before the win, so that an ad can be shown at the moment the window asks for one.
    TestSupport::MakeAdReady(*harness->Fakes().ads, AdType::Interstitial);
    Plant(1, 1, 3);
    Win();
    EXPECT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), 3);
    // 1.9 s and then 2.2 s enclose the end of the 2 s effect, which is when the ad may show.
    harness->RunFor(1.9);
    EXPECT_EQ(harness->Fakes().ads->CountCalls("Show Interstitial"), 0u) << "not during the effect";
    harness->RunFor(0.3);
    EXPECT_EQ(harness->Fakes().ads->CountCalls("Show Interstitial"), 1u);
    EXPECT_FALSE(harness->Tap(At("Content/Btns/Review"))) << "input is blocked for 2 s";
    // Outlasts the 2 s block on input; the shop tutorial is expected once it is over.
    harness->RunFor(2.1);
    auto* guide = Game::SystemManager::GuideSystem();
    EXPECT_EQ(guide->curGuideType, EGuideType::GuideFirstShowShop);
    ASSERT_EQ(guide->curGuideArgs.size(), 2u);
    // The pointer form of any_cast gives null for another type instead of throwing, so the next
    // line can report it as a failed assertion.
    auto* param = std::any_cast<GuideParam>(&guide->curGuideArgs[0]);
    ASSERT_TRUE(param);
    EXPECT_TRUE(param->target.raycast);
    EXPECT_EQ(harness->PathOf(param->target.target->GetGameObject()).find("ThemePuzzleResultDialog/Content/ShopBtn") !=
                  std::string::npos,
              true);
    EXPECT_TRUE(Local().GuideFirstShowShop.Value());
    // The window can be registered before its guide is set, so both are awaited.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Get<ShopBtnGui>() && UIMgr::Get<ShopBtnGui>()->guide; }, 1));
    harness->RunFor(0.5);
    EXPECT_FALSE(harness->Tap(At("Content/Btns/Review"))) << "the tutorial covers everything but the shop button";
    TapOrFail(At("Content/ShopBtn/RubyBalanceSlider/BtnPress"));
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ShopBtnGui>() == 0; }, 1));
    EXPECT_EQ(UIMgr::Count<Game::ShopDialog>(), 1) << "the button's own action opened the shop";
}

TEST_F(LevelWonTest, AutoPlayEntersTheNextLevelByItselfButNotInACountryNotYetAvailable) {
    // AutoPlay is shared by the whole process. The destructor switches it off on every return from
    // the test, a failed assertion included, so it can't carry over into the next test.
    struct Reset {
        ~Reset() { DevOptions::AutoPlay = false; }
    } reset;
    // Two levels before the end of the last country that is available: level 35 is won, the
    // window enters 36 by itself, its controller wins it at once, and there the window stays.
    ASSERT_TRUE(LevelDriver(*harness).WaitForPlay());
    Plant(3, 6, 35);
    // Switched on after level 1 is in play and the record is planted, so that level 35 is won by
    // the call below and only the later levels by themselves.
    DevOptions::AutoPlay = true;
    Win();
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 1.5));
    // Needs all three conditions: the panel alone could still be that of level 35, and the level
    // number can change before the new scene has settled.
    ASSERT_TRUE(harness->RunUntil([] {
        return World().currentLevelID == 36 && !Framework::SceneMgr::IsSceneChanging() && Panel() != nullptr;
    }, 20));
    // Winning 36 has already moved the record to country 4, though no level there can be entered.
    EXPECT_EQ(DataMgr::GameCountryId(), 4);
    harness->RunFor(3);
    EXPECT_FALSE(Framework::SceneMgr::IsSceneChanging()) << "Japan is not yet available";
    EXPECT_EQ(World().currentLevelID, 36);
}

TEST_F(LevelWonTest, EachDrawingOfTheStripKeepsOnlyItsOwnCopies) {
    Win();
    harness->RunFor(4.2);
    auto* strip = Panel()->Progress.Get();
    auto* layout = strip->layout.Get();
    ASSERT_EQ(layout->ChildCount(), 6u);
    // A copy of the list, because the next drawing empties the strip's own. Its entries are used
    // below to see that the old objects are gone.
    auto first = strip->CacheClone();
    Config::CityConfig two;
    two.ID = 9;
    two.StartLevel = 1;
    two.EndLevel = 2;
    // A city of levels 1 and 2 drawn at level 2 without animation: the first is complete, and the
    // second is pending with its slider full from the start.
    strip->ShowProgress(two, false, 2);
    harness->Step();
    EXPECT_TRUE(strip->CacheClone().empty()) << "a city of two levels needs no copies";
    EXPECT_EQ(layout->ChildCount(), 2u);
    for (auto& old : first) EXPECT_FALSE(old) << "the first drawing's copies are gone";
    EXPECT_EQ(Statuses(), (std::vector<P>{P::CompleteStatus, P::PendingStatus}));
    EXPECT_EQ(strip->LoadProgressItemLst()[1]->normalSlider->Value(), 1.f) << "drawn without animation";
    auto cities = World().GetCityConfigList();
    // The second city, drawn at level 12, its last. Going from two items back to six shows that
    // copies are made again after a drawing that needed none.
    strip->ShowProgress((*cities)[1], true, 12);
    harness->Step();
    EXPECT_EQ(strip->CacheClone().size(), 4u);
    EXPECT_EQ(layout->ChildCount(), 6u);
    // The copies sit in the strip in the order their statuses are given.
    for (size_t i = 0; i < strip->LoadProgressItemLst().size(); ++i)
        EXPECT_EQ(layout->GetChild(i), strip->LoadProgressItemLst()[i]->GetTransform()) << i;
}

TEST_F(LevelWonTest, ContinueRightAfterTheCountUpLeavesNoFillBehind) {
    Plant(1, 1, 6);
    Win();
    harness->RunFor(4.1);
    ASSERT_TRUE(harness->IsActive(At("Content/Btns/Continue")));
    Panel()->btnContinue->onClick.Invoke();
    ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
    // The strip's delayed fills and the chest come due after the panel is gone.
    harness->RunFor(4);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0) << "the chest waits for home";
    // The chest was stored when the window opened, so leaving early loses nothing and adds no
    // second entry.
    EXPECT_EQ(Framework::PendingRewardStore::All().size(), 1u);
    EXPECT_EQ(World().currentLevelID, 7);
}

TEST_F(LevelWonTest, AChestWithoutARewardRowGrantsNothingAndKeepsTheCityEndMark) {
    // The list is the game's own and not a copy, so a reward number changed here is the one the
    // win looks up. The change has to come before Win.
    auto cities = World().GetCityConfigList();
    (*cities)[0].Reward1ID = 987654;
    Plant(1, 1, 6);
    Win();
    EXPECT_EQ(Local().LastLevelState.Value(), int(ThemedPuzzleLevelState::UnlockCity));
    EXPECT_TRUE(Framework::PendingRewardStore::All().empty());
    // Well past the roughly 6 s after which a chest would have opened and shown its dialog.
    harness->RunFor(8);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
    EXPECT_FALSE(harness->IsActive(At("Mask"))) << "no mask left over the buttons";
    EXPECT_TRUE(harness->Tap(At("Content/Btns/Review")));
    bool logged = false;
    // The log has to name the reward number that was not found.
    for (auto& e : harness->Logs().Entries()) logged |= e.text.find("987654") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LevelWonTest, ADailyWinOnlyPlaysTheEffect) {
    // The main world stands where a chest would be due after a main win.
    Plant(1, 1, 7);
    World().currentLevelID = 20260101;
    World().SetCurGameMode(GameMode::Daily);
    // The window is opened directly here, without the controller's win. The 10 brain power are
    // therefore added by hand, to agree with the count passed to Open.
    Framework::ItemMgr::AddItem(EItemType::BrainPower, 10, ItemSource::None, false, true, true);
    UIMgr::Open<ThemedpuzzleWinDialog>(10, std::vector<BaseWord*>{});
    ASSERT_TRUE(harness->RunUntil([] { return Panel() != nullptr; }, 2));
    harness->Step(2);
    EXPECT_TRUE(harness->IsVisible(At("WellDone")));
    // Covers both the end of the effect at 2 s and the time at which a main win would open its
    // chest.
    harness->RunFor(8);
    EXPECT_FALSE(harness->IsActive(At("WellDone")));
    for (const char* path : {"Content/Result", "Content/Progress", "Content/Btns/Continue", "Content/Btns/Review", "Mask"})
        EXPECT_FALSE(harness->IsActive(At(path))) << path;
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0);
    EXPECT_TRUE(Framework::PendingRewardStore::All().empty());
    EXPECT_EQ(Played("Game/addpower.wav"), 0);
}

TEST_F(LevelWonTest, ASecondArgumentThatIsNoWordListCountsAsNone) {
    // A string stands where the word list belongs. The panel takes it as an empty list, keeps the
    // count of 9 and goes through its usual sequence to the buttons.
    UIMgr::Open<ThemedpuzzleWinDialog>(9, std::string("words"));
    ASSERT_TRUE(harness->RunUntil([] { return Panel() != nullptr; }, 2));
    EXPECT_TRUE(Panel()->wordList.empty());
    EXPECT_EQ(Panel()->cellCount, 9);
    harness->RunFor(4.2);
    EXPECT_TRUE(harness->IsActive(At("Content/Btns/Continue")));
}

TEST_F(LevelWonTest, ThePanelsRebusRoutineShowsTheBoardsPicturesAndEndsWhenTheyAreCollected) {
    Win();
    harness->RunFor(4.2);
    auto* panel = Panel();
    bool ended = false;
    // The panel and the flag are passed as parameters because a coroutine keeps those in its own
    // frame, whereas captures stay in the lambda object. The flag is a local of the test and
    // outlives the routine's last write.
    auto watch = [](ThemePuzzleResultDialog* p, bool* done) -> Engine::Routine {
        co_await p->ShowRebus();
        *done = true;
    };
    panel->StartRoutine(watch(panel, &ended));
    ASSERT_TRUE(harness->RunUntil([] {
        auto w = UIMgr::Get<Game::LevelRebusDialogWindow>();
        return w && w->dialog();
    }, 2));
    auto* board = LevelDriver(*harness).Board();
    EXPECT_EQ(UIMgr::Get<Game::LevelRebusDialogWindow>()->dialog()->RebusObjects().size(),
              board->VerticalWordGroupDic().size()) << "one picture a vertical group of the won board";
    harness->RunFor(1);
    EXPECT_FALSE(ended) << "waits while the pictures show";
    TapOrFail("LevelRebusDialog/Content/OKBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Game::LevelRebusDialogWindow>() == 0; }, 2));
    // Gives the waiting routine frames in which to notice that the window has closed and to set
    // the flag.
    harness->Step(2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(UIMgr::Count<ThemedpuzzleWinDialog>(), 1) << "the won window stays";
}

TEST_F(LevelWonTest, TheNewCountryWindowKeepsItsTemplateLookForAnUnknownCountryOrPicture) {
    // No country has the number 99, so the name stays empty and no picture is set, yet the window
    // still opens and closes.
    UIMgr::Open<Game::ThemedPuzzleWorldUnlock>(99);
    ASSERT_TRUE(harness->RunUntil([] { auto w = UIMgr::Get<Game::ThemedPuzzleWorldUnlock>(); return w && w->transform(); }, 2));
    harness->RunFor(0.5);
    EXPECT_EQ(harness->Text("EpisodeUnlockDialog/Content/Name"), "");
    EXPECT_FALSE(harness->Sprite("EpisodeUnlockDialog/Content/Picture/UnLock"));
    TapOrFail("EpisodeUnlockDialog/Content/CommonBtn/BtnPress");
    // Covers the 1.5 s the window waits after its button is pressed.
    harness->RunFor(2.5);
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleWorldUnlock>(), 0) << "its button still closes it";

    // Changes the picture's name in the game's own list. The country's name must still appear, so
    // a missing picture doesn't stop the rest of the window from being filled.
    auto countries = World().GetCountryConfigList();
    (*countries)[1].CountrySmallPic = "no_such_picture.png";
    UIMgr::Open<Game::ThemedPuzzleWorldUnlock>(2);
    ASSERT_TRUE(harness->RunUntil([] { auto w = UIMgr::Get<Game::ThemedPuzzleWorldUnlock>(); return w && w->transform(); }, 2));
    harness->RunFor(0.5);
    EXPECT_EQ(harness->Text("EpisodeUnlockDialog/Content/Name"), "France");
    EXPECT_FALSE(harness->Sprite("EpisodeUnlockDialog/Content/Picture/UnLock"));
}

TEST_F(LevelWonTest, ANewCountryWindowClosedBeforeItsPictureArrivesIsLeftAlone) {
    UIMgr::Open<Game::ThemedPuzzleWorldUnlock>(2);
    ASSERT_TRUE(harness->RunUntil([] { auto w = UIMgr::Get<Game::ThemedPuzzleWorldUnlock>(); return w && w->transform(); }, 2));
    auto window = UIMgr::Get<Game::ThemedPuzzleWorldUnlock>();
    ASSERT_TRUE(window->_worldUnlock);
    // Held by the test, so the load can be looked at apart from the window. Closing makes sense as
    // a test only while the load is unfinished, which the check on IsDone secures.
    Engine::AssetHandle<Engine::Sprite> handle = window->_worldUnlock->spriteHandle();
    ASSERT_TRUE(handle.IsValid());
    EXPECT_FALSE(handle.IsDone()) << "the picture is still on its way";
    UIMgr::Close<Game::ThemedPuzzleWorldUnlock>();
    // Time for the picture to arrive when its window is already gone.
    harness->RunFor(1);
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleWorldUnlock>(), 0);
    EXPECT_FALSE(window->transform());
}

// ---- the onboarding steps the window reports -------------------------------------------------------

class LevelWonReportTest : public LevelWonTest {
protected:
    // The collector has to stand before the base boots the game, so that rows sent from the launch
    // on have a receiver.
    void SetUp() override {
        collector = std::make_unique<TestSupport::RowCollector>(TestSupport::HttpTestServer::Handler{},
                                                                TestSupport::RowCollector::Options{.tls = true});
        LevelWonTest::SetUp();
    }
    // Settles first, because rows reach the collector some time after the game reports them, then
    // returns the step names in the order the rows are held.
    std::vector<std::string> Steps() const {
        collector->Settle();
        std::vector<std::string> out;
        for (auto& row : collector->Rows("GameEventFunnel")) out.push_back(row["event_name"].get<std::string>());
        return out;
    }
    static bool Has(const std::vector<std::string>& steps, const char* step) {
        return std::find(steps.begin(), steps.end(), step) != steps.end();
    }
    std::unique_ptr<TestSupport::RowCollector> collector;
};

TEST_F(LevelWonReportTest, ContinueAfterLevelOneAndReviewAfterLevelTwoReportTheirSteps) {
    Win();
    LevelDriver level(*harness);
    auto tap = level.TapContinue();
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(level.WaitForPlay());
    // Continue has moved the record to level 2, so this win counts for level 2 and its review is
    // reported under that number.
    Win();
    tap = level.TapReview();
    ASSERT_TRUE(tap) << tap.reason;
    // Read once after both windows. The missing review step of level 1 shows that a button reports
    // its step only when it is pressed.
    auto steps = Steps();
    EXPECT_TRUE(Has(steps, "level_1_end_next_click"));
    EXPECT_FALSE(Has(steps, "level_1_review"));
    EXPECT_TRUE(Has(steps, "level_2_review"));
}

TEST_F(LevelWonReportTest, AnInterstitialAfterLevelThreeReportsItsStep) {
    TestSupport::MakeAdReady(*harness->Fakes().ads, AdType::Interstitial);
    Plant(1, 1, 3);
    Win();
    // Past the 2 s effect, after which the ad is shown and its step reported.
    harness->RunFor(2.5);
    ASSERT_EQ(harness->Fakes().ads->CountCalls("Show Interstitial"), 1u);
    EXPECT_TRUE(Has(Steps(), "level_3_inter_ad_play"));
}

// ---- the game killed under the window --------------------------------------------------------------

constexpr const char* kDirEnv = "CLUEWAY_WIN_KILL_DIR";
// Names the moment at which the child ends itself: "window" or "dialog".
constexpr const char* kPointEnv = "CLUEWAY_WIN_KILL_AT";

// Holds the part of the kill tests that runs in the child process. It is an ordinary test of the
// same program, so in a normal run it skips itself.
class LevelWonKillChild : public LevelWonTest {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test's body, so the variables are read further on only
        // in a process that was given them.
        if (!std::getenv(kDirEnv)) GTEST_SKIP() << "runs only as the child of a kill test";
        LevelWonTest::SetUp();
    }
    GameHarness::Options Options() const override {
        GameHarness::Options o;
        // Not null here: Options is called from the base's SetUp, which runs after the check
        // above.
        o.dataDir = std::getenv(kDirEnv);
        return o;
    }
};

TEST_F(LevelWonKillChild, Scenario) {
    const std::string point = std::getenv(kPointEnv);
    Plant(1, 1, 6);
    Win();
    harness->RunFor(3);
    // SIGKILL can't be caught, so no destructor or exit handler runs and only what the game has
    // already saved is left. At 3 s the chest is stored but not yet opened.
    if (point == "window") ::raise(SIGKILL);
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 1; }, 6));
    harness->RunFor(0.5);
    // Here the dialog is on the screen and its reward not yet collected, so the relaunch must
    // still find it.
    if (point == "dialog") ::raise(SIGKILL);
    // Reached when the name matches neither point. The child then ends normally, which the parent
    // counts as a failure.
    FAIL() << "no kill point " << point;
}

// For each kill point, SetUp runs the child to its death and the test then boots a second game on
// the same data directory.
class LevelWonKillTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The process number keeps test runs at the same time out of each other's data. The two
        // points share the name, which works because TearDown deletes the directory between them.
        dir = std::filesystem::temp_directory_path() / ("clueway-winkill-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child replaces itself with a fresh start of this same program, limited to the one
        // scenario, so it takes over no game state from the parent. execl returns only on failure;
        // _exit then leaves with 127 without running the parent's exit handlers.
        if (child == 0) {
            ::setenv(kDirEnv, dir.c_str(), 1);
            ::setenv(kPointEnv, GetParam(), 1);
            ::execl("/proc/self/exe", "win-kill-child", "--gtest_filter=LevelWonKillChild.Scenario", nullptr);
            ::_exit(127);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Only a death by SIGKILL shows that the scenario reached its point. A failed assertion, a
        // skipped test or the 127 above all end as a normal exit and fail here.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended with status " << status;
    }
    void TearDown() override {
        // The game is shut down before its data directory is deleted from under it.
        harness.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<GameHarness> harness;
};

TEST_P(LevelWonKillTest, TheRelaunchedHomeShowsTheChestOnceAndGrantsItOnce) {
    GameHarness::Options o;
    o.dataDir = dir.string();
    harness = std::make_unique<GameHarness>(o);
    ASSERT_TRUE(harness->BootGame());
    // The relaunch may settle at the login scene or go straight to home, so either ends the wait.
    ASSERT_TRUE(harness->RunUntil([] {
        return !Framework::SceneMgr::IsSceneChanging() &&
               (std::dynamic_pointer_cast<Game::LoginScene>(Framework::SceneMgr::curScene()) ||
                std::dynamic_pointer_cast<HomeScene>(Framework::SceneMgr::curScene()));
    }, 20));
    if (std::dynamic_pointer_cast<Game::LoginScene>(Framework::SceneMgr::curScene())) {
        auto tap = harness->Tap("PlayButton/BtnPress");
        ASSERT_TRUE(tap) << tap.reason;
        ASSERT_TRUE(harness->RunUntilScene<HomeScene>());
    }
    EXPECT_EQ(DataMgr::localData->LastLevelState.Value(), 0) << "the chest is owed only as a stored reward";
    ASSERT_EQ(Framework::PendingRewardStore::All().size(), 1u);
    // Read while the reward is still only stored, so the difference of 150 at the end is the
    // chest's single grant.
    int coins = Framework::ItemMgr::GetItemCountByType(EItemType::Coin);
    // Accepts one or more, so that a doubled dialog gets past the wait and is caught by the exact
    // count a second later.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() >= 1; }, 6));
    harness->RunFor(1);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 1);
    auto tap = harness->Tap("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 0; }, 6));
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), coins + 150);
    EXPECT_TRUE(Framework::PendingRewardStore::All().empty());
    // Leaves time for a second offer to appear, which an entry left in the store could cause.
    harness->RunFor(3);
    EXPECT_EQ(UIMgr::Count<Framework::CommonRewardDialog>(), 0) << "nothing shown twice";
}

// The parameter itself becomes the test's name suffix, so a new point needs a name of letters,
// digits or underscores, and a matching branch in the child's scenario.
INSTANTIATE_TEST_SUITE_P(Points, LevelWonKillTest, ::testing::Values("window", "dialog"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
