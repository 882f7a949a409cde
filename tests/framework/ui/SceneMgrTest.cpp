/*
 * Runs scene changes on the manual clock and checks what they do to the current scene, the open
 * windows and the loading overlay. ChangeScene returns a task, so a test first checks what the
 * call itself has already done, then steps frames until the task is done and checks the outcome.
 * The scene manager, the window manager and the overlay are reached through static calls and share
 * one state, so an assertion depends on the calls before it in its test. The small scenes and
 * windows defined here borrow shipped views, apart from one that names a view that cannot be
 * loaded.
 */
#include <gtest/gtest.h>

#include "board/ThemedPuzzleScene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/HomeScene.h"
#include "features/HomeUI.h"
#include "framework/BaseWindow.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LoginScene.h"
#include "framework/LoginUI.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "support/RowCollector.h"
#include "tests/framework/ui/UITestEnv.h"

using Framework::SceneMgr;
using Framework::UIMgr;
using Game::LoadingUI;

namespace {

// The view address has no asset behind it, so a change to this scene fails while its view loads.
// The address itself is what the test looks for in the crash report.
class BrokenScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "Nowhere/BrokenScene"; }
    Framework::UIType BaseUIType() const override { return Framework::UIType::Of<HomeUI>(); }
};

// Counts its OnDestroy calls. The test keeps a shared pointer to the window, so the count can
// still be read after the manager has let it go.
class Note : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Common/MsgBox"; }
    void OnDestroy() override { ++destroyed; }
    int destroyed = 0;
};

