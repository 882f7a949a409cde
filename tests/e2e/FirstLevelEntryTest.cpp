#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleScene.h"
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
#include "support/Harness.h"

namespace fs = std::filesystem;
using Framework::SceneMgr;

namespace {

// A first launch (level 1 opens at once) on a copy of the shipped assets that a test may damage.
class FirstLevelEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("clueway_entry_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::copy(CLUEWAY_SOURCE_DIR "/assets", root, fs::copy_options::recursive);
    }
    void TearDown() override {
        harness.reset();
        fs::remove_all(root);
    }

    void Boot() {
        Harness::Options options;
        options.assetRoot = root.string();
        harness = std::make_unique<Harness>(options);
        Framework::CommonUtil::OverrideDebugBuild(true);
        Platform::NativeDevice::Install(std::make_shared<Platform::FakeNativeDevice>());
        Platform::RemoteConfig::Install(std::make_unique<Platform::RemoteConfigFake>());
        Platform::CloudStore::Install(Platform::LocalCloudStore::Open(":memory:"));
        auto reporter = std::make_unique<Platform::RecordingCrashReporter>();
        crash = reporter.get();
        Platform::CrashReporter::Install(std::move(reporter));
        ASSERT_TRUE(harness->Boot([] { Game::BootGame(); }));
    }

    bool Reported(const std::string& part) const {
        for (const auto& e : crash->Exceptions())
            if (e.find(part) != std::string::npos) return true;
        return false;
    }

    // The start-up runs well past the moment level 1 would open.
    void RunStartUp() { harness->RunFor(8); }

    fs::path root;
    std::unique_ptr<Harness> harness;
    Platform::RecordingCrashReporter* crash = nullptr;
};

TEST_F(FirstLevelEntryTest, TheShippedFirstLevelOpensWithItsPicture) {
    Boot();
    RunStartUp();
    EXPECT_TRUE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    auto level = Game::SystemManager::ThemedPuzzleSystem()->GetPlayingPuzzleLevel(1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->ID, 1);
    bool pictured = false;
    for (const auto& q : level->Questions)
        if (q.SpriteName == "level1_1.png") pictured = q.ImageSprite != nullptr;
    EXPECT_TRUE(pictured) << "the rebus picture is loaded before the level opens";
}

TEST_F(FirstLevelEntryTest, ABrokenFirstLevelIsLoggedAndNotOpened) {
    std::string text;
    {
        std::ifstream in(root / "Levels" / "1.txt");
        std::getline(in, text, '\0');
    }
    std::ofstream(root / "Levels" / "1.txt", std::ios::trunc) << text.substr(0, text.size() / 2);
    Boot();
    RunStartUp();
    EXPECT_FALSE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    EXPECT_FALSE(SceneMgr::IsSceneChanging());
    EXPECT_TRUE(Reported("Can't get local level data. Won't enter game level!!! level ID: 1 (Levels/1.txt: not valid JSON"));
    EXPECT_EQ(Game::SystemManager::ThemedPuzzleSystem()->GetPlayingPuzzleLevel(1), nullptr);
}

TEST_F(FirstLevelEntryTest, AFirstLevelWithoutItsPictureIsLoggedAndNotOpened) {
    fs::remove(root / "CardImage" / "level1_1.png");
    Boot();
    RunStartUp();
    EXPECT_FALSE(std::dynamic_pointer_cast<ThemedPuzzleScene>(SceneMgr::curScene()));
    EXPECT_TRUE(Reported("Failed to load level resources. Won't enter game level!!! level ID: 1"));
}

}  // namespace
