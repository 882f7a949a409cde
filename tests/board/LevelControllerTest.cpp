/*
 * Walks the level controller through its start stages with a scripted subclass, then checks the
 * play clock, the win, the events it listens to and the daily streak. A test sets in pass which
 * checks succeed, calls BeginCheckGameAllState or fires an event, and reads ran, the current stage
 * and the remaining checks. The fixture boots the harness and hands over the progress record
 * before it calls Init. The streak test stands apart: it calls a static function with fixed dates.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "devoptions/DevOptions.h"
#include "engine/scene/GameObject.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopDialog.h"
#include "framework/MsgBox.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "support/Harness.h"

namespace {

// A controller whose start checks pass as the test says and whose actions only record.
class ScriptedController : public Engine::ComponentBase<ScriptedController, BaseGameManager> {
public:
    // operator[] adds a missing stage as false, so a check that a test does not name fails.
    std::map<EGameStage, bool> pass;
    std::vector<EGameStage> ran;
    int wins = 0;

    bool CheckPreVideo() override { return pass[EGameStage::PopupPreVideo]; }
    void PopupPreVideo() override { ran.push_back(EGameStage::PopupPreVideo); }
    bool CheckFirstEnterGuide() override { return pass[EGameStage::PlayingFirstEnterGuide]; }
    void PlayFirstEnterGuide() override { ran.push_back(EGameStage::PlayingFirstEnterGuide); }
    bool CheckPreSkill() override { return pass[EGameStage::UseingPreSkill]; }
    void UsePreSkill() override { ran.push_back(EGameStage::UseingPreSkill); }
    bool CheckGuideFinger() override { return pass[EGameStage::PlayingGuideFinger]; }
    void PopupGuideFinger() override { ran.push_back(EGameStage::PlayingGuideFinger); }
    bool CheckGuideBulb() override { return pass[EGameStage::PlayingGuideBulb]; }
    void PopupGuideBulb() override { ran.push_back(EGameStage::PlayingGuideBulb); }
    bool CheckGuideLightning() override { return pass[EGameStage::PlayingGuideLightning]; }
    void PopupGuideLightning() override { ran.push_back(EGameStage::PlayingGuideLightning); }
    // The base still runs after the count, since the tests also look at what a win does to the
    // checks and the clock.
    void WinGame() override {
        ++wins;
        BaseGameManager::WinGame();
    }
};

class LevelController : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.Boot());
        auto* go = Engine::GameObject::Create("Controller");
        controller = go->AddComponent<ScriptedController>();
        record = std::make_shared<ThemedPuzzleLevelProgressData>();
        controller->SetLevelProgress(record);
        controller->Init();
    }
    // The flags are static and outlive the fixture; clearing them here also covers a test that
    // stopped at a failed ASSERT.
    void TearDown() override { DevOptions::AutoPlay = DevOptions::AutoInput = false; }

    Harness h;
    // Owned by its GameObject, not by the fixture; invalid once a test destroys that object.
    ScriptedController* controller = nullptr;
    std::shared_ptr<ThemedPuzzleLevelProgressData> record;
};

TEST_F(LevelController, TheWalkRunsOneCheckAtATimeInItsOrderAndEachPassesOnce) {
    using S = EGameStage;
    EXPECT_EQ(controller->CurGameStage(), S::PlayingGame) << "Init starts in plain play";
    for (auto s : {S::PopupPreVideo, S::PlayingFirstEnterGuide, S::UseingPreSkill, S::PlayingGuideFinger,
                   S::PlayingGuideBulb, S::PlayingGuideLightning})
        controller->pass[s] = true;
    controller->IsStartAddGameCostTotalTime = true;
    const std::vector<S> order{S::PopupPreVideo,      S::PlayingFirstEnterGuide, S::UseingPreSkill,
                               S::PlayingGuideFinger, S::PlayingGuideBulb,       S::PlayingGuideLightning};
    // One call runs one action and takes that check off the list, so call i + 1 must add exactly
    // entry i of the order.
    for (size_t i = 0; i < order.size(); ++i) {
        controller->BeginCheckGameAllState();
        ASSERT_EQ(controller->ran.size(), i + 1);
        EXPECT_EQ(controller->ran.back(), order[i]);
        EXPECT_EQ(controller->CurGameStage(), order[i]);
        if (order[i] == S::PopupPreVideo) {
            EXPECT_FALSE(controller->IsStartAddGameCostTotalTime) << "the bee offer stops the clock";
        }
    }
    controller->BeginCheckGameAllState();
    EXPECT_EQ(controller->ran.size(), order.size()) << "a passed check never passes again";
    EXPECT_EQ(controller->CurGameStage(), S::PlayingGame);
    EXPECT_EQ(controller->CheckStateList(), std::vector<S>{S::PlayingGame}) << "plain play stays on the list";
}

TEST_F(LevelController, AFailingCheckStaysAndIsAskedAgainLater) {
    controller->BeginCheckGameAllState();
    EXPECT_TRUE(controller->ran.empty());
    // The six checks and plain play: a check that fails keeps its place.
    EXPECT_EQ(controller->CheckStateList().size(), 7u);
    // The checks before the bulb still fail, so the walk has to pass over them to reach it.
    controller->pass[EGameStage::PlayingGuideBulb] = true;
    controller->BeginCheckGameAllState();
    EXPECT_EQ(controller->ran, std::vector<EGameStage>{EGameStage::PlayingGuideBulb});
}

TEST_F(LevelController, AClosedWindowWalksOnlyFromACheckStageAndNotForTheRewardOrTheShop) {
    struct Case {
        const char* name;
        EGameStage stage;
        std::type_index window;
        bool walks;
    };
    const std::type_index msg(typeid(Framework::MsgBox)), reward(typeid(Framework::CommonRewardDialog)),
        shop(typeid(Game::ShopDialog));
    const Case cases[] = {
        {"plain play", EGameStage::PlayingGame, msg, false},
        {"the bee offer's stage, another window", EGameStage::PopupPreVideo, msg, false},
        {"a tutorial, any window", EGameStage::PlayingFirstEnterGuide, msg, true},
        {"a tutorial, the reward dialog", EGameStage::PlayingGuideFinger, reward, false},
        {"a tutorial, the shop", EGameStage::PlayingGuideFinger, shop, false},
        {"the pre-level bees", EGameStage::UseingPreSkill, msg, true},
    };
    for (const auto& c : cases) {
        controller->pass.clear();
        controller->ran.clear();
        controller->pass[c.stage] = true;
        controller->BeginCheckGameAllState();  // enters the stage when it is a check
        // Entering the stage used up its check, and earlier rounds may have used others; the list
        // is filled again so that the lightning check below is there to be found.
        controller->InitCheckList();
        controller->pass.clear();
        // The one check that passes now: a walk started by the closed window leaves it in ran, and
        // no walk leaves ran empty.
        controller->pass[EGameStage::PlayingGuideLightning] = true;
        controller->ran.clear();
        Framework::UIMgr::EventOnUIClosed.Invoke(c.window);
        EXPECT_EQ(!controller->ran.empty(), c.walks) << c.name;
    }
}

TEST_F(LevelController, AWinEmptiesTheChecksAndASecondWinDoesNothing) {
    controller->IsStartAddGameCostTotalTime = true;
    controller->WinGame();
    EXPECT_TRUE(controller->CheckStateList().empty());
    EXPECT_FALSE(controller->IsStartAddGameCostTotalTime) << "the clock stops";
    EXPECT_TRUE(controller->gameTempData.isLevelFinish);
    // Even a check that would pass is not run, because the win has emptied the list.
    controller->pass[EGameStage::PopupPreVideo] = true;
    controller->BeginCheckGameAllState();
    EXPECT_TRUE(controller->ran.empty()) << "a walk after the win does nothing";
}

TEST_F(LevelController, TheClockCountsWholeSecondsAndARestartCountsOneAtOnce) {
    controller->IsStartAddGameCostTotalTime = true;
    h.RunFor(2.5);
    EXPECT_EQ(record->totalUsedSeconds, 2) << "a second is counted once more than a second has gathered";
    controller->IsStartAddGameCostTotalTime = false;
    h.RunFor(5);
    EXPECT_EQ(record->totalUsedSeconds, 2);
    controller->IsStartAddGameCostTotalTime = true;
    // More than five seconds lie between the last counted second and this frame, yet the frame
    // adds one: 2 + 1 = 3.
    h.Step(1);
    EXPECT_EQ(record->totalUsedSeconds, 3) << "the first frame after the stop counts one second, not five";
    EXPECT_EQ(controller->gameTempData.StayTime, 3);
}

TEST_F(LevelController, TheLevelEventsAreHeardUntilTheControllerGoes) {
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee, 1);
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee, 2);
    EXPECT_EQ(controller->ExtraBeeCount, 2) << "the count replaces, it does not add";
    // Puts the controller in a stage where a closed MsgBox starts a walk, so a handler left behind
    // would do real work on the destroyed object.
    controller->pass[EGameStage::PlayingFirstEnterGuide] = true;
    controller->BeginCheckGameAllState();
    Engine::Object::Destroy(controller->GetGameObject());
    h.Step(2);
    // Neither the closed-window signal nor the bus reaches the gone controller.
    Framework::UIMgr::EventOnUIClosed.Invoke(std::type_index(typeid(Framework::MsgBox)));
    // Nothing is compared after this: a handler still registered could show only as a crash or a
    // sanitizer report.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnGetExtraBee, 3);
}

TEST_F(LevelController, TheDeveloperAutoplayWinsAtPlainPlayWithoutTyping) {
    DevOptions::AutoPlay = true;
    // No check passes, so the walk arrives at plain play, where autoplay calls WinGame once.
    controller->BeginCheckGameAllState();
    EXPECT_EQ(controller->wins, 1);
    DevOptions::AutoPlay = false;
}

TEST(DailyStreak, ADayLaterAddsALaterDayStartsAgainAndTheSameDayChangesNothing) {
    using Engine::DateTime;
    const DateTime last(2026, 3, 10, 22, 30, 0, Engine::DateTimeKind::Utc);
    struct Case {
        const char* name;
        DateTime now;
        int offsetMinutes;
        int streak, maxStreak;
        // True also when the streak starts again at 1; false for a repeat on the same day.
        bool added;
    };
    // From a streak and best of 3, the next day gives 4 and 4, while a gap gives 1 and keeps the
    // best at 3. In the last case UTC has passed midnight, but two hours behind it the times are
    // 20:30 and 22:30 of 10 March, one local day.
    const Case cases[] = {
        {"the next day", DateTime(2026, 3, 11, 9, 0, 0, Engine::DateTimeKind::Utc), 0, 4, 4, true},
        {"two days later", DateTime(2026, 3, 12, 9, 0, 0, Engine::DateTimeKind::Utc), 0, 1, 3, true},
        {"the same day", DateTime(2026, 3, 10, 23, 50, 0, Engine::DateTimeKind::Utc), 0, 3, 3, false},
        {"the same local day across UTC midnight", DateTime(2026, 3, 11, 0, 30, 0, Engine::DateTimeKind::Utc), -120, 3, 3, false},
    };
    for (const auto& c : cases) {
        auto step = ThemedPuzzleGameManager::NextDailyStreak(last, c.now, c.offsetMinutes, 3, 3);
        EXPECT_EQ(step.added, c.added) << c.name;
        EXPECT_EQ(step.streak, c.streak) << c.name;
        EXPECT_EQ(step.maxStreak, c.maxStreak) << c.name;
    }
}

}  // namespace
