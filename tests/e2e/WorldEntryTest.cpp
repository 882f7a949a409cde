/*
 * Runs the real start-up against an HTTP server inside the test and checks which copy of a level
 * the player gets: the shipped one, a newer one from the host or one saved earlier. Boot points
 * the game at that server and announces version 3 of level 2 before the game starts. A test then
 * waits for the level scene, enters a level and compares the world's current level with stored
 * preferences and logged exceptions. Failed downloads must leave the shipped copy in play, and a
 * level without any copy must lead home.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "board/LevelReader.h"
#include "board/ThemedPuzzleScene.h"
#include "features/HomeScene.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/PrefUtil.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/Settings.h"
#include "support/GameHarness.h"
#include "support/HttpTestServer.h"

using Framework::PrefUtil;
using Framework::SceneMgr;
using TestSupport::HttpTestServer;

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the content host serves (tools/gen_host_fixtures): level 2 in version 3, with a corrected
// first clue and a theme picture the game does not ship, and that picture.
HttpTestServer::Response Host(const std::string& name) {
    return HttpTestServer::Response::File(CLUEWAY_SOURCE_DIR "/tests/fixtures/host/" + name);
}

// The real start-up in the headless harness, with the content host on this machine.
class WorldEntryTest : public ::testing::Test {
protected:
    // Called by each test and not from SetUp, so that a test can replace serve first. The settings
    // and the remote values must be in place before BootGame, because start-up already asks the
    // host for levels.
    void Boot() {
        ThemePuzzleRemoteDataFetcher::SetStallLimits(2, 1);
        auto settings = Engine::Json::parse(ReadFile(Platform::Settings::DefaultPath()));
        // Only the host is replaced; the other settings stay as the default file has them.
        settings["ContentHost"] = server.Url("/");
        ASSERT_TRUE(Platform::Settings::LoadText(settings.dump()));
        // The value is itself JSON, from level to version: level 2 at version 3, which leads to
        // requests under /Main/2/3/.
        harness.Fakes().remoteConfig->NextFetch = std::map<std::string, std::string>{{"LevelVersion", R"({"2": 3})"}};
        crash = harness.Fakes().crash;
        ASSERT_TRUE(harness.BootGame());
    }
    template <class T>
    bool RunUntilScene(double limit = 20) {
        return harness.RunUntilScene<T>(limit);
    }
    bool RunUntilServed(std::function<bool()> done) {
        return TestSupport::TickUntil(std::move(done));
    }
    static ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }
    // Searches for a part of the text, so the expected message may stand inside a longer one.
    bool Logged(std::string_view text) const {
        for (auto& e : crash->Exceptions())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }
    // Enters a level from the level screen of the first launch and waits for the level scene again.
    bool Enter(int levelId) {
        // The level scene is already open from the first launch; without first waiting for the
        // change to begin, the second wait could succeed on the old scene.
        World().EnterThemedPuzzleGame(levelId).Forget();
        return harness.RunUntil([] { return SceneMgr::IsSceneChanging(); }, 5) && RunUntilScene<ThemedPuzzleScene>();
    }

    // Both files are read once, when the fixture is built. The server looks this function up again
    // for each request, so a test can swap it.
    std::function<HttpTestServer::Response(const std::string&)> serve =
        [level = Host("level2-v3.txt"), picture = Host("remote_theme.png")](const std::string& path) {
            if (path.ends_with("/Main/2/3/level.txt")) return level;
            if (path.ends_with("/Main/2/3/remote_theme.png")) return picture;
            return HttpTestServer::Response::Text(404, "no such file");
        };
    // The order of these members matters: they are destroyed in reverse, so the game stops before
    // the server, and the server before the function its handler calls.
    HttpTestServer server{[this](const HttpTestServer::Request& r) { return serve(r.path); }};
    GameHarness harness;
    Platform::RecordingCrashReporter* crash = nullptr;
};

TEST_F(WorldEntryTest, AFirstLaunchPlaysShippedLevelOneAndStoresItsPlayingCopy) {
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    EXPECT_EQ(World().gameMode, GameMode::Main);
    EXPECT_EQ(World().currentLevelID, 1);
    ASSERT_NE(World().curLevel, nullptr);
    EXPECT_TRUE(World().curLevel->SameRecord(*LevelReader::ReadShipped(1).level));
    // Compares pointers: the cached playing level and the current one are the same object, not
    // just equal records.
    EXPECT_EQ(World().GetPlayingPuzzleLevel(1), World().curLevel);
    EXPECT_TRUE(PrefUtil::HasKey("themedPuzzle_level1.0_1"));
}

TEST_F(WorldEntryTest, ANewerVersionOnTheHostIsDownloadedAtStartUpAndPlayedWithItsPicture) {
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    // Entering before the download is stored would play the shipped copy, so the stored key is
    // awaited first.
    ASSERT_TRUE(RunUntilServed([] { return PrefUtil::HasKey("Level_2"); }));
    ASSERT_TRUE(Enter(2));
    auto level = World().curLevel;
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->version, 3);
    EXPECT_FALSE(level->SameRecord(*LevelReader::ReadShipped(2).level));
    EXPECT_EQ(level->Questions[0].Clue, "A corrected clue");
    ASSERT_NE(level->ImageSprite, nullptr);
    EXPECT_NE(level->ImageSprite->Image(), nullptr) << "the picture comes from the download cache";
    EXPECT_EQ(World().GetPlayingPuzzleLevel(2)->version, 3);
}

struct HostFailure {
    const char* name;
    HttpTestServer::Response answer;
};
// Found by the test library through its argument type, so a failure shows the case name and not
// the raw bytes of the struct.
void PrintTo(const HostFailure& c, std::ostream* os) { *os << c.name; }
class HostFailureTest : public WorldEntryTest, public testing::WithParamInterface<HostFailure> {};

TEST_P(HostFailureTest, LeavesTheShippedCopyInPlay) {
    // Replaced before Boot, so even the first request for the level meets the failure.
    serve = [answer = GetParam().answer](const std::string& path) {
        if (path.ends_with("/level.txt")) return answer;
        return HttpTestServer::Response::Text(404, "no such file");
    };
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    // Without this wait the checks below could pass simply because the download had not been tried
    // yet.
    ASSERT_TRUE(RunUntilServed([&] { return Logged("Failed to download level. levelId:2 levelVersion:3"); }));
    ASSERT_TRUE(Enter(2));
    EXPECT_EQ(World().curLevel->version, 1);
    EXPECT_FALSE(PrefUtil::HasKey("Level_2"));
}

// The cases fail at different stages: a refusal, a dropped connection, a body that stops halfway
// and a complete answer that is refused. The last has status 200 and the right ID and version, but
// no questions. Case names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Cases, HostFailureTest,
                         testing::Values(HostFailure{"NotFound", HttpTestServer::Response::Text(404, "gone")},
                                         HostFailure{"Dropped", HttpTestServer::Response::Drop()},
                                         HostFailure{"StalledMidBody", HttpTestServer::Response{.body = Host("level2-v3.txt").body, .action = HttpTestServer::Action::StallMidBody}},
                                         HostFailure{"FailsTheChecks", HttpTestServer::Response::Text(200, R"({"ID": 2, "version": 3})")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldEntryTest, ASavedCopyWhosePicturesAreGoneStartsAfresh) {
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    // A copy, so the edits below stay out of the record that was read. Version 7 tells it apart
    // from the shipped version 1.
    auto saved = std::make_shared<ThemedPuzzleLevel>(*LevelReader::ReadShipped(3).level);
    saved->version = 7;
    saved->ThemeImage = "emptied_cache.png";
    World().CachePlayingPuzzleLevel(saved);
    auto progress = std::make_shared<ThemedPuzzleLevelProgressData>();
    // Progress belongs to the saved copy, so dropping the copy must drop the 40 as well.
    progress->level_progress = 40;
    World().CacheThemedPuzzleLevelProgressData(3, progress);

    ASSERT_TRUE(Enter(3));
    EXPECT_EQ(World().curLevel->version, 1) << "the shipped copy";
    EXPECT_FALSE(PrefUtil::HasKey("themedPuzzle_progress_level1.0_3"));
    EXPECT_EQ(World().GetThemedPuzzleLevelProgress(3), 0);
    EXPECT_EQ(World().GetPlayingPuzzleLevel(3)->version, 1);
}

TEST_F(WorldEntryTest, ALevelWithNoCopyIsLoggedAndTakesThePlayerHome) {
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    World().EnterThemedPuzzleGame(999).Forget();
    // Read straight after the call: the ID is already set although no level will be found for it.
    EXPECT_EQ(World().currentLevelID, 999);
    ASSERT_TRUE(RunUntilScene<HomeScene>());
    EXPECT_TRUE(Logged("Can't get local level data. Won't enter game level!!! level ID: 999"));
}

}  // namespace

namespace {

TEST_F(WorldEntryTest, ADayNeverPlayedEntersNothing) {
    Boot();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    // The ID is the date written as digits: 2026, 03 and 10 give 20260310. Mode and ID are checked
    // before any further frame runs.
    auto task = World().EnterDailyGame(Engine::DateTime(2026, 3, 10, 12, 0, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(World().gameMode, GameMode::Daily);
    EXPECT_EQ(World().currentLevelID, 20260310);
    ASSERT_TRUE(harness.RunUntil([&] { return task.IsDone(); }, 1));
    // An empty result means there is nothing to play. Unlike a numbered level without a copy, this
    // leaves the player on the present scene.
    EXPECT_EQ(task.Result(), nullptr);
    EXPECT_FALSE(Game::LoadingUI::IsShown()) << "the blocker is gone";
    EXPECT_FALSE(SceneMgr::IsSceneChanging());
}

}  // namespace
