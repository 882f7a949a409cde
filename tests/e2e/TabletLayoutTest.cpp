/*
 * Boots the whole game in tablet proportions and checks the list of clues beside the board: its
 * texts, its highlight, what a tap on it selects and how it scrolls. The fixture starts the game
 * and waits until the first level can be played; a test then plays a level record read from disk
 * or enters a numbered level. Input and time go through the harness, while the list is looked up
 * through the level controller on every call. Tests let frames pass between a tap and the checks
 * on its result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "board/LevelReader.h"
#include "board/PadQuestionItem.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"
#include "board/ThemedPuzzleScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/events/GlobalEvents.h"
#include "modes/ThemedPuzzleSystem.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"
#include "support/Spy.h"

namespace {

// The game on tablet proportions: the level screen shows the side list of clues beside the board.
class TabletLayout : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>(Harness::Options{.tablet = true});
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForPlay()) << game->Tree();
        ThemedPuzzleSystem::SetClassicFlyLetterConfigs({});
    }
    void TearDown() override {
        // The driver was built on the harness, so it goes first. This also runs when an assertion
        // stopped SetUp halfway, and resetting an empty pointer does nothing.
        level.reset();
        game.reset();
    }

    // Each call parses the file afresh, so a test may edit its record before playing it without
    // touching another test's.
    static std::shared_ptr<ThemedPuzzleLevel> Fixture(const char* name) {
        std::ifstream in(std::string(CLUEWAY_SOURCE_DIR "/tests/fixtures/board/") + name);
        std::stringstream text;
        text << in.rdbuf();
        auto record = std::make_shared<ThemedPuzzleLevel>();
        *record = Engine::Json::parse(text.str()).get<ThemedPuzzleLevel>();
        return record;
    }
    // Plays the record as the world's current level.
    bool Play(std::shared_ptr<ThemedPuzzleLevel> record) {
        // The ID and the record are in place before the scene change starts, so the new level
        // scene finds this record as the playing one.
        auto& world = *Game::SystemManager::ThemedPuzzleSystem();
        world.currentLevelID = record->ID;
        world.CachePlayingPuzzleLevel(record);
        Framework::SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::Game).Forget();
        // The wait for the change to begin comes first: the old level is still playable at this
        // point, and waiting for play alone could succeed on it at once.
        return game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5) && level->WaitForPlay();
    }

    // Null when the level runs under another kind of controller; List passes that null on, so
    // tests assert both before using them.
    ThemedPuzzlePadGameManager* Pad() const { return dynamic_cast<ThemedPuzzlePadGameManager*>(level->Controller()); }
    ThemedPuzzlePadSideQuestionDisplay* List() const { return Pad() ? Pad()->PadSideQuestionDisplay() : nullptr; }
    // The list as written, title and entry texts in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        // Titles and entries are siblings under the content, so child order is reading order. A
        // child whose "Text" object has no text component is left out.
        auto* content = List()->ClueContent()->GetTransform();
        for (size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* text = content->GetChild(i)->Find("Text")->GetGameObject()->GetComponent<Engine::Text>())
                shown.push_back(text->GetText());
        return shown;
    }
    float ContentY() const { return List()->ClueContent()->AnchoredPosition().y; }
    // Frames until the list stands still; the seconds it moved.
    double SettleScroll() {
        // Example: three moving frames, a pause of two and one more moving frame give six frames.
        // A pause is held in still and counted only if movement resumes, so the closing 0.1
        // seconds of rest are not in the result. A list that never moves gives 0, and the limit of
        // 10 ends a scroll that would not stop.
        double moved = 0, still = 0;
        float last = ContentY();
        while (still < 0.1 && moved < 10) {
            game->Step(1);
            float now = ContentY();
            // Both assignments belong to the if: the comma adds the held pause first and clears it
            // afterwards.
            if (now != last) moved += Harness::FrameSeconds + still, still = 0;
            else still += Harness::FrameSeconds;
            last = now;
        }
        return moved;
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};

using WordChanges = Spy<BQRows::ClickType, ThemedPuzzleNormalWord*, ThemedPuzzleNormalWord*>;

// JET (1,1) and PLANE (1,3) across; TRAM (3,1) and SEA (5,2) each a group of its own.
TEST_F(TabletLayout, TheSideListNumbersByStartFollowsTheCurrentWordAndTapsSelect) {
    ASSERT_TRUE(Pad()) << "level 1 opens on the tablet's screen";
    ASSERT_TRUE(Play(Fixture("transit.json"))) << game->Tree();
    ASSERT_TRUE(List());
    // Numbers run row by row over the starts of both directions: JET at (1,1) is 1, TRAM at (3,1)
    // is 2, SEA at (5,2) is 3 and PLANE at (1,3) is 4. That is why the across entries read 1A and
    // 4A. The entries down have a number but no clue text.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Across", "<pos=-10>1A.<indent=11%>Fast plane with no propellers</indent>",
                                                 "<pos=-10>4A.<indent=11%>It takes off from a runway</indent>", "Down",
                                                 "<pos=-10>2D.<indent=11%></indent>", "<pos=-10>3D.<indent=11%></indent>"}));
    ASSERT_EQ(List()->AcrossItems().size(), 2u);
    ASSERT_EQ(List()->ThemeItems().size(), 2u);
    auto* jet = List()->AcrossItems()[0];
    auto* plane = List()->AcrossItems()[1];
    auto* tram = List()->ThemeItems()[0];
    auto* sea = List()->ThemeItems()[1];
    // An entry counts as highlighted when its alpha is above 0. The result keeps the fixed order
    // of the loop, so comparing it with a single entry also proves the other three dark.
    auto highlighted = [&] {
        std::vector<PadQuestionItem*> on;
        for (auto* item : {jet, plane, tram, sea}) {
            auto c = item->Highlight()->GetColor();
            if (c.a > 0) {
                EXPECT_FLOAT_EQ(c.r, 219 / 255.f);
                EXPECT_FLOAT_EQ(c.g, 72 / 255.f);
                on.push_back(item);
            }
        }
        return on;
    };

    auto* board = level->Board();
    ASSERT_EQ(board->CurWord(), level->Word("TRAM")) << "the first open word down";
    EXPECT_EQ(highlighted(), std::vector<PadQuestionItem*>{tram});

    // Attached after the level has opened, so the first selection of TRAM is not counted and the
    // tap below is event number one.
    WordChanges changes(GlobalEvents::WordChange);
    auto tap = game->Tap(plane->GetGameObject());
    ASSERT_TRUE(tap) << tap.reason;
    game->Step(2);
    EXPECT_EQ(board->CurWord(), level->Word("PLANE"));
    ASSERT_EQ(changes.Count(), 1u);
    // The event carries the new word first and the word it replaces second.
    EXPECT_EQ(changes.Last(), std::make_tuple(BQRows::ClickType::player_manual, level->Word("PLANE"), level->Word("TRAM")));
    EXPECT_EQ(highlighted(), std::vector<PadQuestionItem*>{plane});

    ASSERT_TRUE(game->Tap(plane->GetGameObject()));
    game->Step(2);
    EXPECT_EQ(changes.Count(), 1u) << "the current word's entry does nothing";

    // SEA's first cell lies in no across word, so the tap can only mean SEA. Here the change
    // starts on the board and the list has to follow.
    auto* seaStart = level->Word("SEA")->Cells().front();
    ASSERT_TRUE(level->TapCell(seaStart->RowIndex(), seaStart->ColIndex()));
    game->Step(2);
    EXPECT_EQ(highlighted(), std::vector<PadQuestionItem*>{sea}) << "an open word down: its group's entry";

    EXPECT_FALSE(jet->IsCompleted());
    // JET shares its T with TRAM, so TRAM's group gains a letter here and must still not count as
    // completed.
    ASSERT_TRUE(level->Solve(level->Word("JET")));
    ASSERT_TRUE(level->WaitUntilFree());
    EXPECT_TRUE(jet->IsCompleted());
    EXPECT_FALSE(plane->IsCompleted());
    EXPECT_FALSE(tram->IsCompleted());
}

// A record whose words cannot all be listed still plays: what has no entry is logged and skipped.
TEST_F(TabletLayout, QuestionsWithoutAnEntryAreLoggedAndTheirWordsPlay) {
    auto record = Fixture("transit.json");
    // Changed before Play, because the list is built from the record when the level opens.
    record->Questions[3].WordIndexInVerticalGroup = 2;  // SEA's group has no first word
    ASSERT_TRUE(Play(record)) << game->Tree();
    EXPECT_EQ(List()->ThemeItems().size(), 1u);
    EXPECT_TRUE(game->Logs().Contains(Engine::LogType::Warning, "question 4 gets no entry"));
    auto* sea = level->Word("SEA")->Cells().front();
    ASSERT_TRUE(level->TapCell(sea->RowIndex(), sea->ColIndex()));
    game->Step(2);
    EXPECT_EQ(List()->SelectedItem(), nullptr) << "nothing to highlight";
    EXPECT_TRUE(level->Solve(level->Word("SEA")));
}

// Level 37's list is taller than its view: an entry is scrolled to the middle at 1000 units a second.
TEST_F(TabletLayout, AnEntryScrollsIntoTheMiddleAtAThousandUnitsASecond) {
    Game::SystemManager::ThemedPuzzleSystem()->EnterThemedPuzzleGame(37).Forget();
    ASSERT_TRUE(game->RunUntil([] { return Framework::SceneMgr::IsSceneChanging(); }, 5) && level->WaitForPlay());
    ASSERT_TRUE(List());
    // Measured once: the view stays in place while the content moves inside it. An entry is in
    // view only if its full height fits; its sides are not compared.
    auto view = List()->GetGameObject()->GetRectTransform()->WorldRect();
    auto inView = [&](PadQuestionItem* item) {
        auto r = item->GetGameObject()->GetRectTransform()->WorldRect();
        return r.y >= view.y && r.y + r.height <= view.y + view.height;
    };
    auto firstInView = [&]() -> PadQuestionItem* {
        for (auto* item : List()->AcrossItems())
            if (inView(item)) return item;
        return nullptr;
    };
    // The scroll that opens the level must end first, or the positions below would be taken from a
    // moving list.
    SettleScroll();
    EXPECT_GT(ContentY(), 0) << "the first word down's entry, below every entry across, is scrolled into view";
    EXPECT_TRUE(inView(List()->SelectedItem()));

    // The list now stands at the entries down, so the first across entry still visible is one from
    // far down the list, and it can be tapped.
    auto* low = firstInView();
    ASSERT_TRUE(low);
    float from = ContentY();
    ASSERT_TRUE(game->Tap(low->GetGameObject()));
    double seconds = SettleScroll();
    float moved = std::abs(ContentY() - from);
    EXPECT_GT(moved, 100);
    // Example: 450 units should take 0.45 seconds. Three frames of slack cover the rounding to
    // whole frames at the start and the end.
    EXPECT_NEAR(seconds, moved / 1000.0, 3 * Harness::FrameSeconds) << moved << " units";
    auto entry = low->GetGameObject()->GetRectTransform()->WorldRect();
    EXPECT_NEAR(entry.y + entry.height, view.y + view.height / 2, entry.height) << "its top about the middle";

    // With the previous entry in the middle, entries above it are visible again. It must be a
    // different one, since tapping the current word's entry does nothing.
    auto* high = firstInView();
    ASSERT_TRUE(high && high != low);
    ASSERT_TRUE(game->Tap(high->GetGameObject()));
    SettleScroll();
    EXPECT_EQ(ContentY(), 0) << "an entry near the top scrolls the list back to its start";
}

}  // namespace
