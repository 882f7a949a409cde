#pragma once

#include <memory>

#include "framework/SceneMgr.h"
#include "support/Harness.h"

// The real game booted headless: the Harness (manual clock, temporary data folder, fakes of every
// outside service, hit-tested input) and the game's own start-up. Script the fakes (Fakes()) and
// store earlier launches' data before BootGame.
//   GameHarness game;
//   game.Fakes().device->answer = Platform::FakeNativeDevice::Answer::Never;
//   ASSERT_TRUE(game.BootGame());
//   ASSERT_TRUE(game.RunUntilScene<LoginScene>());
//   EXPECT_TRUE(game.Tap("PlayButton/BtnPress")) << game.Tree();
class GameHarness : public Harness {
public:
    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options) : Harness(std::move(options)) {}

    // The asset system, then the game's start-up, with the same log in every build. False when
    // the assets could not be initialised.
    bool BootGame();

    // Frames until scene T is current and no scene change runs.
    template <class T>
    bool RunUntilScene(double limitSeconds = 20) {
        return RunUntil(
            [] {
                return std::dynamic_pointer_cast<T>(Framework::SceneMgr::curScene()) &&
                       !Framework::SceneMgr::IsSceneChanging();
            },
            limitSeconds);
    }
};
