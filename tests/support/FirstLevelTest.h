#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/GameHarness.h"
#include "support/LevelDriver.h"

// A new player's first launch, at play in level 1. A fixture that adds its own set-up calls this
// one first and stops on its fatal failures.
class FirstLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        ASSERT_TRUE(game->BootGame());
        level = std::make_unique<LevelDriver>(*game);
        ASSERT_TRUE(level->WaitForPlay()) << game->Tree();
    }
    void TearDown() override {
        level.reset();
        game.reset();
    }

    std::unique_ptr<GameHarness> game;
    std::unique_ptr<LevelDriver> level;
};
