/*
 * Runs tweens against real scene objects, a rect node under a root, while a manual clock steps the
 * frames. The tests start tweens on the node's transform, run for a set time and read the
 * transform back, so both the tweened value and the parent-to-child conversion are covered. They
 * also cover lifetime: killing by component or by object, destroying the target halfway, and
 * starting on a null target.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/FrameStepper.h"

using namespace Engine;

namespace {

class TransformTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Root", nullptr, TransformKind::Rect);
        node = GameObject::Create("Node", root->GetTransform(), TransformKind::Rect);
        rect = node->GetRectTransform();
    }
    void TearDown() override { Scene::DestroyAll(); }
    void RunFor(double seconds) { frames.RunFor(seconds); }
    FrameStepper frames;
    // Members initialise in declaration order, so the stepper has to stay above the clock taken
    // from it.
    std::shared_ptr<ManualClock> clock = frames.ClockPtr();
    GameObject* root = nullptr;
    GameObject* node = nullptr;
    RectTransform* rect = nullptr;
};

}  // namespace

TEST_F(TransformTweenTest, OneAxisMovesLeaveTheOtherAxesAlone) {
    root->GetTransform()->SetLocalPosition({100, 0, 0});
    rect->SetLocalPosition({5, 7, 3});
    Tweens::LocalMoveY(rect, 107.f, 0.5f).SetEase(Ease::Linear);
    RunFor(0.25);
    // Halfway from 7 to 107 on a linear curve is 57.
    EXPECT_NEAR(rect->LocalPosition().y, 57.f, 0.01f);
    RunFor(0.25);
    EXPECT_EQ(rect->LocalPosition(), Vector3(5, 107, 3));

    Tweens::MoveX(rect, 0.f, 0.5f);  // world x: the parent sits at 100
    RunFor(0.5);
    EXPECT_NEAR(rect->Position().x, 0.f, 1e-3f);
    // World x 0 under a parent at 100 means local x -100, while y keeps the 107 left by the
    // finished tween.
    EXPECT_NEAR(rect->LocalPosition().x, -100.f, 1e-3f);
    EXPECT_NEAR(rect->LocalPosition().y, 107.f, 1e-3f);
}

TEST_F(TransformTweenTest, AnchoredSizeScaleAndRotationTweensReachTheirEnds) {
    rect->SetAnchoredPosition({10, 20});
    rect->SetSizeDelta({100, 50});
    Tweens::AnchorPosY(rect, 120.f, 0.3f).SetEase(Ease::OutCubic);
    Tweens::Size(rect, {300, 80}, 0.3f);
    Tweens::Scale(rect, 0.5f, 0.3f);
    auto spin = Tweens::LocalRotate(rect, {0, 0, -360}, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    RunFor(0.3);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(10, 120));
    EXPECT_EQ(rect->SizeDelta(), Vector2(300, 80));
    EXPECT_EQ(rect->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
    RunFor(2.2);
    // Each one-second loop adds -360, so 0.3 + 2.2 = 2.5 s gives -900. The angle is read back
    // unwrapped, not folded into one turn.
    EXPECT_NEAR(rect->LocalEulerAngles().z, -900.f, 0.1f);
    EXPECT_TRUE(spin.IsPlaying());
    // Only the spin is left to count, as the three 0.3 s tweens ended by themselves.
    EXPECT_EQ(Tweens::Kill(rect), 1);
    EXPECT_FALSE(spin.IsActive());
    Tweens::Scale(rect, 2.f, 1.f);
    Tweens::Float(0, 1, 1, [](const float&) {}).SetLink(node);
    EXPECT_EQ(Tweens::Kill(node), 2) << "by object: its own tweens and its components'";
}

TEST_F(TransformTweenTest, DestroyingAnObjectWhileTweensAndRoutinesRunOnItIsSilent) {
    int callbacks = 0, steps = 0;
    Tweens::AnchorPosX(rect, 500.f, 1.f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    auto seq = Tweens::MakeSequence()
                   .Append(Tweens::Scale(rect, 2.f, 0.5f))
                   .AppendCallback([&] { ++callbacks; })
                   .SetLink(node);
    // The counter goes in as a parameter, not a capture: the coroutine frame keeps its parameters,
    // but the lambda object is gone after this statement and captures would dangle at the next
    // resume.
    node->StartRoutine([](int& count) -> Routine {
        for (;;) {
            ++count;
            co_await NextFrame{};
        }
    }(steps));
    RunFor(0.25);
    EXPECT_GT(steps, 0);
    int stepsBefore = steps;
    Object::Destroy(node);
    RunFor(1);
    // Destruction differs from Kill: neither OnComplete nor OnKill runs, and the sequence's
    // callback, due at 0.5 s, is not reached.
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
    EXPECT_EQ(Scene::PendingFreeCount(), 0u);
}

TEST_F(TransformTweenTest, ATweenOnANullTargetIsAnEmptyHandle) {
    LogCapture log;
    auto t = Tweens::MoveY(nullptr, 1.f, 1.f).SetEase(Ease::InCirc).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    // Chained setters and Kill(true) on the empty handle have no effect, so callers need no null
    // check before using it.
    t.Kill(true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "MoveY on a null target"));
}
