/*
 * Runs the level download routine against a local HTTP server and checks what ends up stored,
 * requested and logged. A fake remote config names the wanted version of level 12, and the
 * preference key Level_12 holds the version already on the device. A test sets up the stored text
 * and the server's answers, drives the routine through the main loop, then reads back the key, the
 * server's request list and the crash reporter's exceptions. A change to the fake's table is
 * followed by ConfigMgr::ChangeConfig before the next fetch.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include "board/LevelReader.h"
#include "engine/net/HttpClient.h"
#include "framework/AppPaths.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/PrefUtil.h"
#include "framework/RoutineManager.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/RemoteConfigFake.h"
#include "platform/Settings.h"
#include "support/HttpTestServer.h"
#include "tests/framework/DataTestEnv.h"
#include "support/TempDir.h"

using Framework::PrefUtil;
using TestSupport::HttpTestServer;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the content host serves (tools/gen_host_fixtures): shipped level 12 in other versions, each
// with a new first clue; version 3 names a theme picture the game does not ship.
std::string Host(const std::string& name) { return CLUEWAY_SOURCE_DIR "/tests/fixtures/host/" + name; }
std::function<HttpTestServer::Response()> Serve(const std::string& name) {
    return [r = HttpTestServer::Response::File(Host(name))] { return r; };
}

class LevelFetchTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        Framework::AppPaths::SetPersistentDataPath(dir.Path());
        // This is a static setting that outlives the fixture object, so TearDown clears it again
        // with nullopt. Without that, later tests in the same process would run with the override.
        Framework::CommonUtil::OverrideDebugBuild(false);
        Framework::DataMgr::Init();
        auto text = ReadFile(Platform::Settings::DefaultPath());
        auto settings = Engine::Json::parse(text);
        // The shipped settings are kept whole and only the host is replaced, so requests go to the
        // local server under /cdn/, the prefix the handler below matches.
        settings["ContentHost"] = server.Url("/cdn/");
        ASSERT_TRUE(Platform::Settings::LoadText(settings.dump()));
        auto remote = std::make_unique<Platform::RemoteConfigFake>();
        remote->Activated["LevelVersion"] = R"({"12": 3})";
        // Install takes ownership of the config, so the raw pointer has to be taken before the
        // move. The tests use it to change the version table later.
        fake = remote.get();
        Platform::RemoteConfig::Install(std::move(remote));
        auto init = Framework::ConfigMgr::Init();
        RunUntilDone(init);
        ThemePuzzleRemoteDataFetcher::SetStallLimits(2, 1);
    }
    void TearDown() override { Framework::CommonUtil::OverrideDebugBuild(std::nullopt); }

    // Runs one level's fetch routine to its end, then lets the picture downloads finish.
    void Fetch(int id = 12) {
        // Shared by reference with the completion callback, which sets it once the routine ends. A
        // failed ASSERT here leaves only Fetch, and the calling test goes on.
        bool done = false;
        RoutineManager::StartRoutineSingle(fetcher().FetchLevel(id), [&] { done = true; });
        ASSERT_TRUE(TestSupport::TickUntil([&] { return done; }));
        // The routine can end while pictures are still downloading, so its end alone does not mean
        // the version is settled. The result of this wait is not checked; the expectations that
        // follow in each test judge the outcome.
        TestSupport::TickUntil([&] { return Engine::HttpClient::InFlightCount() == 0; });
        // A few more frames let the main loop act on downloads that have just finished.
        for (int i = 0; i < 5; ++i) Frames(1);
    }
    static ThemePuzzleRemoteDataFetcher& fetcher() { return ThemePuzzleRemoteDataFetcher::DefaultInstance(); }
    static std::string Stored() { return PrefUtil::GetString("Level_12"); }
    // Gives 0 both when nothing is stored and when the stored text has no version field, so a test
    // expecting 2 or 3 fails in either case.
    static int StoredVersion() {
        auto text = Stored();
        return text.empty() ? 0 : Engine::Json::parse(text).value("version", 0);
    }
    // Stores a version as if downloaded on an earlier run.
    static void Store(const std::string& name) { PrefUtil::SetString("Level_12", ReadFile(Host(name))); }
    // Matches the end of the path, so "remote_theme.png" counts requests for that picture under
    // whatever level and version folder they were made.
    size_t RequestsFor(std::string_view tail) const {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path.ends_with(tail);
        return n;
    }
    // Among the crash reporter's exceptions since `from`.
    bool Logged(std::string_view text, size_t from = 0) const {
        const auto& all = crash->Exceptions();
        // The exception list grows through a whole test. A caller that notes its size first and
        // passes it as from sees only what was logged afterwards, so an earlier case cannot
        // satisfy a later check.
        for (size_t i = from; i < all.size(); ++i)
            if (all[i].find(text) != std::string::npos) return true;
        return false;
    }

    // What the host serves; level.txt and the picture may be replaced per test.
    std::mutex mutex;
    // These two and the mutex are declared ahead of server because members are built in order and
    // destroyed in reverse. The handler uses them, so they must exist for as long as the server
    // can call it.
    std::function<HttpTestServer::Response()> levelFile = Serve("level12-v3.txt");
    std::function<HttpTestServer::Response()> picture = Serve("remote_theme.png");
    HttpTestServer server{[this](const HttpTestServer::Request& r) {
        std::function<HttpTestServer::Response()> serve;
        {
            // Only the choice of answer happens under the lock. The function is copied out and
            // called after the lock is released, because an answer may block, as the held-back
            // picture does, and would otherwise stop other requests from being handled.
            std::lock_guard lock(mutex);
            // Only the two paths of level 12, version 3 are served. A request for another level,
            // version or file name falls through to the 404.
            if (r.path == "/cdn/activityfiles/Rebus/Levels/Release/Main/12/3/level.txt") serve = levelFile;
            if (r.path == "/cdn/activityfiles/Rebus/Levels/Release/Main/12/3/remote_theme.png") serve = picture;
        }
        return serve ? serve() : HttpTestServer::Response::Text(404, "no such file");
    }};
    TempDir dir;
    Platform::RemoteConfigFake* fake = nullptr;
};

TEST_F(LevelFetchTest, TheSameStoredVersionAsksNothing) {
    // The stored version and the remote table both say 3, so there is nothing to fetch.
    Store("level12-v3.txt");
    Fetch();
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LevelFetchTest, ANewerVersionReplacesTheStoredOneOnlyAfterItsLastPicture) {
    Store("level12-v2.txt");
    // The picture's handler waits on opened until the test sets release under gate, which keeps
    // the download unfinished while the stored version is checked.
    std::mutex gate;
    std::condition_variable opened;
    bool release = false;
    // Atomic because the server's handler sets it while the test loop polls it.
    std::atomic<bool> asked = false;
    // The init-capture copies the normal picture function before the assignment replaces it, so
    // served() still answers with the fixture file instead of calling this lambda again.
    picture = [&, served = picture] {
        asked = true;
        std::unique_lock lock(gate);
        // The wait is bounded: after ten seconds the picture is served even if release was never
        // set, so the handler cannot block forever.
        opened.wait_for(lock, std::chrono::seconds(10), [&] { return release; });
        return served();
    };
    // Fetch cannot be used here, since it waits for the requests in flight to drop to zero and the
    // picture is being held back. Waiting for both done and asked shows that the routine ends
    // while the picture is still on its way.
    bool done = false;
    RoutineManager::StartRoutineSingle(fetcher().FetchLevel(12), [&] { done = true; });
    ASSERT_TRUE(TestSupport::TickUntil([&] { return done && asked; }));
    for (int i = 0; i < 5; ++i) Frames(1);
    EXPECT_EQ(StoredVersion(), 2) << "the picture has not arrived";
    {
        std::lock_guard lock(gate);
        release = true;
    }
    opened.notify_all();
    // Nothing but the picture was outstanding, so the change from 2 to 3 is caused by its arrival.
    ASSERT_TRUE(TestSupport::TickUntil([&] { return StoredVersion() == 3; }));

    auto level = fetcher().GetCachedLevel(12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->version, 3);
    auto sprite = ThemePuzzleRemoteDataFetcher::GetSprite("12/3/remote_theme.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->Image(), nullptr) << "drawn from the picture in memory";
    EXPECT_EQ(sprite->Size().x, 16);
    EXPECT_FLOAT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_TRUE(ThemedPuzzleSystem::IsLevelResourcesAvailable(level.get()));
}

TEST_F(LevelFetchTest, ALevelWhosePicturesAreAllShippedIsStoredAtOnce) {
    levelFile = Serve("level12-v3-bom.txt");
    Fetch();
    EXPECT_EQ(StoredVersion(), 3) << "a leading byte-order mark reads as if absent";
    // The one request is for level.txt; no picture is asked for, so the level can be stored
    // without waiting.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(LevelFetchTest, ALevelTheRemoteTableNoLongerNamesLosesItsDownload) {
    Store("level12-v3.txt");
    // The new table names only level 13. Level 12 then has no remote version at all, and the fetch
    // removes its stored copy without a request.
    fake->Activated["LevelVersion"] = R"({"13": 1})";
    Framework::ConfigMgr::ChangeConfig();
    Fetch();
    EXPECT_FALSE(PrefUtil::HasKey("Level_12"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LevelFetchTest, BadAnswersStoreNothingAreLoggedAndAreNotAskedAgain) {
    // Each case starts with version 2 stored and version 3 wanted, and spoils only the answer for
    // level.txt. The reason is a piece of text that must appear in an exception logged during that
    // case, such as the 404 status or the wrong id 13.
    struct Case {
        const char* name;
        std::function<HttpTestServer::Response()> serve;
        const char* reason;
    };
    // The returned function owns a copy of the body, so it can still answer after the argument is
    // gone.
    auto text = [](std::string body) { return [body] { return HttpTestServer::Response::Text(200, body); }; };
    const Case cases[] = {
        {"not found", [] { return HttpTestServer::Response::Text(404, "gone"); }, "404"},
        {"dropped", [] { return HttpTestServer::Response::Drop(); }, "error:"},
        {"stalled mid-body",
         [r = HttpTestServer::Response::File(Host("level12-v3.txt"))] {
             // The captured response is const inside the lambda, so the action is changed on a
             // copy.
             auto stalled = r;
             stalled.action = HttpTestServer::Action::StallMidBody;
             return stalled;
         },
         "error:"},
        {"empty", text(""), "error:"},
        {"not JSON", text("<html>sorry</html>"), "error:"},
        {"another level's id", Serve("level12-v3-id13.txt"), "13"},
        {"another version", Serve("level12-v3-version4.txt"), "version 4"},
        {"failing the level check", Serve("level12-v3-fails-check.txt"), "error:"},
        {"a picture name leaving its folder", Serve("level12-v3-unsafe-picture.txt"), "error:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(mutex);
            levelFile = c.serve;
        }
        Store("level12-v2.txt");
        // The server and the crash reporter keep counting across cases, so each case measures from
        // its own starting point.
        size_t before = server.Requests().size(), logged = crash->Exceptions().size();
        // The previous case left the table at version 2, so it has to name 3 again before this
        // case can ask for anything.
        fake->Activated["LevelVersion"] = R"({"12": 3})";
        Framework::ConfigMgr::ChangeConfig();
        Fetch();
        EXPECT_EQ(StoredVersion(), 2) << "the earlier copy stays";
        EXPECT_TRUE(Logged("Failed to download level. levelId:12 levelVersion:3 error:", logged));
        EXPECT_TRUE(Logged(c.reason, logged));
        EXPECT_EQ(server.Requests().size(), before + 1);
        // A level text that is refused must not start its picture downloads.
        EXPECT_EQ(RequestsFor("remote_theme.png"), 0u);
        // Version 3 is still wanted and version 2 still stored, so only the memory of the failed
        // attempt keeps this second run from sending a request.
        Fetch();
        EXPECT_EQ(server.Requests().size(), before + 1) << "not asked again this run";
        // Another version in between lets the next answer be a new attempt.
        fake->Activated["LevelVersion"] = R"({"12": 2})";
        Framework::ConfigMgr::ChangeConfig();
        Fetch();
        EXPECT_EQ(server.Requests().size(), before + 1) << "version 2 is the stored one";
    }
}

TEST_F(LevelFetchTest, APictureThatNeverArrivesLeavesTheEarlierCopy) {
    // Set before the first request is made. The level text itself is good here, so the failure
    // comes from the picture alone.
    picture = [] { return HttpTestServer::Response::Text(404, "gone"); };
    Store("level12-v2.txt");
    Fetch();
    // The picture is asked for three times in all before the download is given up, and the error
    // is logged after that.
    ASSERT_TRUE(TestSupport::TickUntil([&] { return RequestsFor("remote_theme.png") == 3; }));
    TestSupport::TickUntil([&] { return Logged("Download Failed"); });
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_TRUE(Logged("Failed to download level. levelId:12 levelVersion:3 error:Download Failed"));
    EXPECT_EQ(ThemePuzzleRemoteDataFetcher::GetSprite("12/3/remote_theme.png"), nullptr);
    EXPECT_EQ(ThemePuzzleRemoteDataFetcher::spriteCache.count("12/3/remote_theme.png"), 1u) << "a miss is kept";
}

TEST_F(LevelFetchTest, AnAnswerThatIsNoPictureLeavesTheEarlierCopy) {
    picture = Serve("not-a-picture.png");
    Store("level12-v2.txt");
    Fetch();
    ASSERT_TRUE(TestSupport::TickUntil([&] { return Logged("Failed to download level. levelId:12 levelVersion:3 error:"); }));
    EXPECT_EQ(StoredVersion(), 2);
    // Checks only that the picture was requested at all; unlike the 404 test, it leaves the number
    // of attempts open.
    EXPECT_GE(RequestsFor("remote_theme.png"), 1u);
    EXPECT_EQ(ThemePuzzleRemoteDataFetcher::GetSprite("12/3/remote_theme.png"), nullptr);
}

TEST_F(LevelFetchTest, AnUnreadableStoredDownloadIsDeletedAndCountsAsAbsent) {
    PrefUtil::SetString("Level_12", "{\"ID\": 12");
    // The read itself does the cleaning up: the text is cut off before its closing brace, so
    // GetCachedLevel returns null and removes the key with no fetch involved.
    EXPECT_EQ(fetcher().GetCachedLevel(12), nullptr);
    EXPECT_FALSE(PrefUtil::HasKey("Level_12"));
}

TEST_F(LevelFetchTest, DailyLevelsHaveNoSource) {
    auto task = fetcher().LoadDailyLevel(20260310);
    // The task is already complete when it is returned, so no frames need to run before its null
    // result is read.
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), nullptr);
}

}  // namespace
