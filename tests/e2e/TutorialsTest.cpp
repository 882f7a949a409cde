// The tutorials a player meets in a level: the typing tutorial of level 1, a hint's tutorial and
// the bee strip's, each over the real level screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/BaseCell.h"
#include "board/BaseHint.h"
#include "board/BaseKeyBoard.h"
#include "board/FirstShowWordGui.h"
#include "board/GuideSystem.h"
#include "board/KeyboardOneKey.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/TutorialWindows.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"

using Framework::DataMgr;
using Framework::UIMgr;

namespace {

// A tutorial raises an element above its cover by giving it a canvas of its own that overrides
// sorting on the UI layer. An object without a canvas counts as not lifted.
bool Lifted(const Engine::GameObject* go) {
    auto* canvas = go->GetComponent<Engine::Canvas>();
    return canvas && canvas->OverrideSorting() && canvas->SortingLayer() == int(UILayer::UI);
}

// A new player's first launch: level 1 is on the screen and free to play.
class TutorialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForBarePlay()) << game->Tree();
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    }
    void TearDown() override {
        level.reset();
        game.reset();
    }
    // Usable only while the game is booted, so between SetUp and TearDown.
    static GuideSystem& Guide() { return *Game::SystemManager::GuideSystem(); }
    // Repeated events stay in the list, which lets a test count how often one was sent.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (auto& c : game->Fakes().sdk->Of("analytics")) names.push_back(c.args["name"]);
        return names;
    }
    // The letters of vertical group 1's answers in place order, read from the level record.
    std::string GroupOneLetters() const {
        // Pointers into the level's own questions, good only while that level is loaded; nothing
        // is copied until the letters are joined.
        std::vector<const ThemedPuzzleQuestion*> group;
        for (auto& q : level->Board()->Level()->Questions)
            if (q.VerticalWordGroup == 1) group.push_back(&q);
        // The stable sort keeps record order for equal places. Example: answers "AB" at place 2
        // and "C" at place 1 join to "CAB".
        std::stable_sort(group.begin(), group.end(), [](auto* a, auto* b) {
            return a->WordIndexInVerticalGroup < b->WordIndexInVerticalGroup;
        });
        std::string letters;
        for (auto* q : group) letters += q->Answer;
        return letters;
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};

TEST_F(TutorialsTest, TheTypingTutorialLeadsKeyByKeyThroughGroupOneAndThenLetsThePlayerPlay) {
    // Taken by value before the answer is rewritten below, so it holds the five letters without a
    // blank.
    const std::string letters = GroupOneLetters();
    ASSERT_EQ(letters, "APPLE") << "level 1's group 1 (a doubled letter included)";
    // Looked up while the answer still reads APPLE.
    auto* word = level->Word("APPLE");
    ASSERT_TRUE(word);
    auto* keys = level->Controller()->GetEntity<BaseKeyBoard>();
    // Written the way a level file writes an answer of several words: the tutorial still leads
    // through the board's letters, not the blank.
    word->Question()->Answer = "AP PLE";
    Guide().ShowGuideUi(EGuideType::GuideFirstEnter, {level->Controller()});
    // The window can exist before it has lit its first key, so both are waited for.
    ASSERT_TRUE(game->RunUntil([] {
        auto gui = UIMgr::Get<FirstShowWordGui>();
        return gui && gui->CurKey();
    }, 2));
    game->RunFor(0.5);
    auto gui = UIMgr::Get<FirstShowWordGui>();
    EXPECT_TRUE(game->IsVisible("FirstShowWorldGui/ContentObj/Content/Text_Des"));
    EXPECT_TRUE(game->IsVisible("FirstShowWorldGui/ArrowObj"));

    // These four attempts must all fail before the loop starts: a letter typed here would shift
    // the letters expected below. Only A is lit now, which makes P a fair test of a key that is
    // right but too early.
    EXPECT_FALSE(level->TapKey("Z")) << "another key is covered";
    EXPECT_FALSE(level->TapKey("P")) << "so is the next letter's key before its turn";
    EXPECT_FALSE(level->TapCell(0, 0)) << "a cell is covered";
    EXPECT_FALSE(game->Tap("ClueBar/Next")) << "the clue bar is covered";

    // Indexes 1 and 2 are both P, so the same key has to be armed again right after its own press.
    // The index also picks the cell: the blank in "AP PLE" takes none, and the second P lands in
    // cell 2.
    for (size_t i = 0; i < letters.size(); ++i) {
        const std::string letter(1, letters[i]);
        // Checked before each press, which proves that the previous press moved the tutorial on by
        // exactly one letter.
        ASSERT_EQ(gui->CurKey(), keys->GetOneKey(letter)) << "the key of letter " << i << " is lit";
        EXPECT_TRUE(Lifted(gui->CurKey()->GetGameObject()));
        auto tap = level->TapKey(letter);
        ASSERT_TRUE(tap) << letter << ": " << tap.reason;
        EXPECT_EQ(word->Cells()[i]->Letter(), letter) << "the press typed its letter";
        game->Step(2);
    }
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<FirstShowWordGui>() == 0; }, 2)) << "closed after the last letter";
    auto names = AnalyticsEvents();
    EXPECT_EQ(std::count(names.begin(), names.end(), "tutorial_complete"), 1);
    // Goes over the whole keyboard, not just the keys of the answer. A canvas or raycaster left
    // behind would keep a key above later windows or taking presses through them.
    for (auto* key : keys->AllKeys()) {
        EXPECT_FALSE(key->GetGameObject()->GetComponent<Engine::Canvas>()) << "every key is put back";
        EXPECT_FALSE(key->GetGameObject()->GetComponent<Engine::GraphicRaycaster>());
    }
    // The word completes although its answer text still contains the blank.
    EXPECT_TRUE(word->IsComplete());

    // Finishing the word keeps the board busy for a while, so a tap made at once could fail for
    // that reason alone.
    ASSERT_TRUE(level->WaitUntilFree());
    EXPECT_TRUE(level->TapCell(0, 0)) << "the board takes taps again";
    // The window is closed, but the guide system still holds this type as its current one, and
    // that alone turns the request down.
    Guide().ShowGuideUi(EGuideType::GuideFirstEnter, {level->Controller()});
    game->Step(3);
    EXPECT_EQ(UIMgr::Count<FirstShowWordGui>(), 0) << "a second request for the current type opens nothing";
}

