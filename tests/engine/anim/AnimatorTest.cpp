/*
 * Tests the Animator component on real scene objects, where the tracks of the current state write
 * scale and position onto the object and its child as frames run. The fixture builds a Window with
 * a Panel child and gives the Window an Animator; a test sets a trigger and lets a frame or
 * Update(0) take it. Time advances through the FrameStepper, so the expected values can be worked
 * out from the keys. Further tests cover waiting for a state's end in a coroutine and the run time
 * of a ParticleSystem.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

// A track's path names the child it writes to; without a path it writes to the Animator's own
// object. idle and shown have no tracks and no length, so they leave the objects as they are.
// pulse returns to its starting scale at 1 s, so its loop has no jump.
const char* Controller = R"({
  "defaultState": "idle",
  "states": [
    {"name": "idle"},
    {"name": "show", "length": 0.5, "tracks": [
      {"property": "scale", "keys": [[0, 0], [0.5, 1]]},
      {"path": "Panel", "property": "anchoredPosition", "keys": [[0, [0, -100]], [0.5, [0, 0]]]}]},
    {"name": "shown"},
    {"name": "hide", "length": 0.25, "tracks": [{"property": "scale", "keys": [[0, 1], [0.25, 0]]}]},
    {"name": "pulse", "length": 1, "loop": true, "tracks": [{"property": "scale", "keys": [[0, 1], [0.5, 2], [1, 1]]}]}
  ],
  "transitions": [
    {"from": "*", "trigger": "show", "to": "show"},
    {"from": "*", "trigger": "hide", "to": "hide"},
    {"from": "*", "trigger": "pulse", "to": "pulse"},
    {"from": "show", "to": "shown"}
  ]
})";

// The scene owns the objects behind these raw pointers, so they are valid until a test destroys
// them or TearDown clears the scene.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        controller = AnimatorController::FromJson("Test.controller.json", Json::parse(Controller), error);
        ASSERT_TRUE(controller) << error;
        view = GameObject::Create("Window", nullptr, TransformKind::Rect);
        panel = GameObject::Create("Panel", view->GetTransform(), TransformKind::Rect);
        animator = view->AddComponent<Animator>();
        animator->SetController(controller);
    }
    // TearDown runs before the fixture's members are destroyed, so the scene's objects go while
    // the stepper and the controller still exist.
    void TearDown() override { Scene::DestroyAll(); }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    float Scale() const { return view->GetTransform()->LocalScale().x; }

    // Must stay declared before clock, whose initializer calls ClockPtr() on it; members are
    // initialized in declaration order.
    FrameStepper frames;
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
    std::shared_ptr<AnimatorController> controller;
    GameObject* view = nullptr;
    GameObject* panel = nullptr;
    Animator* animator = nullptr;
};

}  // namespace

TEST_F(AnimatorTest, ATriggerPlaysTheStatesTracksOnTheObjectAndItsChildren) {
    animator->SetTrigger("show");
    // The frame that takes the trigger does not advance the new state, so the scale is the key at
    // time 0.
    RunFor(1.0 / 60);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "show");
    EXPECT_FLOAT_EQ(Scale(), 0.f) << "the state starts at its first key in the frame of the trigger";
    // Halfway through show: the scale is halfway from 0 to 1, and the panel's y halfway from -100
    // to 0.
    RunFor(0.25);
    EXPECT_NEAR(Scale(), 0.5f, 1e-3f);
    EXPECT_NEAR(panel->GetRectTransform()->AnchoredPosition().y, -50.f, 0.1f);
    // This reaches the end of show. The last keys must still be written on the way to shown, which
    // has no tracks to finish the move.
    RunFor(0.25);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "shown");
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "a state without tracks leaves the last values";
    EXPECT_FLOAT_EQ(panel->GetRectTransform()->AnchoredPosition().y, 0.f);
}

TEST_F(AnimatorTest, UpdateZeroTakesAPendingTriggerAtOnceSoItsLengthCanBeRead) {
    RunFor(0.1);
    animator->SetTrigger("hide");
    // The switch happens inside the call, so the info read next describes hide and not idle.
    // Without it the length would be that of the state being left.
    animator->Update(0);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("hide"));
    EXPECT_FLOAT_EQ(info.length, 0.25f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.f);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    // 0.15 s of 0.25 s is a normalized time of 0.6, and the scale has fallen from 1 to 0.4.
    RunFor(0.15);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-3f);
    EXPECT_NEAR(Scale(), 0.4f, 1e-3f);
}

TEST_F(AnimatorTest, PlayJumpsAndLoopingStatesRepeatTheirTracks) {
    // Play switches at once, with no trigger and no frame in between.
    animator->Play("pulse");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "pulse");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().loop);
    // 1.5 s in a loop of 1 s wraps to 0.5 s, the key where the scale is 2.
    RunFor(1.5);
    EXPECT_NEAR(Scale(), 2.f, 1e-3f);
    LogCapture log;
    // An unknown state is only a warning, and the current state keeps playing.
    animator->Play("nowhere");
    EXPECT_TRUE(log.Contains(LogType::Warning, "no state \"nowhere\""));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "pulse");
}

TEST_F(AnimatorTest, DisabledOrWithoutAControllerItIsHarmless) {
    animator->SetEnabled(false);
    animator->SetTrigger("show");
    // While disabled, even a direct Update takes no transition; the trigger stays pending until
    // the component is enabled again.
    animator->Update(0);
    RunFor(0.5);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "idle");
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    animator->SetEnabled(true);
    RunFor(1.0 / 60);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "show") << "the trigger waited";

    // With no controller there are no states at all, so each call must do nothing and the state
    // info comes back with an empty name and zero length.
    auto* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    bare->SetTrigger("show");
    bare->ResetTrigger("show");
    bare->Play("show");
    bare->Update(0);
    auto info = bare->GetCurrentAnimatorStateInfo();
    EXPECT_TRUE(info.name.empty());
    EXPECT_EQ(info.length, 0.f);
    RunFor(0.1);
}

TEST_F(AnimatorTest, AClonedAnimatorStartsFreshWithTheSameController) {
    animator->SetTrigger("show");
    RunFor(0.25);
    // Cloned in the middle of show: the copy shares the controller but not the playback, so it
    // begins in the default state.
    auto* copy = GameObject::Instantiate(*view);
    auto* copied = copy->GetComponent<Animator>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->Controller(), controller);
    EXPECT_EQ(copied->GetCurrentAnimatorStateInfo().name, "idle");
}

TEST_F(AnimatorTest, DestroyingTheAnimatedChildOrTheViewMidStateIsSafe) {
    animator->SetTrigger("show");
    RunFor(0.1);
    // A track of the running state still names this child, so the next frames run with its target
    // gone.
    Object::Destroy(panel);
    RunFor(0.1);
    Object::Destroy(view);
    RunFor(0.5);
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST(ParticleSystem, TracksTheTimeOfARunAndEndsUnlessItLoops) {
    FrameStepper frames;
    auto* go = GameObject::Create("Fx");
    auto* once = go->AddComponent<ParticleSystem>();
    EXPECT_TRUE(once->IsPlaying()) << "plays on awake";
    // The run has already begun when the component is added, so loop and duration set here apply
    // to a run in progress.
    once->SetLoop(false);
    once->SetDuration(0.5f);
    auto* looping = go->AddComponent<ParticleSystem>();
    looping->SetDuration(0.5f);
    // 45 frames are 0.75 s: past the end of the single run, and 0.75 - 0.5 = 0.25 s into the
    // second round of the looping one.
    frames.Step(45);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->Time(), 0.25f, 1e-3f);
    looping->Stop();
    EXPECT_FALSE(looping->IsPlaying());
    once->Play();
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_EQ(once->Time(), 0.f);
    Scene::DestroyAll();
}

namespace {

// Update(0) has to come before StateEnd: otherwise the wait would be for idle, which has no length
// and ends at once. When the first wait returns, the playback has already moved on, so the name
// recorded is shown. Both pointers must stay valid until the coroutine finishes.
Task<void> WaitStateEnd(Animator* animator, std::vector<std::string>* seen) {
    animator->SetTrigger("show");
    animator->Update(0);
    co_await animator->StateEnd();
    seen->push_back(animator->GetCurrentAnimatorStateInfo(0).name);
    animator->SetTrigger("hide");
    animator->Update(0);
    co_await animator->StateEnd();
    seen->push_back("hidden");
}

}  // namespace

TEST_F(AnimatorTest, AStatesEndCanBeAwaitedInStraightLineCode) {
    std::vector<std::string> seen;
    auto task = WaitStateEnd(animator, &seen);
    // 0.45 s is short of show's 0.5 s, and the next 0.1 s passes it. The last 0.3 s then covers
    // the 0.25 s of hide.
    RunFor(0.45);
    EXPECT_TRUE(seen.empty()) << "show lasts half a second";
    RunFor(0.1);
    EXPECT_EQ(seen, std::vector<std::string>{"shown"});
    RunFor(0.3);
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(seen.back(), "hidden");
}

TEST_F(AnimatorTest, AStateWaitEndsWhenTheAnimatorIsDisabledOrDestroyedAndAtOnceWithoutLength) {
    EXPECT_TRUE(animator->StateEnd().IsDone()) << "idle has no length";
    animator->SetTrigger("pulse");
    animator->Update(0);
    // pulse loops, so this wait is ended by disabling the component. No frame runs before the
    // check: the wait must finish inside SetEnabled.
    auto disabled = animator->StateEnd();
    animator->SetEnabled(false);
    EXPECT_TRUE(disabled.IsDone());
    animator->SetEnabled(true);
    animator->SetTrigger("show");
    animator->Update(0);
    auto destroyed = animator->StateEnd();
    // Here too the wait must finish inside the call, or a coroutine would stay suspended on an
    // animator that is gone.
    Object::Destroy(view);
    EXPECT_TRUE(destroyed.IsDone());
}
