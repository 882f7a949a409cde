/*
 * Checks the delayed calls and flight animations of the fly helpers against the manual clock.
 * Tools::Timer runs a callback for a host component, CoinFly moves a picture and then removes its
 * object, and ItemFlyMgr moves and scales an object, calls back and removes it later. A Ref tells
 * whether an object still exists, since the raw pointer cannot be used once it is destroyed.
 */
#include <gtest/gtest.h>

#include "../ManualFrames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/fly/CoinFly.h"
#include "framework/UIMgr.h"
#include "framework/fly/ItemFlyMgr.h"
#include "framework/fly/ToolsTimer.h"

namespace {
// A bare component whose only use is to carry timers.
struct Host : Engine::ComponentBase<Host> {};
}  // namespace

TEST(ToolsTimer, RunsOnGameTimeOnlyOnAnActiveEnabledComponent) {
    ManualFrames frames;
    auto* host = Engine::GameObject::Create("H")->AddComponent<Host>();
    int runs = 0;
    Tools::Timer::Schedule(host, 0.5f, [&] { ++runs; });
    EXPECT_EQ(Tools::Timer::behaviour.Get(), host);
    frames.RunFor(0.4);
    EXPECT_EQ(runs, 0);
    frames.RunFor(0.2);
    EXPECT_EQ(runs, 1);

    host->SetEnabled(false);
    Tools::Timer::Schedule(host, 0.1f, [&] { ++runs; });
    Tools::Timer::Schedule(nullptr, 0.1f, [&] { ++runs; });
    // Half a second is well past both 0.1 s delays, so the disabled host and the null host are
    // shown to drop their callbacks, not merely to delay them.
    frames.RunFor(0.5);
    EXPECT_EQ(runs, 1);
}

TEST(CoinFly, BurstsThenLandsOnTheTargetAndRemovesItself) {
    ManualFrames frames;
    auto* coin = Engine::GameObject::Create("Coin", nullptr, Engine::TransformKind::Plain);
    auto* picture = Engine::GameObject::Create("Content", coin->GetTransform(), Engine::TransformKind::Plain);
    auto* fly = coin->AddComponent<CoinFly>();
    // The child is what flies, so the positions below are read from the picture and not from the
    // coin.
    fly->content = picture->GetTransform();
    Engine::Ref<Engine::GameObject> ref(coin);
    Engine::Vector3 lastPlace;
    fly->Fly({500, 600, 0});
    // Fly sets the scale to zero inside the call, before a frame can show the picture at full
    // size.
    EXPECT_EQ(picture->GetTransform()->LocalScale(), Engine::Vector3(0, 0, 0));
    frames.RunFor(1.0);  // the burst takes at least 0.25 s and the fall 0.8 s
    // The shortest flight is 0.25 + 0.8 = 1.05 s, so the coin must still exist after 1.0 s.
    ASSERT_TRUE(ref);
    // The place is read before each step because the picture disappears together with the coin;
    // the last value read is the landing point. The limit of 3 s keeps a coin that never goes from
    // looping forever.
    while (ref && frames.Now() < 3) {
        lastPlace = picture->GetTransform()->Position();
        frames.Step();
    }
    EXPECT_FALSE(ref);
    EXPECT_NEAR(lastPlace.x, 500, 1e-2);
    EXPECT_NEAR(lastPlace.y, 600, 1e-2);
}

TEST(ItemFlyMgr, MovesAndScalesTogetherThenCallsBackAndRemovesASecondLater) {
    ManualFrames frames;
    auto* root = Engine::GameObject::Create("Root", nullptr, Engine::TransformKind::Rect);
    auto* ui = Engine::GameObject::Create("UIRoot", root->GetTransform(), Engine::TransformKind::Rect);
    auto* safe = Engine::GameObject::Create("SafeArea", ui->GetTransform(), Engine::TransformKind::Rect);
    // Root, UIRoot and SafeArea must already stand at this point; FlyTo then moves the item under
    // SafeArea.
    Framework::UIMgr::ReSize(0, 0);
    auto* item = Engine::GameObject::Create("Item", nullptr, Engine::TransformKind::Plain);
    item->GetTransform()->SetPosition({5, 5, 0});
    Engine::Ref<Engine::GameObject> ref(item);
    double start = frames.Now(), calledAt = -1;
    Engine::Vector3 atCallback, scaleAtCallback;
    ItemFlyMgr::FlyTo(item, {100, 50, 0}, {2, 2, 2}, 0.5f, [&] {
        calledAt = frames.Now() - start;
        // The object can still be read in the callback, because its removal comes a second later.
        atCallback = ref->GetTransform()->Position();
        scaleAtCallback = ref->GetTransform()->LocalScale();
    });
    EXPECT_EQ(item->Parent(), safe);
    EXPECT_EQ(item->GetTransform()->Position(), Engine::Vector3(5, 5, 0));  // world placement kept
    frames.RunFor(1);
    EXPECT_NEAR(calledAt, 0.5, 2.5 / 60);
    EXPECT_NEAR(atCallback.x, 100, 1e-3);
    EXPECT_NEAR(scaleAtCallback.y, 2, 1e-3);
    EXPECT_TRUE(ref);
    // Brings the time to 1.6 s, just past the removal due at 0.5 + 1 = 1.5 s; at 1.0 s the item
    // was still there.
    frames.RunFor(0.6);
    EXPECT_FALSE(ref);
}