// The window is closed straight through the UI manager, with no guide event and no key pressed, so
// putting the key back has to come from the closing itself.
TEST_F(TutorialsTest, ATypingTutorialClosedWithoutItsEventLeavesNoKeyLiftedOrHooked) {
    auto* keys = level->Controller()->GetEntity<BaseKeyBoard>();
    Guide().ShowGuideUi(EGuideType::GuideFirstEnter, {level->Controller()});
    ASSERT_TRUE(game->RunUntil([] {
        auto gui = UIMgr::Get<FirstShowWordGui>();
        return gui && gui->CurKey();
    }, 2));
    // Kept as a plain pointer across the close: the key belongs to the keyboard and outlives the
    // window that lit it.
    auto* armed = UIMgr::Get<FirstShowWordGui>()->CurKey();
    UIMgr::Close<FirstShowWordGui>();
    game->RunFor(0.5);
    EXPECT_FALSE(armed->GetGameObject()->GetComponent<Engine::Canvas>());
    EXPECT_FALSE(armed->GetGameObject()->GetComponent<Engine::GraphicRaycaster>());
    EXPECT_TRUE(level->TapKey("A")) << "the key types again, without the gone window's handler";
    EXPECT_EQ(level->Word("APPLE")->Cells()[0]->Letter(), "A");
    // Confirms that the key pressed above is the one the tutorial had armed; otherwise the press
    // would prove nothing about its handler.
    EXPECT_EQ(armed, keys->GetOneKey("A"));
}

// A hint button placed on the level screen, whose press ends its tutorial as a free use does.
class HintTutorialTest : public TutorialsTest {
protected:
    // The base part comes first because the button hangs under the level controller, which is
    // there only once the level is up.
    void SetUp() override {
        TutorialsTest::SetUp();
        auto* go = Engine::GameObject::Create("FixtureHint", level->Controller()->GetTransform(), Engine::TransformKind::Rect);
        auto* rect = go->GetRectTransform();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition({0, -200});
        // The image gives the button an area that a tap can hit.
        go->AddComponent<Engine::Image>();
        auto* button = go->AddComponent<Engine::Button>();
        hint = go->AddComponent<BaseHint>();
        auto* tag = Engine::GameObject::Create("FreeTag", rect, Engine::TransformKind::Rect);
        tag->GetRectTransform()->SetSizeDelta({60, 60});
        // The tag lies on the button; as a raycast target it would take taps meant for the button
        // beneath.
        tag->AddComponent<Engine::Image>()->SetRaycastTarget(false);
        hint->freeTag = tag;
        // The press does not touch the window directly. It announces the close by type, and the
        // open tutorial has to recognise its own type.
        button->onClick.Add(Engine::Delegate<void()>([] {
            EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, EGuideType::GuideFinger);
        }));
    }
    // Owned by its game object on the level screen, so it is never deleted here.
    BaseHint* hint = nullptr;
};