class SceneMgrTest : public UITestEnv {
protected:
    // Tells the two looks apart: 1 is the visible loading screen, 0 the invisible blocker. Neither
    // lookup is checked, so the overlay view must have a "Bg" with a CanvasGroup.
    static float BgAlpha() {
        return LoadingUI::View()->GetTransform()->Find("Bg")->GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    // A path that is not in the view also reads as inactive, so a false result does not show that
    // the node exists.
    static bool Active(const char* path) {
        auto* node = LoadingUI::View()->GetTransform()->Find(path);
        return node && node->GetGameObject()->ActiveSelf();
    }
};

// The first call sets the changing flag before it returns. The second call sees it and comes back
// already done with a null result; it is not queued for later.
TEST_F(SceneMgrTest, ASecondChangeInTheSameFrameIsRefused) {
    auto first = SceneMgr::ChangeScene<Game::LoginScene>(LoadingType::None);
    auto second = SceneMgr::ChangeScene<HomeScene>(LoadingType::None);
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result(), nullptr);
    EXPECT_TRUE(SceneMgr::IsSceneChanging());
    RunUntilDone(first);
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(SceneMgr::IsSceneChanging());
    // One child under the scene root shows that the refused HomeScene left no view behind.
    EXPECT_EQ(SceneMgr::sceneRoot()->ChildCount(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Game::LoginScene>(SceneMgr::curScene()));
}

TEST_F(SceneMgrTest, AChangeWithNoLookReplacesTheLoadingScreenByTheInvisibleBlockerAndHoldsNothing) {
    // Puts the bar at 0.9 first, so that the change has an earlier look to replace.
    LoadingUI::SetProgress(0.9f, 0, false);
    auto change = SceneMgr::ChangeScene<Game::LoginScene>(LoadingType::None);
    EXPECT_TRUE(LoadingUI::IsShown());
    EXPECT_FLOAT_EQ(BgAlpha(), 0);
    EXPECT_FALSE(Active("Bg/Img_Logo"));
    EXPECT_FALSE(Active("Progress"));
    double start = Now();
    RunUntilDone(change);
    // This is stepped time, not wall time. The limit of 0.5 s lies well under the hold of about
    // one second that a Normal change makes.
    EXPECT_LT(Now() - start, 0.5) << "no hold";
    EXPECT_FALSE(LoadingUI::IsShown());
    EXPECT_EQ(UIMgr::Count<Game::LoginUI>(), 1);
}

TEST_F(SceneMgrTest, ANormalChangeRefillsTheBarAndHoldsASecondAfterTheSceneIsReady) {
    LoadingUI::SetProgress(0.9f, 0, false);
    auto change = SceneMgr::ChangeScene<HomeScene>(LoadingType::Normal);
    EXPECT_FLOAT_EQ(LoadingUI::Progress(), 0) << "the bar restarts from 0";
    EXPECT_FLOAT_EQ(BgAlpha(), 1);
    // The count rises as soon as the window is opened, before its view exists, so the view is
    // asked for as well.
    ASSERT_TRUE(RunUntil([] { return UIMgr::Count<HomeUI>() == 1 && UIMgr::Get<HomeUI>()->gameObject(); }));
    double ready = Now();
    RunFor(0.6);
    // The bounds are loose on purpose of the check: 0.6 s into a fill of about one second the bar
    // must be moving but not full.
    EXPECT_GT(LoadingUI::Progress(), 0.4f);
    EXPECT_LT(LoadingUI::Progress(), 1.f);
    RunUntilDone(change);
    // Slightly under one second, because the clock is read after the frame in which the view was
    // noticed, when the hold may already have begun.
    EXPECT_GE(Now() - ready, 0.95);
    EXPECT_FALSE(LoadingUI::IsShown());
    EXPECT_FLOAT_EQ(LoadingUI::Progress(), 1);
}

TEST_F(SceneMgrTest, AGameChangeIntoLevelThreeReportsItsStepAndShowsTheLevelLoadingWindow) {
    TestSupport::RowCollector collector;
    Framework::DataMgr::Init();
    // Set before the change starts, since the reported event name carries the level id: 3 gives
    // "level_3_loading".
    Framework::DataMgr::SetGameCurLevelId(3);
    auto change = SceneMgr::ChangeScene<ThemedPuzzleScene>(LoadingType::Game);
    ASSERT_TRUE(collector.WaitForRows("GameEventFunnel", 1));
    EXPECT_EQ(collector.Rows("GameEventFunnel").back()["event_name"], "level_3_loading");

    // The window's view arrives some frames after the change has begun, so it has to be waited
    // for.
    ASSERT_TRUE(RunUntil([] { return LoadingUI::GameLoadingWindow(); }));
    auto* window = LoadingUI::GameLoadingWindow();
    EXPECT_TRUE(window->ActiveSelf());
    auto* label = window->GetTransform()->Find("Ani/Loading_root/SpriteBG/Text")->GetComponent<Engine::Text>();
    std::string seen = label->GetText();
    // Slightly longer than one 300 ms step, so at least one text change falls inside it wherever
    // the cycle stood.
    RunFor(0.31);
    EXPECT_NE(label->GetText(), seen) << "the text cycles every 300 ms";

    RunUntilDone(change);
    // The window is hidden, not destroyed, which is why the raw window and label pointers can
    // still be used after the change.
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_FALSE(LoadingUI::IsShown()) << "window and blocker go in the same frame";
    std::string hidden = label->GetText();
    RunFor(0.31);
    EXPECT_NE(label->GetText(), hidden) << "and keeps cycling while hidden";
}

TEST_F(SceneMgrTest, ALevelLoadingWindowThatArrivesAfterItsChangeStaysHidden) {
    // Show, hide and unblock all run before the window's view has arrived. The hide must therefore
    // be remembered and applied when the view comes.
    LoadingUI::ShowGameLoading();
    LoadingUI::HideGameLoading();
    LoadingUI::UnBlock();
    ASSERT_TRUE(RunUntil([] { return LoadingUI::GameLoadingWindow(); }));
    Frames(2);
    EXPECT_FALSE(LoadingUI::GameLoadingWindow()->ActiveSelf());
}

TEST_F(SceneMgrTest, AWindowOpenBeforeAChangeIsDestroyedWithoutItsCloseSteps) {
    auto open = UIMgr::OpenAsync<Note>();
    RunUntilDone(open);
    auto note = open.Result();
    // This reference turns false once the object is destroyed, so it can be tested after the view
    // has gone.
    Engine::Ref<Engine::GameObject> view = note->gameObject();
    int closedEvents = 0;
    UIMgr::EventOnUIClosed.Add([&](std::type_index) { ++closedEvents; });

    auto change = SceneMgr::ChangeScene<HomeScene>(LoadingType::None);
    // No frame has been stepped yet: the old window's view goes and its OnDestroy runs inside the
    // ChangeScene call, while the closed event is not raised.
    EXPECT_FALSE(view);
    EXPECT_EQ(note->destroyed, 1);
    EXPECT_EQ(closedEvents, 0);
    RunUntilDone(change);
}

TEST_F(SceneMgrTest, AFailedChangeLiftsTheBlockerClearsTheFlagAndIsLogged) {
    auto change = SceneMgr::ChangeScene<BrokenScene>(LoadingType::Normal);
    EXPECT_TRUE(LoadingUI::IsShown());
    RunUntilDone(change);
    EXPECT_EQ(change.Result(), nullptr);
    EXPECT_FALSE(SceneMgr::IsSceneChanging());
    EXPECT_FALSE(LoadingUI::IsShown());
    // One report for one failure, and its text must name the address that could not be loaded.
    ASSERT_EQ(crash->Exceptions().size(), 1u);
    EXPECT_NE(crash->Exceptions()[0].find("Nowhere/BrokenScene"), std::string::npos);

    auto next = SceneMgr::ChangeScene<HomeScene>(LoadingType::None);
    RunUntilDone(next);
    EXPECT_TRUE(next.Result()) << "the next change runs";
}

TEST_F(SceneMgrTest, AnAutoClosingBlockEndsOnTimeEvenWhenAnotherBlockCameMeanwhile) {
    // This block is due to end at 2 s. Another comes at 1 s; at 1.95 s the overlay is still up and
    // at 2.05 s it is gone, so the later block neither cuts the first short nor keeps the overlay
    // past its time.
    LoadingUI::Block(true, 0.5f, true, 2);
    RunFor(1.0);
    LoadingUI::Block(false, 0, false, 1);
    EXPECT_TRUE(LoadingUI::IsShown());
    RunFor(0.95);
    EXPECT_TRUE(LoadingUI::IsShown());
    RunFor(0.1);
    EXPECT_FALSE(LoadingUI::IsShown());
}

// A scene that leaves for home from one of its own members and then notes it, as a scene's button
// or routine would.
class LeavingScene : public Game::LoginScene {
public:
    // Replaces LoginScene's own creation step, so entering this scene starts nothing that could
    // disturb the test.
    void OnCreatedAsync(const Framework::Args&) override {}
    void Leave() {
        // The task is let go because the scene that started it will be gone before the change
        // ends.
        SceneMgr::ChangeScene<HomeScene>(LoadingType::None).Forget();
        // Writes to a member after ChangeScene has returned. If the call had released the scene at
        // once, this would touch freed memory.
        ++left;  // still inside its own member
    }
    int left = 0;
};

TEST_F(SceneMgrTest, ASceneThatStartsAChangeFromItsOwnMemberLivesUntilThatMemberHasReturned) {
    std::weak_ptr<LeavingScene> weak;
    {
        // The inner block ends the life of the task and the result it holds, so no strong
        // reference stays in the test.
        auto enter = SceneMgr::ChangeScene<LeavingScene>(LoadingType::None);
        RunUntilDone(enter);
        weak = enter.Result();
    }
    ASSERT_FALSE(weak.expired());

    // The pointer from lock() dies at the end of this statement, so the raw pointer does not keep
    // the scene alive.
    LeavingScene* scene = weak.lock().get();
    scene->Leave();  // the scene manager holds the only reference
    ASSERT_TRUE(RunUntil([] { return !SceneMgr::IsSceneChanging(); }));
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScene>(SceneMgr::curScene()));
    // The release is put off, not dropped: by the end of the change the old scene is gone.
    EXPECT_TRUE(weak.expired());
}

}  // namespace
