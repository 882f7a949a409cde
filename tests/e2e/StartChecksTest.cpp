/*
 * Boots the game as on a first launch and tests the checks that run when a level opens: the typing
 * tutorial, the bee offer, the start bees with the coin words, and the hint tutorials, up to plain
 * play with the clock running. Tests plant progress, items and marks, load a level with Enter, and
 * use Settled to run the game until the checks wait for a window or have ended in play. Results
 * are read from the controller's stage, the bees used on the level, the stored marks and the open
 * windows. Boot must come first, since the other helpers reach through the game and the driver it
 * creates.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BaseCell.h"
#include "board/BaseHint.h"
#include "board/BaseQuestionDisplay.h"
#include "board/BaseSkillManager.h"
#include "board/GuideSystem.h"
#include "board/ThemedPuzzleCBBeeDialog.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleScene.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "board/TutorialWindows.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopDialog.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/MsgBox.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/Spy.h"

using Framework::DataMgr;
using Framework::ItemMgr;
using Framework::UIMgr;

namespace {

// Root path of the offer window, with a closing slash so that child paths can be appended.
constexpr const char* kOffer = "ThemePuzzleCBBeeDialog/";

// The real game on a new player's first launch: level 1 opens by itself under the typing
// tutorial. Later levels are entered as the home
// screen's Play does, on a planted number of completed levels.
class StartChecks : public ::testing::Test {
protected:
    // Called by each test instead of a SetUp, because the video's readiness and the remote values
    // differ by test and must be planted before BootGame. The entries of remote are written as
    // strings into the activated values of the fake remote config.
    void Boot(bool videoReady = true, std::map<std::string, std::string> remote = {}) {
        GameHarness::Options options;
        options.firstLevelTutorial = true;
        options.hintTutorials = true;
        game = std::make_unique<GameHarness>(options);
        for (auto& [key, value] : remote) game->Fakes().remoteConfig->Activated[key] = value;
        // No video loads unless the test wants the offer.
        if (!videoReady) game->Fakes().ads->DefaultLoad.answer = false;
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(game->RunUntilScene<ThemedPuzzleScene>());
        // The bee strip's own tutorial (from the third level) would wait for a tap over every
        // later level's start bees.
        Local().GuideBeeInGame = true;
        // Level 1 comes to rest in the typing tutorial, which counts as settled. Tests therefore
        // begin with that stage waiting and the new player's three bees still in the bag.
        ASSERT_TRUE(Settled()) << "level 1's checks";
    }
    // The driver was built on *game, so it is released before the game.
    void TearDown() override {
        level.reset();
        game.reset();
    }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    static GuideSystem& Guides() { return *Game::SystemManager::GuideSystem(); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }
    // Asked from the driver on each call, because entering a level brings a new controller. A
    // reference kept across Enter would belong to the level that was left.
    ThemedPuzzleGameManager& Controller() const { return *level->Controller(); }
    EGameStage Stage() const { return level->Controller()->CurGameStage(); }

    // Completed levels of mode Main: the city's first level minus one plus its list.
    static void Completed(int city, std::vector<int> done) {
        // City 1 starts at level 1, so {1, 2} stands for 0 + 2 = 2 completed levels. City 2 starts
        // at level 7, so {7} stands for 6 + 1 = 7.
        DataMgr::SetGameCityId(city);
        DataMgr::SetCurrentCityLevelList(std::move(done));
        DataMgr::Save();
    }
    // Enters the level and runs until its controller has started (before its entry ends).
    bool Enter(int id) {
        DataMgr::SetGameCurLevelId(id);
        // Started without being awaited; the waits below follow its progress from outside.
        World().EnterThemedPuzzleGame(id).Forget();
        // The scene change is awaited first because some tests enter the level they are already
        // on. The old controller, started and with the same ID, would pass the second wait at
        // once. Returning before the entry ends lets a test still prepare the level or catch a
        // passing stage.
        return game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5) &&
               game->RunUntil(
                   [this, id] {
                       auto* c = level->Controller();
                       return c && c->Started() && c->Level()->ID == id;
                   },
                   10);
    }
    // Runs until the start checks rest: a stage waiting for a window or plain play with input free.
    bool Settled(double limit = 20) {
        return game->RunUntil(
            [this] {
                auto* c = level->Controller();
                // The controller can be missing around a scene change, so it is tested before use.
                // A click ban means that some sequence is still running.
                if (!c || Framework::SceneMgr::IsSceneChanging() || c->IsClickBanned()) return false;
                // UseingPreSkill and None are stages the game passes through by itself. Others,
                // such as PopupPreVideo or a tutorial, count as rest. PlayingGame counts once the
                // level clock is running, so a test does not look while the entry is still
                // finishing.
                return c->CurGameStage() != EGameStage::UseingPreSkill &&
                       c->CurGameStage() != EGameStage::None &&
                       (c->CurGameStage() != EGameStage::PlayingGame || c->IsStartAddGameCostTotalTime);
            },
            limit);
    }
    bool OfferOpen() const {
        // The count shows that the window is registered, the visibility that its content is on
        // screen; a tap needs both.
        return UIMgr::Count<ThemedPuzzleCBBeeDialog>() == 1 &&
               game->IsVisible("ThemePuzzleCBBeeDialog/Content");
    }
    template <class T>
    bool Closed() {
        return game->RunUntil([] { return UIMgr::Count<T>() == 0; }, 5);
    }
    void TapOrFail(const std::string& path) {
        auto tap = game->Tap(path);
        // The reason is cut to 400 characters; substr from 0 also accepts a shorter or empty text.
        ASSERT_TRUE(tap) << path << ": " << tap.reason.substr(0, 400);
    }
    static int Bees() { return ItemMgr::GetItemCountByType(EItemType::Bee); }
    // Reads 0 while no funnel step has been stored.
    static int FunnelIndex() { return Framework::PrefUtil::GetInt(BQReport::FunnelIndexKey, 0); }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};

// The tutorial stage waits for a window to close. The shop and the reward dialog are exceptions
// and a message box is not, so all three are opened and closed in turn and the stage is compared
// after each kind.
TEST_F(StartChecks, TheFirstLevelAsksForTheTypingTutorialAndOnlyAnotherWindowsCloseWalksOn) {
    Boot();
    EXPECT_EQ(Stage(), EGameStage::PlayingFirstEnterGuide) << "no level is complete: no offer, the tutorial";
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0);
    EXPECT_TRUE(Local().GuideFirstEnter.Value());
    ASSERT_EQ(Guides().curGuideType, EGuideType::GuideFirstEnter);
    ASSERT_EQ(Guides().curGuideArgs.size(), 1u);
    // The pointer form of any_cast gives null unless the stored type is exactly
    // ThemedPuzzleGameManager*, so a wrong type fails the next line instead of throwing.
    auto* handed = std::any_cast<ThemedPuzzleGameManager*>(&Guides().curGuideArgs[0]);
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, &Controller());

    UIMgr::Open<Game::ShopDialog>();
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Game::ShopDialog>() == 1; }, 3));
    UIMgr::Close<Game::ShopDialog>();
    ASSERT_TRUE(Closed<Game::ShopDialog>());
    Framework::CommonRewardDialog::Show({Framework::ItemData(EItemType::Coin, 5)}, "Gift", ItemSource::Mail,
                                        std::nullopt, ADLocation::None, std::nullopt);
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Framework::CommonRewardDialog>() == 1; }, 3));
    UIMgr::Close<Framework::CommonRewardDialog>();
    ASSERT_TRUE(Closed<Framework::CommonRewardDialog>());
    // Leaves room for a late reaction, so that the unchanged stage is not read too early.
    game->Step(2);
    EXPECT_EQ(Stage(), EGameStage::PlayingFirstEnterGuide)
        << "neither the shop nor the reward dialog walks on";
    // The funnel step for playing level 1 is due when play begins: it must still be below that
    // value here and equal to it at the end.
    EXPECT_LT(FunnelIndex(), int(GameEventFunnel::level_1_play));

    Framework::MsgBox::Show("Note", "Any other window");
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Framework::MsgBox>() == 1; }, 3));
    UIMgr::Close<Framework::MsgBox>();
    ASSERT_TRUE(Closed<Framework::MsgBox>());
    game->Step(1);
    EXPECT_EQ(Stage(), EGameStage::UseingPreSkill) << "level 1 is unstarted and the first bag holds bees";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    // The whole first bag flies, since no bee was used while the tutorial was up.
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 3);
    EXPECT_EQ(FunnelIndex(), int(GameEventFunnel::level_1_play));
}

TEST_F(StartChecks, AStartedLevelGetsNeitherTheOfferNorThePreLevelBees) {
    Boot();
    // The first visit has no bees and no completed levels, so neither start bees nor the offer can
    // touch level 3 before a word is solved on it.
    ItemMgr::SetItemCount(EItemType::Bee, 0);
    ASSERT_TRUE(Enter(3));
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(level->Solve(level->Word("FERRY")));
    ASSERT_TRUE(level->WaitUntilFree());
    // Progress above 0 is what makes the level a started one. The second visit has what the offer
    // and the bees otherwise need, two completed levels and three bees, so the progress is what
    // holds them back.
    ASSERT_GT(World().GetThemedPuzzleLevelProgress(3), 0);

    Completed(1, {1, 2});  // the video option is open
    ItemMgr::SetItemCount(EItemType::Bee, 3);
    ASSERT_TRUE(Enter(3));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0);
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_EQ(Bees(), 3) << "no bee flew";
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 0);
    EXPECT_FALSE(Controller().bPlayCoinWordAni);
    // Being asked leaves an entry with the value false, as the offer tests show. A missing key
    // therefore means the checks stopped before the question.
    EXPECT_EQ(Local().CBBeeUsed.Value().count(3), 0u) << "the offer was not asked";
}

TEST_F(StartChecks, AnUnstartedLevelWithACoinWordAndNoBeesPlaysOnlyTheCoinWordsWithThePictureHidden) {
    // Five completed levels would be enough for the offer; without a ready video it stays away.
    Boot(false);
    Completed(1, {1, 2, 3, 4, 5});
    ItemMgr::SetItemCount(EItemType::Bee, 0);
    ASSERT_TRUE(Enter(6));
    // The clue bar's picture box.
    auto* box = Controller().GetEntity<ThemedPuzzleWordPicBox>();
    ASSERT_TRUE(box);
    // The stage has to be caught while it lasts: the hidden picture and the click ban belong to
    // it, and both are undone by the time Settled returns.
    ASSERT_TRUE(game->RunUntil([this] { return Stage() == EGameStage::UseingPreSkill; }, 10));
    EXPECT_FALSE(box->IsVisible());
    EXPECT_TRUE(Controller().IsClickBanned());
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(box->IsVisible());
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 0);
    int coins = 0;
    // Summed over the whole board: 4 cells of WORK and 6 of ANCHOR give 10. With an empty bag the
    // stage ran for these words alone.
    for (auto* cell : level->Board()->AllCells()) coins += cell->BeeCoin();
    EXPECT_EQ(coins, 10) << "WORK and ANCHOR carry a coin on every cell";
}

TEST_F(StartChecks, ThePreLevelBeesHoldTheBlockAgainstOtherOwnersAndWindowsClosing) {
    Boot();
    ASSERT_TRUE(Enter(2));
    // Level 1's tutorial left the three first bees unused, so they fly here on level 2.
    ASSERT_TRUE(game->RunUntil([this] { return Stage() == EGameStage::UseingPreSkill; }, 10));
    auto* board = level->Board();
    // Bans are kept by owner. The board sets and lifts its own, and the one held for the bees must
    // remain; with a single shared flag, the second call would free the input in mid-flight.
    Controller().BanClick(true, board);
    Controller().BanClick(false, board);
    EXPECT_TRUE(Controller().IsClickBanned()) << "another sequence's end leaves the bees' block up";
    // Closing a message box moves the typing tutorial's stage on, so the same action is tried
    // here, where it must change nothing.
    Framework::MsgBox::Show("Note", "While bees fly");
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Framework::MsgBox>() == 1; }, 3));
    UIMgr::Close<Framework::MsgBox>();
    ASSERT_TRUE(Closed<Framework::MsgBox>());
    EXPECT_EQ(Stage(), EGameStage::UseingPreSkill) << "only the bees' own end walks on";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 3);
}

// GuideFirstEnter serves as a trip wire. Planted as false, it would turn true if a closing window
// started the checks again, even if the stage were back at PlayingGame by the time it is read.
TEST_F(StartChecks, InPlayAndAfterTheWinAClosingWindowWalksNothing) {
    Boot();
    ItemMgr::SetItemCount(EItemType::Bee, 0);
    ASSERT_TRUE(Enter(2));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Stage(), EGameStage::PlayingGame);
    // The typing tutorial's check would pass again if anything walked.
    Local().GuideFirstEnter = false;
    // Opens and closes a message box, the kind of window whose closing does move a waiting stage
    // on. It is used once during play and once after the win.
    auto closeABox = [this] {
        Framework::MsgBox::Show("Note", "In play");
        ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Framework::MsgBox>() == 1; }, 3));
        UIMgr::Close<Framework::MsgBox>();
        ASSERT_TRUE(Closed<Framework::MsgBox>());
    };
    closeABox();
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_FALSE(Local().GuideFirstEnter.Value());

    ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    ASSERT_TRUE(level->SolveLevel());
    // Lets the checks queued by the win run out, so that anything seen afterwards comes from the
    // call and the window below.
    ASSERT_TRUE(game->RunUntil([this] { return Controller().CheckStateList().empty(); }, 5));
    // Called by hand on the finished level: with the next window closing on top, the stage and the
    // mark must still stay as they are.
    Controller().BeginCheckGameAllState();
    closeABox();
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_FALSE(Local().GuideFirstEnter.Value());
}

// ---- the pre-level bee offer -------------------------------------------------------------------------

TEST_F(StartChecks, TheOfferOpensFromTwoCompletedLevelsWithTheVideoOnlyAndItsBeesJoinTheStartBees) {
    Boot();
    Completed(1, {1});
    ASSERT_TRUE(Enter(2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0)
        << "one completed level: the check needs an open option";

    Completed(1, {1, 2});
    // Level 2 used up the first bag, so three bees are planted again. The total of 3 + 2 = 5
    // further down rests on this number.
    ItemMgr::SetItemCount(EItemType::Bee, 3);
    // Created before the level is entered, so it would also count an event sent too early.
    Spy<int> extra(GlobalEvents::OnGetExtraBee);
    ASSERT_TRUE(Enter(4));
    ASSERT_TRUE(game->RunUntil([this] { return OfferOpen(); }, 10));
    game->RunFor(1);
    EXPECT_EQ(Stage(), EGameStage::PopupPreVideo);
    EXPECT_FALSE(Controller().IsStartAddGameCostTotalTime) << "the clock stands while the offer is up";
    EXPECT_EQ(BQReport::gamePosition(), GamePosition::ClassicBefore);
    // at() throws for a missing key, so this also checks that the level was entered in the map
    // when the offer appeared.
    EXPECT_EQ(Local().CBBeeUsed.Value().at(4), false) << "asked, not taken";
    EXPECT_TRUE(game->IsVisible(std::string(kOffer) + "Content/PictureQustion/Layout/AD_Btn"));
    EXPECT_FALSE(game->IsVisible(std::string(kOffer) + "Content/PictureQustion/Layout/Coin_Btn"));
    EXPECT_EQ(game->Text(std::string(kOffer) + "Content/PictureQustion/Text (TMP)"), "2  More  Bees");
    EXPECT_EQ(game->Text(std::string(kOffer) + "Content/PictureQustion/Toggle/Text (TMP)"),
              "Disable this feature for 12 hours");
    EXPECT_EQ(game->Text(std::string(kOffer) + "Content/Top/ButtonBee/BtnPress/BeeConsume/Text_Num"), "3");

    TapOrFail(std::string(kOffer) + "Content/PictureQustion/Layout/AD_Btn/BtnPlay/BtnPress");
    ASSERT_TRUE(Closed<ThemedPuzzleCBBeeDialog>());
    EXPECT_EQ(game->Fakes().ads->CountCalls("Show Rewarded"), 1u);
    // Both bees come in one event with the value 2. The mark for the level turns from false to
    // true with it.
    ASSERT_EQ(extra.Count(), 1u);
    EXPECT_EQ(std::get<0>(extra.Last()), 2);
    EXPECT_TRUE(Local().CBBeeUsed.Value().at(4));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);
    EXPECT_TRUE(Controller().IsStartAddGameCostTotalTime);
    EXPECT_EQ(BQReport::gamePosition(), GamePosition::ClassicInGame);
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 5) << "three start bees and the two of the video";
    // All five have flown: the three from the bag and the two from the video.
    EXPECT_EQ(Bees(), 0);

    ASSERT_TRUE(Enter(4));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0) << "taken on this level: never again";

    // Taken on an unstarted level, past the video's cool-down: the mark alone keeps it away.
    game->RunFor(11);
    // The map is copied, changed and assigned back whole, so the new value goes through the pref's
    // own assignment. Level 5 has no progress yet, which rules out the started level as the reason
    // for the missing offer.
    auto used = Local().CBBeeUsed.Value();
    used[5] = true;
    Local().CBBeeUsed = used;
    ASSERT_TRUE(Enter(5));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0);
}

TEST_F(StartChecks, TheToggleKeepsTheOfferAwayFromEveryLevelForTwelveHours) {
    Boot();
    Completed(1, {1, 2});
    ItemMgr::SetItemCount(EItemType::Bee, 0);
    ASSERT_TRUE(Enter(3));
    ASSERT_TRUE(game->RunUntil([this] { return OfferOpen(); }, 10));
    game->RunFor(1);
    // The toggle is set first and the window then closed without taking the bees, so the offer's
    // absence later comes from the toggle and not from a taken offer.
    TapOrFail(std::string(kOffer) + "Content/PictureQustion/Toggle");
    TapOrFail(std::string(kOffer) + "Content/CloseBtn/BtnPress");
    ASSERT_TRUE(Closed<ThemedPuzzleCBBeeDialog>());
    EXPECT_EQ(Bees(), 0) << "closing grants nothing";
    // Asked but not taken, the same state as after any plain close.
    EXPECT_FALSE(Local().CBBeeUsed.Value().at(3));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Stage(), EGameStage::PlayingGame);

    // Level 4 has not been asked before, so no mark of its own can keep the offer away.
    ASSERT_TRUE(Enter(4));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(UIMgr::Count<ThemedPuzzleCBBeeDialog>(), 0) << "switched off on another level too";
    EXPECT_EQ(Local().CBBeeUsed.Value().count(4), 0u)
        << "the period ends the check before the level is asked";

    // 12 * 3600 + 1 = 43201 seconds, one second past the end of the period. Another level not yet
    // visited is entered, so nothing left over from levels 3 and 4 plays a part.
    game->Clock().SetUtcNow(Engine::Time::UtcNow().AddSeconds(12 * 3600 + 1));
    ASSERT_TRUE(Enter(5));
    EXPECT_TRUE(game->RunUntil([this] { return OfferOpen(); }, 10)) << "twelve hours later it is back";
}

TEST_F(StartChecks, TheCoinOptionPaysExactlyItsPriceAndShortCoinsOpenTheShopWithNothingSpent) {
    // The check asks for a ready video; the option by level is the coins' alone.
    Boot(true, {{"CBBeeADIsOpen", "99999"}, {"CBBeeCoinIsOpen", "2"}});
    // Two completed levels reach the coin option's 2 but not the video option's 99999, so the
    // window shows the coin button without the video button.
    Completed(1, {1, 2});
    ItemMgr::SetItemCount(EItemType::Bee, 0);
    // One coin below the price of 25. Later exactly 25 are planted and 0 must remain, so both
    // sides of the limit are tried.
    ItemMgr::SetItemCount(EItemType::Coin, 24);
    Spy<int> extra(GlobalEvents::OnGetExtraBee);
    ASSERT_TRUE(Enter(3));
    ASSERT_TRUE(game->RunUntil([this] { return OfferOpen(); }, 10));
    game->RunFor(1);
    EXPECT_EQ(FunnelIndex(), int(GameEventFunnel::level_3_classicbeforebee));
    EXPECT_FALSE(game->IsVisible(std::string(kOffer) + "Content/PictureQustion/Layout/AD_Btn"));
    const std::string buy = std::string(kOffer) + "Content/PictureQustion/Layout/Coin_Btn/BtnPlay/BtnPress";
    EXPECT_EQ(game->Text(buy + "/Text (TMP)"), "25");

    TapOrFail(buy);
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<Game::ShopDialog>() == 1; }, 3))
        << "24 coins are short";
    EXPECT_EQ(BQReport::userBuyEntry(), BQUserBuyEntry::ClassicBeforeBee);
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 24);
    // The offer's own block must be down after the refused purchase, or the second press could not
    // get through.
    EXPECT_FALSE(game->IsActive(std::string(kOffer) + "Mask_Block"));
    UIMgr::Close<Game::ShopDialog>();
    ASSERT_TRUE(Closed<Game::ShopDialog>());
    EXPECT_TRUE(OfferOpen()) << "the offer stays";
    EXPECT_EQ(Stage(), EGameStage::PopupPreVideo);

    ItemMgr::SetItemCount(EItemType::Coin, 25);
    // The blocker would catch the tap, so the second press waits until it has gone.
    ASSERT_TRUE(game->RunUntil([] { return !Game::LoadingUI::IsShown(); }, 3))
        << "the shop's own blocker goes";
    TapOrFail(buy);
    // The purchase has two parts. Coins and bees are booked at the press, while the event and the
    // closing follow the coins' flight. These checks run before any game time passes and so hold
    // the two parts apart.
    EXPECT_TRUE(game->IsActive(std::string(kOffer) + "Mask_Block"));
    EXPECT_EQ(ItemMgr::GetItemCountByType(EItemType::Coin), 0);
    EXPECT_EQ(Bees(), 2);
    EXPECT_EQ(extra.Count(), 0u) << "the bees join once the coins have flown";
    ASSERT_TRUE(Closed<ThemedPuzzleCBBeeDialog>());
    int coinSounds = 0;
    // The comparison is a bool and adds 1 for each matching clip.
    for (auto& clip : game->SoundsPlayed()) coinSounds += clip == "Home/fly_coin.wav";
    EXPECT_EQ(coinSounds, 6);
    // The two bees are announced once, after the flight, in time to join the start of the level.
    ASSERT_EQ(extra.Count(), 1u);
    EXPECT_TRUE(Local().CBBeeUsed.Value().at(3));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 2) << "the two bought bees fly at the start";
}

// ---- the hint tutorials ------------------------------------------------------------------------------

// The skill bar's button of a hint, made here when the level screen has none yet.
BaseHint* HintOf(Engine::Ref<BaseHint>& slot, BaseSkillManager& skills, const char* name) {
    // An existing button is used as it is, so a level screen that brings its own hint is tested
    // with that one.
    if (auto* hint = slot.Get()) return hint;
    auto* button = Engine::GameObject::Create(name, skills.GetTransform(), Engine::TransformKind::Rect);
    auto* hint = button->AddComponent<BaseHint>();
    // The tag is needed as well: the tutorial hands it on as a second object to show, and the test
    // compares against it.
    hint->freeTag =
        Engine::GameObject::Create("FreeTag", button->GetTransform(), Engine::TransformKind::Rect);
    // Stored in the manager's own slot, so the tutorial finds this button where it would look for
    // a real one.
    slot = hint;
    return hint;
}

TEST_F(StartChecks, AtOneFourAndSevenCompletedLevelsAHintTutorialFollowsThePreLevelBeesWithOneMoreFreeUse) {
    Boot(false);  // no video: no offer
    // The last two fields are pointers to members, so one loop can reach a different hint slot of
    // the skill manager and a different stored mark for each case.
    struct Case {
        int city;
        std::vector<int> done;
        int level;
        EGuideType guide;
        Engine::Ref<BaseHint> BaseSkillManager::*slot;
        Framework::BoolPrefData Framework::LocalData::*mark;
    };
    // The completed levels come to 0 + 1 = 1, 0 + 4 = 4 and 6 + 1 = 7, and the level entered is
    // the next one: 2, 5 and 8.
    const std::vector<Case> cases = {
        {1,
         {1},
         2,
         EGuideType::GuideFinger,
         &BaseSkillManager::specificCellHint,
         &Framework::LocalData::GuideFinger},
        {1,
         {1, 2, 3, 4},
         5,
         EGuideType::GuideBulb,
         &BaseSkillManager::specificWordHint,
         &Framework::LocalData::GuideBulb},
        {2,
         {7},
         8,
         EGuideType::GuideLightning,
         &BaseSkillManager::multiCellsHint,
         &Framework::LocalData::GuideLightning},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.guide));
        Completed(c.city, c.done);
        // One bee makes the bee stage run before the tutorial, so the order shows in BeeUsedCount.
        ItemMgr::SetItemCount(EItemType::Bee, 1);
        ASSERT_TRUE(Enter(c.level));
        auto* skills = Controller().GetEntity<BaseSkillManager>();
        ASSERT_TRUE(skills);
        // Enter returns once the controller has started, before the tutorial is up, so the button
        // is in its slot in time. The free uses are read at this point too, because the tutorial
        // adds one.
        BaseHint* hint = HintOf(skills->*c.slot, *skills, "Hint");
        const int free = hint->FreeCount();
        ASSERT_TRUE(Settled());
        // The expected stage is picked by the number of the guide type, 3 for the finger, 4 for
        // the bulb and the lightning otherwise, so renumbering EGuideType affects this line.
        EXPECT_EQ(Stage(), int(c.guide) == 3   ? EGameStage::PlayingGuideFinger
                           : int(c.guide) == 4 ? EGameStage::PlayingGuideBulb
                                               : EGameStage::PlayingGuideLightning);
        EXPECT_EQ(Controller().ProgressData()->BeeUsedCount, 1) << "the bee flew first";
        EXPECT_TRUE((Local().*c.mark).Value());
        EXPECT_EQ(hint->FreeCount(), free + 1);

        ASSERT_EQ(Guides().curGuideType, c.guide);
        // The arguments go by position: the GuideParam first, then the hint itself. A wrong type
        // at either place gives a null pointer below.
        ASSERT_EQ(Guides().curGuideArgs.size(), 2u);
        auto* param = std::any_cast<GuideParam>(&Guides().curGuideArgs[0]);
        auto* handed = std::any_cast<BaseHint*>(&Guides().curGuideArgs[1]);
        ASSERT_TRUE(param && handed);
        EXPECT_EQ(*handed, hint);
        EXPECT_EQ(param->target.target.Get(), hint->GetRectTransform());
        EXPECT_TRUE(param->target.raycast) << "the button is pressed above the cover";
        ASSERT_EQ(param->others.size(), 1u);
        // The free tag is shown along with the button but takes no press, hence raycast is false
        // here and true for the target.
        EXPECT_EQ(param->others[0].target.Get(), hint->freeTag->GetRectTransform());
        EXPECT_FALSE(param->others[0].raycast);
        EXPECT_TRUE(param->close);
        EXPECT_FALSE(param->gotIt);
        EXPECT_TRUE(param->text.empty());
        EXPECT_FALSE(param->mask);
        // The hint's press ends its tutorial.
        EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, c.guide);
        // The cases share one game, so this tutorial has to be gone before the next level is
        // entered.
        ASSERT_TRUE(Closed<HintPropGui>());
        EXPECT_FALSE(hint->GetGameObject()->GetComponent<Engine::Canvas>()) << "the button is put back";
    }
}

}  // namespace