TEST_F(HintTutorialTest, OnlyTheLiftedHintCanBePressedAndItsPressClosesTheTutorial) {
    int closed = 0;
    GuideParam param;
    // The flag is true for the button, which must take the press, and false for the tag, which is
    // lifted only to be seen.
    param.target = UILayerTarget{hint->GetGameObject()->GetRectTransform(), true, {}};
    param.others = {UILayerTarget{hint->freeTag->GetRectTransform(), false, {}}};
    param.close = [&] { ++closed; };
    Guide().ShowGuideUi(EGuideType::GuideFinger, {param, hint});
    // The window counts as ready only when it has its guide set, not as soon as it exists.
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<HintPropGui>() && UIMgr::Get<HintPropGui>()->guide; }, 2));
    game->RunFor(0.5);
    EXPECT_TRUE(game->IsVisible("HintPropGui/Content/Board/Text_Des1")) << "the finger's explanation";
    EXPECT_FALSE(game->IsActive("HintPropGui/Content/Board/Text_Des4"));
    EXPECT_TRUE(Lifted(hint->GetGameObject()) && Lifted(hint->freeTag.Get()));

    EXPECT_FALSE(level->TapKey("A")) << "the keyboard is covered";
    EXPECT_FALSE(level->TapCell(0, 0)) << "the board is covered";
    // The same event with another hint's type: the window must compare the type and not close on
    // just any guide event.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, EGuideType::GuideBulb);
    game->Step(3);
    EXPECT_EQ(UIMgr::Count<HintPropGui>(), 1) << "another hint's close leaves it open";

    // One tap runs the whole chain: the button's click sends the close event for this type, the
    // window closes, the lifted elements are put back and the close callback runs once.
    auto tap = game->Tap(hint->GetGameObject());
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Count<HintPropGui>() == 0; }, 2));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(hint->GetGameObject()->GetComponent<Engine::Canvas>()) << "the button is put back";
    EXPECT_FALSE(hint->GetGameObject()->GetComponent<Engine::GraphicRaycaster>());
    EXPECT_FALSE(hint->freeTag->GetComponent<Engine::Canvas>()) << "so is its free tag";
    // The window is already gone from the count; the extra time lets its cover disappear before
    // the board is tapped.
    game->RunFor(0.5);
    EXPECT_TRUE(level->TapCell(0, 0)) << "the cover has gone";
}

TEST_F(TutorialsTest, TheBeeTutorialOpensOnceFromTheThirdLevelAndTheBeesSetOffWhenItCloses) {
    // Two finished levels in the current city put the player on the third. The assertion below
    // checks this condition by itself, so a change in how levels are counted shows up there and
    // not as a missing window.
    DataMgr::SetGameCityId(1);
    DataMgr::SetCurrentCityLevelList({1, 2});
    ASSERT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), 2);
    // Exactly one bee, so the count tells plainly whether it was spent: 1 while the tutorial
    // waits, 0 after the flight.
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 1);
    int landed = 0;
    // The first use opens the tutorial instead of flying; the callback is kept until the bees have
    // landed.
    level->Board()->UseBee([&] { ++landed; });
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<BeeInGameGui>() && UIMgr::Get<BeeInGameGui>()->closeBtn; }, 3));
    // The mark is saved when the window opens, not when it closes.
    EXPECT_TRUE(DataMgr::localData->GuideBeeInGame.Value());
    // Gives a flight that had wrongly started time to show itself in the landing count or the item
    // count.
    game->RunFor(3);
    EXPECT_EQ(landed, 0) << "no bee sets off while the tutorial is open";
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), 1) << "none spent yet";
    EXPECT_FALSE(level->TapCell(0, 0)) << "the board is covered";

    // This tutorial closes by a tap on its mask, while the board under the mask stays out of
    // reach.
    auto tap = game->Tap("BeeInGameGui/Mask");
    ASSERT_TRUE(tap) << tap.reason;
    ASSERT_TRUE(game->RunUntil([&] { return landed == 1; }, 10)) << "the bees flew after the close";
    EXPECT_EQ(UIMgr::Count<BeeInGameGui>(), 0);
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), 0);

    Framework::ItemMgr::SetItemCount(EItemType::Bee, 1);
    // Clears the guide system's current type. Without this the window might stay away only because
    // the type repeats, and the test would say nothing about the saved mark.
    Guide().Release();
    ASSERT_TRUE(level->WaitUntilFree());
    level->Board()->UseBee([&] { ++landed; });
    game->Step(3);
    EXPECT_EQ(UIMgr::Count<BeeInGameGui>(), 0) << "its mark is set: once per device";
    // The landing count goes from 1 to 2, so the callback of the second use ran once as well.
    ASSERT_TRUE(game->RunUntil([&] { return landed == 2; }, 10));
    EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Bee), 0) << "the second bee flew at once";
}

}  // namespace

