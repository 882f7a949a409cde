/*
 * Checks the coin counter's animation: the coins fly first, and the number counts up only after
 * they arrive. MakeCounter builds the smallest counter that works, a RubyBalance with one text
 * child, and Shown reads the number back from that text. The second test makes the coin template
 * fail to load and expects the sequence to finish all the same.
 */
#include <gtest/gtest.h>

#include "engine/assets/ViewTemplate.h"
#include "engine/scene/GameObject.h"
#include "features/HomeComponents.h"
#include "framework/RoutineManager.h"
#include "tests/features/RewardTestEnv.h"

// The coin counter's fly and count-up, on a counter made in the test.
namespace {

class CoinCounterTest : public RewardTestEnv {
protected:
    Game::RubyBalance* MakeCounter(int shown) {
        auto* go = Engine::GameObject::CreateChild(*UIRoot()->GetGameObject(), "Counter", Engine::TransformKind::Rect);
        auto* textGo = Engine::GameObject::CreateChild(*go, "Text", Engine::TransformKind::Rect);
        auto* text = textGo->AddComponent<Engine::Text>();
        text->SetText(std::to_string(shown));
        auto* counter = go->AddComponent<Game::RubyBalance>();
        counter->textCoin = text;
        return counter;
    }
    static int Shown(Game::RubyBalance* c) { return std::atoi(c->textCoin.Get()->PlainText().c_str()); }
};

TEST_F(CoinCounterTest, EightCoinsFlyThenTheNumberCountsUp) {
    auto* counter = MakeCounter(100);
    Frames(2);  // the counter shows the player's coins once it starts
    // The 100 from MakeCounter may have been replaced by now, so the starting value is read back
    // instead of assumed.
    const int shown = Shown(counter);
    std::string error;
    // Loading the template beforehand keeps loading time out of the 0.3 seconds checked below.
    ASSERT_TRUE(Engine::Assets::LoadNow<Engine::ViewTemplate>("Basic/UIcoinFly", &error)) << error;
    counter->FlyCoins({0, 0, 0}, {100, 100, 0}, 40, 3);
    RunFor(0.3);
    EXPECT_EQ(Shown(counter), shown) << "no count-up before every coin arrived";
    RunFor(3);
    // The coins fly under the counter (beside its text) and are hidden once they arrive.
    auto* root = counter->GetGameObject()->GetTransform();
    ASSERT_EQ(root->ChildCount(), size_t(1 + Game::RubyBalance::kFlyCoins));
    // Child 0 is the text, so the coins start at index 1.
    for (size_t i = 1; i < root->ChildCount(); ++i) EXPECT_FALSE(root->GetChild(i)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(counter), shown + 40);
}

TEST_F(CoinCounterTest, CoinsWhoseTemplateFailsStillLetTheCountUpRun) {
    auto* counter = MakeCounter(7);
    int finished = 0;
    ::RoutineManager::StartRoutineSingle(
        counter->FlyMultiCoin("Basic/NoSuchCoin", {0, 0, 0}, {1, 1, 0}, 8, [&] { ++finished; }), nullptr);
    RunFor(2);
    // The callback runs once for the whole flight, not once for each coin that failed; without it
    // the count-up would never start.
    EXPECT_EQ(finished, 1);
}

}  // namespace
