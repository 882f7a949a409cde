// Set-up shared by the benchmarks: the game booted headless on a manual clock, a stand-in level
// controller and a synthetic grid level.
#pragma once

#include <memory>
#include <string>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Bench {

// Stands in for the level screen's controller, which needs the world.
class BenchController : public Engine::ComponentBase<BenchController, BaseGameManager> {
public:
    GameMode CurGameMode() const override { return GameMode::Main; }
};

// The game headless: a manual clock, the main thread, in-memory prefs, a 1080 x 1920 screen, the
// game's components and the shipped assets with no load latency.
struct Headless {
    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::GameObject* root = nullptr;
    Engine::Transform* safeArea = nullptr;
    Engine::GameObject* view = nullptr;  // the level screen, after BootLevelScreen

    // One frame of 1/60 s.
    void Tick() {
        clock->Advance(1.0 / 60);
        Engine::FrameLoop::Tick();
    }
    // The assets initialized and the root view made; false when its safe area is missing.
    bool BootRoot();
    // The assets initialized, the resources preloaded, the root view made and the level screen
    // under its safe area; false when the level screen did not load.
    bool BootLevelScreen();
    // Everything destroyed and the tweens killed.
    void End();

private:
    void Start(bool preload);
};

// size x size: an across word on every other row and a down word on every other column, the down
// words in groups of two; every word's answer is `answer`.
std::shared_ptr<ThemedPuzzleLevel> SyntheticLevel(int size, int id, const std::string& answer);

}  // namespace Bench