namespace {

// A view holding the element a screen's tutorial lifts: its button "BtnPress" and the arrow's spot.
Engine::GameObject* MakePlayView(Engine::Transform* parent) {
    // Returns the view, not the button: tutorials lift the view with all it holds. The caller
    // destroys it.
    auto* view = Engine::GameObject::Create("FixturePlay", parent, Engine::TransformKind::Rect);
    auto* rect = view->GetRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({300, 160});
    rect->SetAnchoredPosition({0, -300});
    auto* press = Engine::GameObject::Create("BtnPress", rect, Engine::TransformKind::Rect);
    // Anchored to all four corners, so the button follows the size of the view.
    press->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
    press->AddComponent<Engine::Image>();
    press->AddComponent<Engine::Button>();
    // An empty object that only marks a position.
    Engine::GameObject::Create("GuiPos", rect, Engine::TransformKind::Rect);
    return view;
}

TEST_F(TutorialsTest, TheScreensTutorialsLetOnlyTheirButtonBePressedAndEndWithIt) {
    // Each tutorial has its own window class and the count is a template, so a case carries a
    // small function that counts its window. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    struct Case {
        EGuideType type;
        int (*open)();
        const char* why;
    };
    const Case cases[] = {
        {EGuideType::GuideFirstHome, [] { return UIMgr::Count<FirstShowHomeGui>(); }, "home"},
        {EGuideType::GuideFirstCity, [] { return UIMgr::Count<FirstShowCityGui>(); }, "city"},
        {EGuideType::GuideFirstDailyHome, [] { return UIMgr::Count<FirstShowDailyGui>(); }, "daily"},
    };
    for (auto& c : cases) {
        // A new view for each round, destroyed at the end, so that no button of an earlier round
        // lies in the same place with its old handler.
        auto* view = MakePlayView(level->Controller()->GetTransform());
        int pressed = 0;
        // Added before the tutorial opens. A count of exactly 1 later shows that the tutorial
        // keeps the button's own action and does not run it twice.
        view->GetTransform()->Find("BtnPress")->GetGameObject()->GetComponent<Engine::Button>()->onClick.Add(
            Engine::Delegate<void()>([&] { ++pressed; }));
        GuideParam param;
        param.target = UILayerTarget{view->GetRectTransform(), true, {}};
        // The same view is passed twice: inside the parameter as the element to lift, and beside
        // it as a reference of its own.
        Guide().ShowGuideUi(c.type, {param, Engine::Ref<Engine::RectTransform>(view->GetRectTransform())});
        ASSERT_TRUE(game->RunUntil([&] { return c.open() == 1; }, 1)) << c.why;
        game->RunFor(0.5);
        EXPECT_TRUE(Lifted(view)) << c.why;
        EXPECT_FALSE(level->TapKey("A")) << c.why << ": the screen is covered";
        auto tap = game->Tap(view->GetTransform()->Find("BtnPress")->GetGameObject());
        ASSERT_TRUE(tap) << c.why << ": " << tap.reason;
        EXPECT_EQ(pressed, 1) << c.why << ": the button's own action ran";
        // Nothing but the button's press is sent, so the press alone must end the tutorial.
        ASSERT_TRUE(game->RunUntil([&] { return c.open() == 0; }, 1)) << c.why;
        EXPECT_FALSE(view->GetComponent<Engine::Canvas>()) << c.why << ": put back";
        Engine::Object::Destroy(view);
    }
}

// The window is opened directly with its own answer, so neither the guide system nor the level's
// words decide the letters. BOOK has a double O, which needs the same key armed twice in a row.
TEST_F(TutorialsTest, TheWordTutorialArmsEachLetterOfItsAnswerInTurn) {
    auto* keys = level->Controller()->GetEntity<BaseKeyBoard>();
    UIMgr::Open<FirstWordGuide>(GuideParam{}, keys, std::string("BOOK"));
    ASSERT_TRUE(game->RunUntil([] { return UIMgr::Get<FirstWordGuide>() && UIMgr::Get<FirstWordGuide>()->curKey; }, 1));
    game->RunFor(0.5);
    auto gui = UIMgr::Get<FirstWordGuide>();
    // B is armed first; an O accepted here would break the sequence checked below.
    EXPECT_FALSE(level->TapKey("O")) << "not yet its turn";
    for (char c : std::string("BOOK")) {
        const std::string letter(1, c);
        ASSERT_EQ(gui->curKey.Get(), keys->GetOneKey(letter));
        auto tap = level->TapKey(letter);
        ASSERT_TRUE(tap) << letter << ": " << tap.reason;
        // The next key is armed after the press has been handled, so frames must pass before the
        // next comparison.
        game->Step(2);
    }
    EXPECT_FALSE(gui->curKey) << "the answer is used up: the last key is put back";
    EXPECT_FALSE(keys->GetOneKey("K")->GetGameObject()->GetComponent<Engine::Canvas>());
}

}  // namespace
