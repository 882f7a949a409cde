/*
 * Boots the game from a copy of the shipped assets in which one file has been damaged, and checks
 * that the player is told on screen before the game asks to quit with a failure status. A table of
 * breakages drives a single parameterized test. The fixture copies the asset tree, overwrites the
 * named file and points a new harness at the copy; the test then boots and follows the screen
 * text, the log, the crash report and the exit code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/runtime/FrameLoop.h"
#include "engine/storage/PrefStore.h"
#include "framework/CommonUtil.h"
#include "framework/Main.h"
#include "framework/StartupFailure.h"
#include "platform/CrashReporter.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Breakage {
    const char* name;
    const char* file;         // under the asset root
    std::string text;         // what it is replaced with
    bool returning;           // a returning player (the login scene) rather than a first launch
    const char* reason;       // a fragment of the reason given
};

// The rows fail at different depths: text cut off mid-object, valid JSON with a wrongly typed
// field, and brackets that balance (100,000 open, 100,000 closed) so that only the nesting is
// extreme.
const Breakage kBreakages[] = {
    {"TruncatedTable", "Config/android_itemsresourceconfig_a.json", R"([{"ID": 10, "Cost")", false,
     "the configuration tables cannot be loaded: Config/android_itemsresourceconfig_a.json (configuration table): "
     "not valid JSON"},
    {"WronglyTypedTableRow", "Config/android_rewardconfig_a.json", R"([{"ID": "five"}])", false,
     "Config/android_rewardconfig_a.json row 0: field \"ID\": expected a whole number"},
    {"DeepLoadingTemplate", "Loading/LoadingUI.view.json", std::string(100'000, '[') + std::string(100'000, ']'), false,
     "the loading screen cannot be shown"},
    {"BrokenLoginTemplate", "Login/LoginScene.view.json", R"({"children": 7})", true,
     "the first scene cannot be shown"},
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class StartupFailureTest : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        fs::copy(CLUEWAY_SOURCE_DIR "/assets", root.Path(), fs::copy_options::recursive);
        // The temporary stream closes at the end of this statement, so the damaged text is on disk
        // before the harness is built.
        std::ofstream(root / GetParam().file, std::ios::trunc) << GetParam().text;
        Harness::Options options;
        options.assetRoot = root.Path().string();
        harness = std::make_unique<GameHarness>(options);
    }
    void TearDown() override { harness.reset(); }

    TempDir root;
    std::unique_ptr<GameHarness> harness;
};

}  // namespace

TEST_P(StartupFailureTest, TellsThePlayerOnScreenLogsWhyAndEndsWithAFailureStatus) {
    auto* crash = harness->Fakes().crash;
    // Must be stored before the boot: without the mark a first launch never reaches the login
    // scene, and the broken login template would go unnoticed.
    if (GetParam().returning) Engine::Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);
    ASSERT_TRUE(harness->Boot([] {
        Framework::CommonUtil::OverrideDebugBuild(false);  // the release log must carry the reason too
        Game::BootGame();
    }));

    ASSERT_TRUE(harness->RunUntil([&] { return harness->IsActive("StartupFailure/Title"); }, 10))
        << "no message on screen";
    EXPECT_EQ(harness->Text("StartupFailure/Title"), "Clueway cannot start");
    EXPECT_NE(harness->Text("StartupFailure/Reason"), "");
    EXPECT_EQ(Engine::FrameLoop::ExitCode(), Game::StartupFailure::ExitCode);
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Error, std::string("start-up cannot go on: ")));
    EXPECT_TRUE(harness->Logs().Contains(GetParam().reason)) << GetParam().name;
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(crash->Messages().empty());
    EXPECT_NE(crash->Messages().back().find("start-up cannot go on"), std::string::npos);

    EXPECT_FALSE(Engine::FrameLoop::QuitRequested()) << "the message stays long enough to be read";
    // Half a second past the display time, so the quit request is checked clear of the boundary.
    harness->RunFor(Game::StartupFailure::SecondsShown + 0.5);
    EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(ShippedFiles, StartupFailureTest, ::testing::ValuesIn(kBreakages),
                         [](const auto& info) { return std::string(info.param.name); });
