/*
 * Opens the city map over a running level and checks its cards, notices, chests, unlock sequence
 * and first-visit guide. Each test plants progress with Plant, opens the map, and acts through
 * taps and drags. Cards are addressed by a city index counted from 0, while planted countries,
 * cities and levels count from 1, so city 2 is card 1 and holds levels 7 to 12. Progress must be
 * planted before the map opens, because the map builds its cards and its opening sequence from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "board/GuideSystem.h"
#include "board/TutorialWindows.h"
#include "engine/ui/Canvas.h"
#include "board/ThemedPuzzleScene.h"
#include "engine/ui/Text.h"
#include "features/CommonRewardDialog.h"
#include "features/SubsidyDialog.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/fly/MessageNotice.h"
#include "modes/ThemedPuzzleCityItem.h"
#include "modes/ThemedPuzzleCityUI.h"
#include "modes/ThemedPuzzleLevelItem.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "modes/WorldComingSoon.h"
#include "engine/runtime/Log.h"
#include "platform/CrashReporter.h"
#include "engine/runtime/Time.h"
#include "support/GameHarness.h"

using Framework::CommonRewardDialog;
using Framework::DataMgr;
using Framework::UIMgr;
using Game::ThemedPuzzleCityDialog;
using Game::ThemedPuzzleCityItem;
using Game::ThemedPuzzleCityUI;

namespace {

// Prefix for elements of the dialog outside the cards; elements inside a card are reached through
// InCard.
constexpr const char* kDialog = "ThemedPuzzleCityUI/ThemedPuzzleCityDialog/";

// The real game, headless, with the city map opened directly over the first level (nothing in the
// game opens it) on planted records. The world: cities of six levels, two cities a country, the
// fourth country (city 7) not yet available.
class CityMapTest : public ::testing::Test {
protected:
    // Boots into a level and lets it run for two seconds before the tests plant anything, so
    // start-up does not work on the planted records.
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        crash = harness->Fakes().crash;
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
        harness->RunFor(2);
        // Not the first visit unless a test says so.
        Local().GuideFirstCity = true;
        // The level under the map resumes its start checks when a window closes; on the planted
        // records the bee offer would open over the map: its switch-off period runs.
        Local().GetCBBDisableTime = Engine::Time::Now();
    }

    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    static Framework::LocalData& Local() { return *DataMgr::localData; }
    // Replaces the player's position and finished levels. The state says what the last level led
    // to: with UnlockCity or UnlockContry the map starts on the city just finished and plays the
    // unlock. Call it before opening the map.
    static void Plant(int country, int city, std::vector<int> done, ThemedPuzzleLevelState state = ThemedPuzzleLevelState::None) {
        DataMgr::SetGameCountryId(country);
        DataMgr::SetGameCityId(city);
        DataMgr::SetCurrentCityLevelList(std::move(done));
        DataMgr::Save();
        Local().LastLevelState = int(state);
    }
    // Null while the map is not open, so wait conditions can call it at any time.
    static ThemedPuzzleCityDialog* Dialog() {
        auto window = UIMgr::Get<ThemedPuzzleCityUI>();
        return window ? window->dialog : nullptr;
    }
    // The card drawn for a city index (null while none is).
    static ThemedPuzzleCityItem* Card(int index) {
        auto* dialog = Dialog();
        if (!dialog || !dialog->listControl) return nullptr;
        for (auto& cell : dialog->listControl->LtUsed())
            if (cell && cell->ActiveInHierarchy())
                if (auto* card = cell->GetComponent<ThemedPuzzleCityItem>(); card && card->CityIndex() == index) return card;
        return nullptr;
    }
    // Opens the map and waits until its card chain is over: input free again.
    void OpenMap(double settle = 6) {
        UIMgr::Open<ThemedPuzzleCityUI>();
        // The current card must exist before the input cover is checked; otherwise the cover's
        // absence before the sequence starts could pass for its end.
        ASSERT_TRUE(harness->RunUntil([] { return Dialog() && Dialog()->cityItem; }, 5)) << harness->Tree();
        ASSERT_TRUE(harness->RunUntil([] { return !Game::LoadingUI::IsShown(); }, settle)) << "input is released";
        harness->RunFor(0.5);
    }
    // An element of the card drawn for a city index; the cards share their names.
    static Engine::GameObject* InCard(int index, const std::string& path) {
        // Searches below one card's own transform, since a path from the root could match the same
        // element on a neighbouring card.
        auto* card = Card(index);
        auto* found = card ? card->GetTransform()->Find(path) : nullptr;
        return found ? found->GetGameObject() : nullptr;
    }
    static std::string CardText(int index, const std::string& path) {
        auto* go = InCard(index, path);
        auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
        // The fallback names the path, so a failed comparison prints what was not found instead of
        // an empty string.
        return text ? text->GetText() : "<no text at " + path + ">";
    }
    // False also when the card or the path does not exist, not only when the element is hidden.
    static bool CardActive(int index, const std::string& path) {
        auto* go = InCard(index, path);
        return go && go->ActiveInHierarchy();
    }
    void TapCard(int index, const std::string& path) {
        auto* go = InCard(index, path);
        ASSERT_TRUE(go) << "card " << index << " has no " << path;
        auto tap = harness->Tap(go);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }
    void TapElement(const Engine::GameObject* go) {
        auto tap = harness->Tap(go);
        ASSERT_TRUE(tap) << tap.reason << " (hit " << tap.hit << ")";
    }
    void TapOrFail(const std::string& path) {
        auto tap = harness->Tap(path);
        ASSERT_TRUE(tap) << path << ": " << tap.reason << " (hit " << tap.hit << ")";
    }
    // The window is open and its view made.
    template <class T>
    static bool Shown() {
        // Exactly one instance counts, so a window opened twice is not taken as shown.
        return UIMgr::Count<T>() == 1 && UIMgr::Get<T>()->transform();
    }
    // The text of the open notice ("" when none is open).
    std::string Notice() {
        // Waits up to a second for the notice to appear. The result is not checked: when none
        // comes, the function returns an empty string and the caller's comparison reports it.
        harness->RunUntil([] { return Shown<MessageNotice>(); }, 1);
        auto notice = UIMgr::Get<MessageNotice>();
        auto* text = notice ? notice->DesText() : nullptr;
        return text ? text->GetText() : std::string();
    }
    bool Logged(std::string_view text) {
        std::lock_guard lock(logMutex);
        for (auto& e : logged)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    // The listener writes into members of this fixture, so it is removed before they are
    // destroyed.
    void TearDown() override { Engine::Log::RemoveListener(listener); }

    std::unique_ptr<GameHarness> harness;
    Platform::RecordingCrashReporter* crash = nullptr;
    // Written on the thread that logs.
    std::mutex logMutex;
    std::vector<std::string> logged;
    // Declared after the mutex and the list, so both exist when the first line is logged. It is
    // registered as the fixture is constructed, so errors during start-up are kept as well.
    int listener = Engine::Log::AddListener([this](const Engine::LogEntry& e) {
        std::lock_guard lock(logMutex);
        if (e.type >= Engine::LogType::Error) logged.push_back(e.text);
    });
};

TEST_F(CityMapTest, OpensOnTheCurrentCityAndArrowsMarkerAndSwipesTurnCardsWithinTheWorld) {
    // City 2 has levels 7 to 12. With 7 and 8 finished the card shows 2 of 6, and its index is 1.
    Plant(1, 2, {7, 8});
    OpenMap();
    auto* dialog = Dialog();
    EXPECT_EQ(dialog->CurrentCityIndex(), 1);
    ASSERT_TRUE(Card(1));
    EXPECT_EQ(Card(1)->LevelFinished(), 2);
    EXPECT_FALSE(harness->IsActive(std::string(kDialog) + "Content/MapLocation")) << "on the current city";
    EXPECT_EQ(CardText(1, "CityName"), "San Francisco");
    EXPECT_EQ(CardText(1, "Progress/ProgressText"), "REWARD 2/6");

    TapOrFail(std::string(kDialog) + "Content/RightNavigation/BtnPress");
    harness->RunFor(0.5);
    EXPECT_EQ(dialog->CurrentCityIndex(), 2);
    ASSERT_TRUE(Card(2));
    EXPECT_TRUE(CardActive(2, "LockedText"));
    // The locked card for city 3 names the city that has to be finished first.
    EXPECT_NE(CardText(2, "LockedText").find("United States-San Francisco"), std::string::npos);
    EXPECT_TRUE(harness->IsActive(std::string(kDialog) + "Content/MapLocation"));

    TapOrFail(std::string(kDialog) + "Content/MapLocation/BtnPress");
    harness->RunFor(0.5);
    EXPECT_EQ(dialog->CurrentCityIndex(), 1);

    auto centre = harness->CenterOf(std::string(kDialog) + "Content/Scroll View");
    // The first drag is too short to count as a swipe; the later ones of 200 pixels turn one card
    // each.
    harness->Drag(centre, {centre.x - 9, centre.y});
    harness->RunFor(0.3);
    EXPECT_EQ(dialog->CurrentCityIndex(), 1) << "a swipe of 9 pixels turns nothing";
    harness->Drag(centre, {centre.x + 200, centre.y});
    harness->RunFor(0.3);
    EXPECT_EQ(dialog->CurrentCityIndex(), 0) << "a swipe to the right turns back";
    EXPECT_FALSE(harness->IsActive(std::string(kDialog) + "Content/LeftNavigation"));
    harness->Drag(centre, {centre.x + 200, centre.y});
    harness->RunFor(0.3);
    EXPECT_EQ(dialog->CurrentCityIndex(), 0) << "nothing before the first city";
    // Six swipes lead from index 0 to index 6, the seventh city. The two extra ones must change
    // nothing.
    for (int i = 0; i < 8; ++i) {
        harness->Drag(centre, {centre.x - 200, centre.y});
        harness->RunFor(0.3);
    }
    EXPECT_EQ(dialog->CurrentCityIndex(), 6) << "nothing past the last city";
    EXPECT_FALSE(harness->IsActive(std::string(kDialog) + "Content/RightNavigation"));
}

TEST_F(CityMapTest, TilesShowTheirNoticesAndAChestButtonSaysWhatRemains) {
    Plant(1, 2, {7, 8});
    OpenMap();
    TapElement(Card(1)->_chest1Btn->GetGameObject());
    // With two levels done, the first chest is due at the third level and the second at the sixth,
    // hence 1 more and 4 more.
    EXPECT_EQ(Notice(), "Complete 1 more level to get this chest");
    // Lets the notice run out; otherwise the next call to Notice could read the old text.
    harness->RunFor(2.5);
    TapElement(Card(1)->_chest2Btn->GetGameObject());
    EXPECT_EQ(Notice(), "Complete 4 more levels to get this chest");
    harness->RunFor(2.5);
    TapCard(1, "LevelLayout/LevelItem");
    EXPECT_EQ(Notice(), "This level has been finished");
    harness->RunFor(2.5);
    TapOrFail(std::string(kDialog) + "Content/RightNavigation/BtnPress");
    harness->RunFor(0.5);
    TapCard(2, "LevelLayout/LevelItem");
    EXPECT_EQ(Notice(), "This level is locked");
}

TEST_F(CityMapTest, ATileOfTheCurrentCityEntersItsLevel) {
    Plant(1, 2, {7, 8});
    OpenMap();
    // The fourth tile stands for level 7 + 3 = 10. Level 9 is still unfinished, so levels within
    // an open city need not be played in order.
    TapCard(1, "LevelLayout/LevelItem (3)");
    EXPECT_EQ(World().currentLevelID, 10) << "any unfinished level of an open city";
    // The scene under the map is already a ThemedPuzzleScene, so waiting for the scene alone could
    // succeed at once. Seeing the change begin first makes sure that the new scene is the one
    // awaited.
    ASSERT_TRUE(harness->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5));
    ASSERT_TRUE(harness->RunUntilScene<ThemedPuzzleScene>());
    EXPECT_EQ(World().curLevel->ID, 10);
}

TEST_F(CityMapTest, ATileInACountryNotYetAvailableOpensTheComingSoonWindow) {
    // City 7 is the first of country 4, so its card has index 6.
    Plant(4, 7, {});
    OpenMap();
    TapCard(6, "LevelLayout/LevelItem");
    EXPECT_EQ(UIMgr::Count<Game::WorldComingSoon>(), 1);
}

TEST_F(CityMapTest, AfterAFinishedCityItsTileTurnsItsSecondChestIsGrantedAndTheNextCityUnveils) {
    // The state right after the last level of city 1: the player already stands in city 2 with
    // nothing finished, and level 6 was at 40 percent before it was played.
    Plant(1, 2, {}, ThemedPuzzleLevelState::UnlockCity);
    Local().MiddleChest = true;
    World().justCompleteLevelID = 6;
    World().currentLevelProgressBeforePlay = 40;
    UIMgr::Open<ThemedPuzzleCityUI>();
    ASSERT_TRUE(harness->RunUntil([] { return Card(0) != nullptr; }, 5));
    EXPECT_EQ(Dialog()->CurrentCityIndex(), 0) << "the finished city first";
    auto* card = Card(0);
    EXPECT_EQ(card->justFinishedLevelID, 6);
    EXPECT_EQ(card->chestToOpen, ChestToOpen::Chest2);
    // Child 5 is the sixth tile, which stands for level 6. It starts out looking unfinished so
    // that the turn to completed can be seen.
    auto* tile = card->levelLayout->GetTransform()->GetChild(5)->GetComponent<Game::ThemedPuzzleLevelItem>();
    EXPECT_EQ(tile->Look(), CityRules::TileLook::Ongoing) << "drawn from its percentage before play";
    EXPECT_TRUE(Game::LoadingUI::IsShown());
    ASSERT_TRUE(harness->RunUntil([] { return Shown<CommonRewardDialog>(); }, 8));
    EXPECT_EQ(tile->Look(), CityRules::TileLook::Completed) << "turned over";
    EXPECT_EQ(card->ProgressItems().back()->_progressNode->FillAmount(), 1.f) << "its node filled";
    EXPECT_EQ(UIMgr::Get<CommonRewardDialog>()->pendingReward()->title, "Halfway There!") << "the second chest's row " << UIMgr::Get<CommonRewardDialog>()->pendingReward()->items.size() << " " << harness->Tree();
    // Both planted marks are cleared before the reward is claimed, so the sequence does not wait
    // for the claim to use them up.
    EXPECT_EQ(Local().LastLevelState.Value(), 0);
    EXPECT_FALSE(Local().MiddleChest.Value());
    // Input was covered during the turning and must be free again, or the reward button below
    // could not be tapped.
    harness->RunFor(1);
    EXPECT_FALSE(Game::LoadingUI::IsShown());

    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<CommonRewardDialog>() == 0; }, 6));
    // Closing the reward is what moves the map on to the card of city 2, which then plays its
    // unveiling and releases input.
    ASSERT_TRUE(harness->RunUntil([] { return Dialog()->CurrentCityIndex() == 1; }, 2)) << "the next city";
    ASSERT_TRUE(harness->RunUntil([] { return !Game::LoadingUI::IsShown(); }, 6)) << "released by the new card";
    EXPECT_TRUE(Card(1)->playUnlockAnime);
    EXPECT_TRUE(CardActive(1, "CityPic"));
    EXPECT_FALSE(CardActive(1, "LockedText"));
    int unveiled = 0;
    // Adds 1 for each time the clip was played; the total must be exactly 1, so the unveiling is
    // not repeated.
    for (auto& clip : harness->SoundsPlayed()) unveiled += clip == "Home/city_unlock.wav";
    EXPECT_EQ(unveiled, 1);
}

TEST_F(CityMapTest, AfterAFinishedCountryTheMapClosesAndTheNewCountryWindowOpens) {
    // City 3 is the first of country 2, so the city just finished is city 2, and the map opens on
    // index 1.
    Plant(2, 3, {}, ThemedPuzzleLevelState::UnlockContry);
    UIMgr::Open<ThemedPuzzleCityUI>();
    ASSERT_TRUE(harness->RunUntil([] { return Shown<CommonRewardDialog>(); }, 8));
    EXPECT_EQ(Dialog()->CurrentCityIndex(), 1);
    harness->RunFor(1);
    TapOrFail("CommonRewardDialog/Content/UI/Btn/CommonBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return Shown<Game::ThemedPuzzleWorldUnlock>(); }, 6));
    EXPECT_EQ(UIMgr::Get<Game::ThemedPuzzleWorldUnlock>()->countryId, 2);
    // The map is checked last because it may still be closing when the new window is already
    // shown.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemedPuzzleCityUI>() == 0; }, 2));
}

TEST_F(CityMapTest, TheFirstVisitLiftsTheFirstTileOnceAndSwipesAreIgnored) {
    // Takes back what SetUp set, so the map treats this as the first visit.
    Local().GuideFirstCity = false;
    Plant(1, 1, {});
    auto& guide = *Game::SystemManager::GuideSystem();
    OpenMap();
    EXPECT_EQ(guide.curGuideType, EGuideType::GuideFirstCity);
    ASSERT_EQ(guide.curGuideArgs.size(), 2u);
    // The pointer form of any_cast gives null for another type, so a wrong argument fails the
    // assertion instead of throwing.
    auto* param = std::any_cast<GuideParam>(&guide.curGuideArgs[0]);
    ASSERT_TRUE(param && param->target.target);
    EXPECT_EQ(param->target.target->GetGameObject(), Dialog()->cityPlayItemObj.Get());
    EXPECT_EQ(param->target.target->GetGameObject()->Name(), "LevelItem");
    EXPECT_TRUE(Local().GuideFirstCity.Value());
    EXPECT_TRUE(Dialog()->IsGuiding());
    EXPECT_EQ(UIMgr::Count<FirstShowCityGui>(), 1) << "its tutorial window is open";
    auto* canvas = Dialog()->cityPlayItemObj->GetComponent<Engine::Canvas>();
    EXPECT_TRUE(canvas && canvas->OverrideSorting()) << "the tile is lifted above the cover";
    auto centre = harness->CenterOf(std::string(kDialog) + "Content/Scroll View");
    // The same 200 pixels turn a card when no guide is running, so staying at index 0 is due to
    // the guide.
    harness->Drag(centre, {centre.x - 200, centre.y});
    harness->RunFor(0.3);
    EXPECT_EQ(Dialog()->CurrentCityIndex(), 0) << "swipes are ignored while guiding";

    UIMgr::Close<ThemedPuzzleCityUI>();
    harness->RunFor(1);
    // The guide was left unfinished when the map closed, so its type is cleared by hand. If it is
    // still None after the second opening, the stored flag kept the guide from starting again.
    guide.curGuideType = EGuideType::None;
    OpenMap();
    EXPECT_EQ(guide.curGuideType, EGuideType::None) << "once";
    EXPECT_FALSE(Dialog()->IsGuiding());
}

TEST_F(CityMapTest, TwoCompletedLevelsOfferTheTravelFundsOnce) {
    // Levels 1 and 2 finished in the first city are enough for the offer, which also sets its
    // stored flag so that it is not made again.
    Plant(1, 1, {1, 2});
    OpenMap();
    EXPECT_EQ(UIMgr::Count<Game::SubsidyDialog>(), 1);
    EXPECT_TRUE(Local().GuideSubsidy.Value());
}

// Content the map cannot draw fully: the map logs, lets go of input and closes; a Subsection that is
// not two integers earns no chest.
TEST_F(CityMapTest, ACityWithMoreLevelsThanTilesClosesTheMapWithInputFree) {
    // The list is changed in place, before the map opens and reads it. City 2 then runs from level
    // 7 to 16, which is ten levels instead of six.
    auto cities = World().GetCityConfigList();
    (*cities)[1].EndLevel = 16;
    Plant(1, 2, {7, 8, 9});
    UIMgr::Open<ThemedPuzzleCityUI>();
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemedPuzzleCityUI>() == 0; }, 5));
    EXPECT_FALSE(Game::LoadingUI::IsShown());
    EXPECT_TRUE(Logged("fewer tiles"));
}

TEST_F(CityMapTest, AnUnreadableSubsectionEarnsNoChestAndTheMapStillWorks) {
    auto cities = World().GetCityConfigList();
    (*cities)[1].Subsection = "3,3";
    // Three finished levels would otherwise make the first chest due, so finding none is the
    // effect of the changed text.
    Plant(1, 2, {7, 8, 9});
    OpenMap();
    EXPECT_EQ(Card(1)->chestToOpen, ChestToOpen::None);
    EXPECT_EQ(UIMgr::Count<CommonRewardDialog>(), 0);
    // Closing by the button shows that the map still takes input after the unreadable value.
    TapOrFail(std::string(kDialog) + "Content/CloseBtn/BtnPress");
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemedPuzzleCityUI>() == 0; }, 2));
}

}  // namespace
