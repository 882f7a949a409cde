/*
 * Runs CommonFlyTools on hand-stepped frames and checks when a flight starts, lands, calls back
 * and destroys its object. The fixture builds a small scene with a root, a UI root under it and an
 * item without a parent; a flight shows it has begun by moving the item under the UI root. The
 * tests start a flight, advance the frames, then compare the clock, the parent and the callback
 * count. They also cover scaled time, a count of zero, repeated rounds and an item destroyed
 * early.
 */
#include <gtest/gtest.h>

#include "../ManualFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/fly/CommonFlyTools.h"

using Engine::Vector3;

namespace {

class CommonFlyToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = Engine::GameObject::Create("Root", nullptr, Engine::TransformKind::Plain);
        uiRoot = Engine::GameObject::Create("UIRoot", root->GetTransform(), Engine::TransformKind::Plain);
        uiRoot->GetTransform()->SetLocalPosition({0, 0, 0});
        item = Engine::GameObject::Create("Coin", nullptr, Engine::TransformKind::Plain);
    }
    ManualFrames frames;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* uiRoot = nullptr;
    Engine::GameObject* item = nullptr;
};

}  // namespace

TEST_F(CommonFlyToolsTest, OneFlightTakesSixTenthsThenCallsBackAndDestroys) {
    // Ref turns false once its object is destroyed, so it can still be asked after the flight,
    // when the raw item pointer can't be used.
    Engine::Ref<Engine::GameObject> ref(item);
    double start = frames.Now();
    double calledAt = -1;
    bool aliveAtCallback = false;
    Vector3 placeAtCallback, scaleAtCallback;
    CommonFlyTools::Instace().Fly(item, {10, 20, 5}, {300, 400, -50}, 1, [&] {
        calledAt = frames.Now() - start;
        aliveAtCallback = bool(ref);
        placeAtCallback = ref->GetTransform()->Position();
        scaleAtCallback = ref->GetTransform()->LocalScale();
    });
    frames.Step(2);
    EXPECT_EQ(ref->Parent(), nullptr);  // still waiting its 0.1 s
    frames.RunFor(0.15);
    EXPECT_EQ(ref->Parent(), uiRoot);
    frames.RunFor(1);
    // The 0.1 s wait plus 0.5 s of flying gives 0.6 s. The margin, 2.5 / 60 or about 0.04 s,
    // absorbs frame rounding.
    EXPECT_NEAR(calledAt, 0.6, 2.5 / 60);
    // The callback runs before the destroy: the object still exists inside it, though ref is false
    // at the end.
    EXPECT_TRUE(aliveAtCallback);
    EXPECT_NEAR(placeAtCallback.x, 300, 1e-3);
    EXPECT_NEAR(placeAtCallback.y, 400, 1e-3);
    EXPECT_NEAR(placeAtCallback.z, 5, 1e-3);  // the start depth, not to.z
    EXPECT_NEAR(scaleAtCallback.x, 0.5, 1e-3);
    EXPECT_FALSE(ref);
}

TEST_F(CommonFlyToolsTest, FlightsRunOnGameTime) {
    // At half speed the 0.6 s flight needs 0.6 / 0.5 = 1.2 s on the frame clock.
    Engine::Time::SetTimeScale(0.5f);
    double start = frames.Now(), calledAt = -1;
    CommonFlyTools::Instace().Fly(item, {}, {1, 1}, 1, [&] { calledAt = frames.Now() - start; });
    frames.RunFor(2);
    EXPECT_NEAR(calledAt, 1.2, 4.0 / 60);
    // The scale is static state and would carry over, so put it back.
    Engine::Time::SetTimeScale(1);
}

TEST_F(CommonFlyToolsTest, ZeroFlightsDoNothing) {
    item->GetTransform()->SetPosition({7, 8, 9});
    int calls = 0;
    CommonFlyTools::Instace().Fly(item, {0, 0}, {100, 100}, 0, [&] { ++calls; });
    frames.RunFor(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(item->Parent(), nullptr);
    EXPECT_EQ(item->GetTransform()->Position(), Vector3(7, 8, 9));
}

TEST_F(CommonFlyToolsTest, SeveralRoundsOfOneObjectCallBackOnceAndNeverTouchItDestroyed) {
    Engine::Ref<Engine::GameObject> ref(item);
    int calls = 0;
    // Three rounds share one object, so the callback must come once, before the destroy, and no
    // later round may use the object.
    CommonFlyTools::Instace().Fly(item, {0, 0}, {100, 100}, 3, [&] {
        ++calls;
        EXPECT_TRUE(ref);
    });
    frames.RunFor(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
}

TEST_F(CommonFlyToolsTest, TheUiRootIsTheOneFoundAtCreation) {
    auto& tools = CommonFlyTools::Instace();
    EXPECT_EQ(tools.UiRoot(), uiRoot);
    EXPECT_EQ(tools.GetGameObject()->Name(), "CommonFlyTools");
    auto* otherScene = Engine::GameObject::Create("SceneView");
    Engine::Object::Destroy(otherScene);
    frames.Step();
    EXPECT_EQ(&CommonFlyTools::Instace(), &tools);
    EXPECT_EQ(CommonFlyTools::Instace().UiRoot(), uiRoot);
}

TEST_F(CommonFlyToolsTest, AnObjectDestroyedBeforeItsFlightIsLeftAlone) {
    int calls = 0;
    CommonFlyTools::Instace().Fly(item, {0, 0}, {100, 100}, 1, [&] { ++calls; });
    // Destroyed before a frame has run, so the flight is still waiting. It must drop the callback
    // as well as the move.
    Engine::Object::Destroy(item);
    frames.RunFor(1);
    EXPECT_EQ(calls, 0);
}
