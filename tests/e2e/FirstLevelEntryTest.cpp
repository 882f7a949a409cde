/*
 * Checks how a first launch enters level 1, with sound assets and with damaged ones. Each test
 * gets a private copy of the asset folder, may spoil a file in it, then boots the game on that
 * copy and lets the start-up run. The outcome is read from the current scene, the playing level
 * and the exceptions the fake crash reporter recorded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleScene.h"
#include "features/HomeScene.h"
#include "framework/CommonUtil.h"
#include "framework/LoadingUI.h"
#include "framework/Main.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigFake.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Framework::SceneMgr;

namespace {

// A first launch (level 1 opens at once) on a copy of the shipped assets that a test may damage.
class FirstLevelEntryTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(CLUEWAY_SOURCE_DIR "/assets", root.Path(), fs::copy_options::recursive); }
    // Ends the game while its asset folder still exists. From here on crash dangles, as it points
    // at a fake reached through the harness.
    void TearDown() override { harness.reset(); }

    // Called by the test itself, not by SetUp, so that files can be damaged before the game reads
    // them.
    void Boot() {
        Harness::Options options;
        options.assetRoot = root.Path().string();
        harness = std::make_unique<GameHarness>(options);
        crash = harness->Fakes().crash;
        ASSERT_TRUE(harness->BootGame());
    }

    // Looks for a fragment, so a test need not spell out the whole message. Valid only after Boot,
    // which sets crash.
    bool Reported(const std::string& part) const {
        for (const auto& e : crash->Exceptions())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // The start-up runs well past the moment level 1 would open.
    void RunStartUp() { harness->RunFor(8); }

    TempDir root;
    std::unique_ptr<GameHarness> harness;
    Platform::RecordingCrashReporter* crash = nullptr;
};

TEST_F(FirstLevelEntryTest, TheShippedFirstLevelOpensWithItsPicture) {
    Boot();
    RunStartUp();
    EXPECT_TRUE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    auto level = Game::SystemManager::ThemedPuzzleSystem()->GetPlayingPuzzleLevel(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID, 1);
    // Stays false both when the picture is not loaded and when no question names it, so either
    // case fails the test.
    bool pictured = false;
    for (const auto& q : level->Questions)
        if (q.SpriteName == "level1_1.png") pictured = q.ImageSprite != nullptr;
    EXPECT_TRUE(pictured) << "the rebus picture is loaded before the level opens";
}

TEST_F(FirstLevelEntryTest, ABrokenFirstLevelIsLoggedAndNotOpened) {
    std::string text;
    {
        std::ifstream in(root / "Levels" / "1.txt");
        // Reading up to a null character, which JSON text does not contain, takes in the whole
        // file. The inner block closes the stream before the file is rewritten.
        std::getline(in, text, '\0');
    }
    // Half of the text leaves the JSON unclosed. The temporary stream closes at the end of this
    // statement, so the cut file is on disk before Boot.
    std::ofstream(root / "Levels" / "1.txt", std::ios::trunc) << text.substr(0, text.size() / 2);
    Boot();
    RunStartUp();
    EXPECT_FALSE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScene>(SceneMgr::curScene())) << "the player is taken home";
    EXPECT_FALSE(SceneMgr::IsSceneChanging());
    EXPECT_TRUE(Reported("Can't get local level data. Won't enter game level!!! level ID: 1 (Levels/1.txt: not valid JSON"));
    EXPECT_EQ(Game::SystemManager::ThemedPuzzleSystem()->GetPlayingPuzzleLevel(1), nullptr);
}

TEST_F(FirstLevelEntryTest, AFirstLevelWithoutItsPictureIsLoggedAndNotOpened) {
    // The level text stays intact, so loading gets past the JSON and fails at the resources, with
    // a different message from the one above.
    fs::remove(root / "CardImage" / "level1_1.png");
    Boot();
    RunStartUp();
    EXPECT_FALSE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    EXPECT_TRUE(Reported("Failed to load level resources. Won't enter game level!!! level ID: 1"));
}

}  // namespace
