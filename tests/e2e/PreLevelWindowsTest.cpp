/*
 * Opens the booster, theme details and challenge-again windows directly on a booted game and
 * checks what they offer, what they charge and what their buttons leave behind. Tests plant
 * progress, items, marks or the game mode first and open the window afterwards, because the window
 * works from the state it finds at opening. Buttons are pressed by object path, and results are
 * read from the window's book, its labels, the item counts and the OnGetExtraBee event. Some
 * grants come after an animation or after closing, so tests run the game until a condition holds
 * instead of checking right after the tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/HowToPlayDialogUI.h"
#include "board/ThemedPuzzleScene.h"
#include "features/ShopDialog.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemePuzzleBoostersDialog.h"
#include "modes/ThemePuzzleThemeDetailsDialog.h"
#include "modes/ThemedPuzzleChallengeItAgainDialog.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/RemoteConfigFake.h"
#include "support/GameHarness.h"
#include "support/ScriptedAds.h"
#include "support/Spy.h"

using Framework::DataMgr;
using Framework::ItemMgr;
using Framework::UIMgr;

namespace {

// Object paths inside the booster window. They end in a slash so that a child's path can be
// appended directly; kLight is also passed whole to ask whether the panel is active.
constexpr const char* kB = "ThemePuzzleBoostersDialog/";
constexpr const char* kBee = "ThemePuzzleBoostersDialog/Content/Layout/BoostersBee/";
constexpr const char* kLight = "ThemePuzzleBoostersDialog/Content/Layout/BoostersLight/";

// The real game, headless, on the first level with its playing copy stored; the windows before a
// level opened directly (nothing in the game opens them) on planted records.
class PreLevelWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        // Both values are planted before BootGame, so they are in place while the game starts.
        // With 10 as the begin level, 9 completed levels hide the lightning booster and 10 show
        // it.
        harness->Fakes().remoteConfig->Activated["CBLIsOpen"] = "true";
        harness->Fakes().remoteConfig->Activated["CBLBeginLevel"] = "10";
        // No video is ready unless a test loads one.
        harness->Fakes().ads->DefaultLoad.answer = false;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a game that
        // did not reach the level scene.
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
        harness->RunFor(2);
        // With this mark set, the typing tutorial's check no longer passes. Mode and level are set
        // by hand because the windows depend on them; the Daily tests change the mode again before
        // opening.
        Local().GuideFirstEnter = true;
        World().gameMode = GameMode::Main;
        World().currentLevelID = 1;
        ASSERT_TRUE(World().GetPlayingPuzzleLevel(1)) << "level 1 is being played";
    }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }
    // completed levels of mode Main: the city's first level minus one plus its list.
    static void Completed(int city, std::vector<int> done) {
        // City 2 starts at level 7, so {7, 8, 9} stands for 6 + 3 = 9 completed levels and {7, 8,
        // 9, 10} for 10. Levels of earlier cities are not listed.
        DataMgr::SetGameCityId(city);
        DataMgr::SetCurrentCityLevelList(std::move(done));
        DataMgr::Save();
    }
    static void Hold(EItemType type, int count) { ItemMgr::SetItemCount(type, count); }
    // Waits up to 3 seconds for a window that has its transform, as it can be registered before
    // that exists. The final count must be exactly one, so a window that closed itself meanwhile
    // or opened twice fails too.
    template <class T>
    bool WaitOpen() {
        if (!harness->RunUntil([] { return UIMgr::Get<T>() && UIMgr::Get<T>()->transform(); }, 3)) return false;
        harness->RunFor(1);  // the open animation and the switches
        return UIMgr::Count<T>() == 1;
    }
    // Returns void because ASSERT_TRUE expands to a plain return. A failure ends this helper and
    // fails the test, while the calling test body goes on with its next line.
    void OpenBoosters() {
        UIMgr::Open<ThemePuzzleBoostersDialog>();
        ASSERT_TRUE(WaitOpen<ThemePuzzleBoostersDialog>());
    }
    // Usable while the window is open. Where it may already have closed, the tests ask
    // UIMgr::Count instead.
    static ThemePuzzleBoostersDialog& Boosters() { return *UIMgr::Get<ThemePuzzleBoostersDialog>(); }
    void TapOrFail(const std::string& path) {
        auto tap = harness->Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }

    std::unique_ptr<GameHarness> harness;
};

TEST_F(PreLevelWindowsTest, TheLightningBoosterIsOfferedFromItsRemoteLevelOn) {
    Completed(2, {7, 8, 9});  // 9 completed levels
    Hold(EItemType::Coin, 0);
    OpenBoosters();
    EXPECT_TRUE(Boosters().canShowBeeBooster) << "bees from the placement's level 2 on";
    EXPECT_FALSE(Boosters().canShowLightningBooster);
    EXPECT_FALSE(harness->IsActive(std::string(kLight)));
    UIMgr::Close<ThemePuzzleBoostersDialog>();
    harness->RunFor(1);

    Completed(2, {7, 8, 9, 10});
    // A new window is opened, so the offer is worked out afresh from the 10 levels.
    OpenBoosters();
    EXPECT_TRUE(Boosters().canShowLightningBooster);
    EXPECT_EQ(harness->Text(std::string(kLight) + "Img_Common/Text_Consume"), "FREE!");
    EXPECT_NE(harness->RichText(std::string(kLight) + "Light/Text_Letter").find("<size=42>"), std::string::npos);
    EXPECT_GT(Boosters().wordCount, 0) << "one letter per horizontal word of level 1";
}

TEST_F(PreLevelWindowsTest, CoinsPromisedToTheBeeBoosterAreKeptApartFromTheLightning) {
    Completed(2, {7, 8, 9, 10});
    // Marks the free lightning as used. Otherwise the panel would read FREE! and show no price.
    Local().NoFreeCBLightning = true;
    Hold(EItemType::Coin, 60);
    Hold(EItemType::Lightning, 0);
    OpenBoosters();
    // The bees' price is set aside in the book at opening: 60 - 50 leaves tmpCoin at 10. The real
    // coins are spent at Play. With 10 left, the lightning at 175 starts switched off, so one
    // booster counts as selected.
    EXPECT_TRUE(Boosters().Book().beeIsOpened) << "no video: two bees for 50 coins";
    EXPECT_EQ(Boosters().Book().beeNum, 2);
    EXPECT_EQ(Boosters().Book().tmpCoin, 10);
    EXPECT_FALSE(Boosters().Book().lightningIsOpened);
    EXPECT_EQ(harness->Text(std::string(kLight) + "Img_Common/Text_Consume"), "ONLY 175");
    EXPECT_EQ(harness->Text(std::string(kB) + "Content/Text (TMP)"), "1 Boosters Selected");
    // BGOFF1 is pressed to switch a panel on, BG1 to switch it off.
    TapOrFail(std::string(kLight) + "Check/BGOFF1");
    EXPECT_EQ(UIMgr::Count<Game::ShopDialog>(), 1) << "175 coins are not there";
    EXPECT_FALSE(Boosters().Book().lightningIsOpened);
}

TEST_F(PreLevelWindowsTest, PlayWithCoinBeesGrantsThemThroughTheEventAndClosesWhenTheyHaveFlown) {
    Completed(2, {7, 8});
    Hold(EItemType::Coin, 100);
    Hold(EItemType::Bee, 0);
    // Listens from before the window opens, so no event is missed. One call carrying 2 is
    // expected, not one call per bee.
    Spy<int> bees(GlobalEvents::OnGetExtraBee);
    OpenBoosters();
    ASSERT_TRUE(Boosters().Book().beeIsOpened);
    TapOrFail(std::string(kB) + "Content/Play/BtnPlay/BtnPress");
    // Checked before any game time passes: the block is up from the press until the window closes.
    EXPECT_TRUE(harness->IsActive(std::string(kB) + "Mask_Block"));
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemePuzzleBoostersDialog>() == 0; }, 5));
    // 100 coins less 50 for the two bees.
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 50);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Bee), 2);
    ASSERT_EQ(bees.Count(), 1u);
    EXPECT_EQ(std::get<0>(bees.Calls()[0]), 2);
}

// The book is made at opening, when 100 coins cover the bees, and still has them chosen at Play.
// The spend is then tried against the real 10 coins and fails. The window has to close all the
// same, but neither the bag nor the event may show a bee.
TEST_F(PreLevelWindowsTest, AFailedCoinSpendGrantsNoBees) {
    Completed(2, {7, 8});
    Hold(EItemType::Coin, 100);
    Hold(EItemType::Bee, 0);
    Spy<int> bees(GlobalEvents::OnGetExtraBee);
    OpenBoosters();
    ASSERT_TRUE(Boosters().Book().beeIsOpened);
    // The coins are gone before Play, without the window hearing of it.
    ItemMgr::SetItemCount(EItemType::Coin, 10);
    TapOrFail(std::string(kB) + "Content/Play/BtnPlay/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemePuzzleBoostersDialog>() == 0; }, 5));
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Bee), 0);
    EXPECT_TRUE(bees.Empty());
}

TEST_F(PreLevelWindowsTest, TheVideoBeeArrivesAfterTheWindowClosed) {
    Completed(2, {7, 8});
    // The video must be ready before the window opens, because the choice between video and coins
    // is already made in the book once it is up.
    TestSupport::MakeAdReady(*harness->Fakes().ads, AdType::Reward);
    Hold(EItemType::Bee, 0);
    Spy<int> bees(GlobalEvents::OnGetExtraBee);
    OpenBoosters();
    ASSERT_TRUE(Boosters().Book().canShowAD);
    EXPECT_EQ(harness->Text(std::string(kBee) + "Text (TMP) (1)"), "WATCH AD");
    EXPECT_FALSE(harness->Find(std::string(kBee) + "Bee/BeeAni/BeeFly")->GetComponent<Engine::Animation>()->IsPlaying("BeeNoFly"));
    TapOrFail(std::string(kB) + "Content/Play/BtnPlay/BtnPress");
    // No time runs between the tap and these two checks, so they fix the order: the window goes
    // first, the event and the bee follow later.
    EXPECT_EQ(UIMgr::Count<ThemePuzzleBoostersDialog>(), 0) << "only the bee panel: closed at once";
    EXPECT_TRUE(bees.Empty());
    ASSERT_TRUE(harness->RunUntil([&] { return !bees.Empty(); }, 5));
    EXPECT_EQ(std::get<0>(bees.Calls()[0]), 1);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Bee), 1);
}

// Both boosters start switched on: the bees for coins, which leaves tmpCoin at 100 - 50 = 50, and
// the lightning for free. Switching the bees off gives the 50 back. The free use is marked at Play
// with the lightning on, not by showing the window, hence the two rounds.
TEST_F(PreLevelWindowsTest, PlayWithBothBoostersOffClosesAtOnceAndTheFreeLightningIsMarkedUsed) {
    Completed(2, {7, 8, 9, 10});
    Hold(EItemType::Coin, 100);
    OpenBoosters();
    TapOrFail(std::string(kBee) + "Check/BG1");
    harness->RunFor(0.2);
    TapOrFail(std::string(kLight) + "Check/BG1");
    harness->RunFor(0.2);
    EXPECT_EQ(Boosters().Book().tmpCoin, 100);
    EXPECT_EQ(harness->Text(std::string(kB) + "Content/Text (TMP)"), "Select Your Boosters:");
    TapOrFail(std::string(kB) + "Content/Play/BtnPlay/BtnPress");
    EXPECT_EQ(UIMgr::Count<ThemePuzzleBoostersDialog>(), 0);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 100) << "nothing granted or spent";
    EXPECT_FALSE(Local().NoFreeCBLightning.Value());
    harness->RunFor(1);

    // The new window starts with its boosters on again, so this Play uses up the free lightning.
    OpenBoosters();
    TapOrFail(std::string(kB) + "Content/Play/BtnPlay/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemePuzzleBoostersDialog>() == 0; }, 5));
    EXPECT_TRUE(Local().NoFreeCBLightning.Value()) << "the free lightning is used";
    harness->RunFor(1);
    // With the free use gone, a lightning in the bag makes the label offer that one instead of a
    // price.
    Hold(EItemType::Lightning, 1);
    OpenBoosters();
    EXPECT_EQ(harness->Text(std::string(kLight) + "Img_Common/Text_Consume"), "USE IT NOW");
}

TEST_F(PreLevelWindowsTest, InDailyTheBoostersShowTheHiddenThemeAndNoLetters) {
    World().gameMode = GameMode::Daily;
    OpenBoosters();
    EXPECT_EQ(harness->Text(std::string(kB) + "Content/Text_Title"), "CHALLENGE HIDDEN THEME");
    EXPECT_EQ(Boosters().wordCount, 0);
}

TEST_F(PreLevelWindowsTest, TheThemeDetailsShowTheThemeInMainTheNoticeInDailyAndPlayCloses) {
    UIMgr::Open<ThemePuzzleThemeDetailsDialog>();
    ASSERT_TRUE(WaitOpen<ThemePuzzleThemeDetailsDialog>());
    const std::string d = "ThemePuzzleThemeDetailsDialog/Content/";
    auto level = World().GetPlayingPuzzleLevel(1);
    // Follows the level's data: with a sprite the theme is written under PictureQustion, without
    // one under TextQuestion.
    bool picture = level->ImageSprite != nullptr;
    EXPECT_EQ(harness->IsActive(d + "PictureQustion"), picture);
    EXPECT_EQ(harness->Text(d + (picture ? "PictureQustion/Text" : "TextQuestion/Text")), level->Theme);
    TapOrFail(d + "ButtonHelp/BtnPress");
    EXPECT_EQ(UIMgr::Count<HowToPlayDialogUI>(), 1);
    // The help window is closed first so that the tap on Play reaches the button beneath it.
    UIMgr::Close<HowToPlayDialogUI>();
    harness->RunFor(1);
    TapOrFail(d + "BtnPlay/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemePuzzleThemeDetailsDialog>() == 0; }, 2));

    World().gameMode = GameMode::Daily;
    UIMgr::Open<ThemePuzzleThemeDetailsDialog>();
    ASSERT_TRUE(WaitOpen<ThemePuzzleThemeDetailsDialog>());
    EXPECT_FALSE(harness->IsActive(d + "PictureQustion"));
    EXPECT_EQ(harness->Text(d + "Text_Title"), "CHALLENGE HIDDEN THEME");
    EXPECT_EQ(harness->Text(d + "TextQuestion/Text"), "Guess the hidden theme through the vertical words!");
}

TEST_F(PreLevelWindowsTest, TheChallengeAgainDialogNamesTheLevelAndEntersIt) {
    World().currentLevelID = 5;
    UIMgr::Open<Game::ThemedPuzzleChallengeItAgainDialog>(2, 3);
    ASSERT_TRUE(WaitOpen<Game::ThemedPuzzleChallengeItAgainDialog>());
    EXPECT_EQ(harness->RichText("ChallengeItAgainDialog/Content/LevelText"), "<color=#81191C>France-Paris</color>LEVEL 5");
    // Changed while the window is open, to tell a level remembered at opening (5) from one read at
    // the press (9).
    World().currentLevelID = 9;
    TapOrFail("ChallengeItAgainDialog/Content/BtnSure/BtnPress");
    // A ThemedPuzzleScene is already running, so the change is awaited first; the old scene could
    // otherwise satisfy the next wait.
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5));
    ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
    EXPECT_EQ(World().curLevel->ID, 5) << "the level named at opening";
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleChallengeItAgainDialog>(), 0);
}

TEST_F(PreLevelWindowsTest, TheChallengeAgainCloseButtonEntersNothingAndBadArgumentsKeepTheLook) {
    // A string where the other test passes an int, and 99 as the second argument: the window still
    // opens, leaves the label empty and can be closed.
    UIMgr::Open<Game::ThemedPuzzleChallengeItAgainDialog>(std::string("2"), 99);
    ASSERT_TRUE(WaitOpen<Game::ThemedPuzzleChallengeItAgainDialog>());
    EXPECT_EQ(harness->RichText("ChallengeItAgainDialog/Content/LevelText"), "");
    TapOrFail("ChallengeItAgainDialog/Content/BtnThanks/BtnPress");
    harness->RunFor(1);
    EXPECT_EQ(UIMgr::Count<Game::ThemedPuzzleChallengeItAgainDialog>(), 0);
    EXPECT_FALSE(Framework::SceneMgr::IsSceneChanging());
}

}  // namespace
