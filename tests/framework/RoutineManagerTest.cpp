/*
 * Steps routines and delayed destruction frame by frame and checks when each one ends. Steps is
 * the shared probe: it raises a counter before each wait for the next frame, so the counter can be
 * compared with the number of frames stepped. ManualFrames comes first in each test, because time
 * then moves where the test calls Step or RunFor.
 */
#include <gtest/gtest.h>

#include "ManualFrames.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "framework/DlayDestroy.h"
#include "framework/FrameworkComponents.h"
#include "framework/RoutineManager.h"

namespace {

// The counter is a reference that the coroutine keeps across its waits, so the caller's variable
// must outlive the routine.
Engine::Routine Steps(int& steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++steps;
        co_await Engine::NextFrame{};
    }
}

}  // namespace

TEST(RoutineManager, FinishCallbackRunsOnceRightAfterTheLastStep) {
    ManualFrames frames;
    int steps = 0, done = 0, stepsAtDone = -1;
    auto handle = RoutineManager::StartRoutineSingle(Steps(steps, 3), [&] {
        ++done;
        // Copies the counter at the moment of the call: a callback that came before the last step
        // would record less than 3.
        stepsAtDone = steps;
    });
    EXPECT_TRUE(handle.IsRunning());
    frames.Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stepsAtDone, 3);
    frames.Step(3);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(handle.IsRunning());

    // An empty routine has nothing to wait for, so its callback is expected inside the call: done
    // goes from 1 to 2 without a frame.
    RoutineManager::StartRoutineSingle(Engine::Routine(), [&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST(RoutineManager, TheHostIsOneParentlessObjectThatOutlivesOtherViews) {
    ManualFrames frames;
    auto& host = RoutineManager::Instance();
    EXPECT_EQ(&host, &RoutineManager::Instance());
    EXPECT_EQ(host.GetGameObject()->Name(), "RoutineManager");
    EXPECT_EQ(host.GetGameObject()->Parent(), nullptr);

    // A routine started on the host keeps running after the view that started it is gone.
    auto* view = Engine::GameObject::Create("Window");
    int steps = 0;
    RoutineManager::Instance().StartRoutine(Steps(steps, 5));
    Engine::Object::Destroy(view);
    // The routine needs 5 frames and none had passed when the view was destroyed, so all five
    // steps happen after that.
    frames.Step(6);
    EXPECT_EQ(steps, 5);
}

TEST(RoutineManager, StoppingThroughTheHandleSkipsTheCallback) {
    ManualFrames frames;
    int steps = 0, done = 0;
    auto handle = RoutineManager::StartRoutineSingle(Steps(steps, 3), [&] { ++done; });
    RoutineManager::Instance().StopRoutine(handle);
    frames.Step(5);
    EXPECT_EQ(done, 0);
}

TEST(DlayDestroy, RemovesItsObjectAfterTheDelayOfGameTime) {
    ManualFrames frames;
    // At half speed a delay of 1 s lasts 2 s of frame time: 1.9 s gives 0.95, and the further 0.2
    // s gives 1.05.
    Engine::Time::SetTimeScale(0.5f);
    auto* go = Engine::GameObject::Create("Effect");
    go->AddComponent<DlayDestroy>()->dlayTime = 1;
    Engine::Ref<Engine::GameObject> ref(go);
    frames.RunFor(1.9);  // 0.95 s of game time
    EXPECT_TRUE(ref);
    frames.RunFor(0.2);
    EXPECT_FALSE(ref);
    // The time scale is static state, so it is put back for whatever runs next.
    Engine::Time::SetTimeScale(1);
}

TEST(DlayDestroy, DisablingRemovesAtOnceAndTemplatesSetTheDelay) {
    ManualFrames frames;
    Framework::RegisterUtilityComponents();
    auto tpl = Engine::GameObject::CreateTemplate("Tpl");
    Engine::LoadContext ctx(*tpl);
    auto* loaded = Engine::ComponentRegistry::AddTo(*tpl, "DlayDestroy", Engine::Json{{"dlayTime", 2.5}}, ctx);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FLOAT_EQ(static_cast<DlayDestroy*>(loaded)->dlayTime, 2.5f);
    EXPECT_FLOAT_EQ(DlayDestroy().dlayTime, 5.f);

    auto* go = Engine::GameObject::Instantiate(*tpl);
    Engine::Ref<Engine::GameObject> ref(go);
    frames.Step();
    go->GetComponent<DlayDestroy>()->SetEnabled(false);
    // No frame is stepped after the disable, so the removal must happen within SetEnabled itself.
    EXPECT_FALSE(ref);
}
