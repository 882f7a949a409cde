/*
 * Sends real analytics rows from the booted game to a local HTTPS collector and checks which rows
 * arrive, how often and in what shape. Each test starts with Boot, which sets up the collector
 * before the game so that start-up rows are caught, and may pass a handler that stalls or refuses
 * requests. Settle is called before rows are counted, so that posts still under way are finished.
 * After each test the log is searched for row bodies and tokens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "framework/SceneMgr.h"
#include "platform/Settings.h"
#include "services/BQReport.h"
#include "services/Milestones.h"
#include "support/GameHarness.h"
#include "support/RowCollector.h"

using Engine::Json;
using TestSupport::HttpTestServer;
using TestSupport::RowCollector;

namespace {

// The real start-up in the headless harness against an HTTPS test collector.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { harness = std::make_unique<GameHarness>(); }
    // Runs while the harness and its log still exist. The check covers the whole run, including
    // the failing deliveries that some tests provoke.
    void TearDown() override {
        if (harness) ExpectLogHoldsNoBodyTokenOrKey();
    }

    void Boot(HttpTestServer::Handler handler = {}, RowCollector::Options options = {.tls = true}) {
        // Has to come before BootGame, since the first rows are posted during start-up.
        collector = std::make_unique<RowCollector>(std::move(handler), options);
        sdk = harness->Fakes().sdk;
        ASSERT_TRUE(harness->BootGame());
        ASSERT_TRUE(harness->RunUntil(
            [] { return Framework::SceneMgr::curScene() && !Framework::SceneMgr::IsSceneChanging(); }, 20));
    }

    // Game time in quarter-second frames (the play-time counters step every 5 s of it).
    void PlayFor(double seconds) {
        // Advances the clock and ticks one frame per step, so 185 seconds are 740 frames. The
        // counters are thus stepped through and not jumped over in one large advance.
        for (double t = 0; t < seconds; t += 0.25) {
            harness->Clock().Advance(0.25);
            Engine::FrameLoop::Tick();
        }
    }

    // No log line carries a row's body, an attribution token or a service key.
    void ExpectLogHoldsNoBodyTokenOrKey() {
        // The quotes belong to the search text: a log line may mention a table by name, but a
        // quoted JSON key means that part of a row's body was written out.
        std::vector<std::string> secrets = {"\"table\"", "\"login_id\"", "\"user_id\"", "\"event_name\""};
        for (const char* key : {"Ads.SdkKey", "Attribution.AppToken"}) secrets.push_back(Platform::Settings::Get(key));
        // Collects the tokens from the shipped tables themselves, so a token added there is
        // covered without a change here.
        const auto& maps = Milestones::Shipped();
        for (auto& [name, map] : maps.IntMaps())
            for (auto& [k, t] : *map) secrets.push_back(*t);
        for (auto& [name, map] : maps.FloatMaps())
            for (auto& [k, t] : *map) secrets.push_back(*t);
        for (auto& t : maps.dailyRankTokens) secrets.push_back(t);
        secrets.push_back(*maps.purchaseToken);
        secrets.push_back(*maps.totalAdRevenueToken);
        // Tries each secret against each entry. An empty secret would be found in any line, so the
        // settings and tokens read above must all have a value.
        for (auto& entry : harness->Logs().Entries())
            for (auto& s : secrets) EXPECT_EQ(entry.text.find(s), std::string::npos) << entry.text;
    }

    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<RowCollector> collector;
    std::shared_ptr<Platform::SdkCallRecorder> sdk;
};

}  // namespace

TEST_F(AnalyticsTest, StartUpPostsTheLoadingStepAndTheActiveUserOverHttps) {
    Boot();
    ASSERT_TRUE(collector->WaitForRows("UserActive", 1));
    auto funnel = collector->Rows("GameEventFunnel");
    ASSERT_FALSE(funnel.empty());
    EXPECT_EQ(funnel[0]["event_name"], "loading");
    EXPECT_EQ(funnel[0]["realgame_time"], 0) << "before the player values exist";
    auto active = collector->Rows("UserActive")[0];
    EXPECT_TRUE(active["login_id"].is_null());
    EXPECT_EQ(active["login_type"], "None");
    EXPECT_EQ(active["is_test"], true) << "a debug build";
    // The JSON object keeps its keys in the order they were added, so these two checks fix the
    // ends of the row: login_id first, table last.
    EXPECT_EQ(active.items().begin().key(), "login_id");
    EXPECT_EQ((--active.end()).key(), "table");
    for (auto& r : collector->Server().Requests()) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.Header("Content-Type"), "application/json");
    }
    ASSERT_TRUE(collector->Settle());
    EXPECT_TRUE(harness->Logs().Contains("analytics: UserActive delivered (200)"));
}

TEST_F(AnalyticsTest, PlayTimePostsTheRetentionRowsOfTheShippedTable) {
    Boot();
    // Five seconds past the 180 threshold, which leaves room for one more step of the play-time
    // counters.
    PlayFor(185);
    ASSERT_TRUE(collector->WaitForRows("RetentionTimeInfo", 2));
    ASSERT_TRUE(collector->Settle());
    auto rows = collector->Rows("RetentionTimeInfo");
    ASSERT_EQ(rows.size(), 2u) << "the thresholds 60 and 180 of the shipped table";
    // Sorted by value, so the checks do not depend on the order in which the posts reached the
    // collector.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a["retention_time"] < b["retention_time"]; });
    EXPECT_EQ(rows[0]["retention_time"], 60);
    EXPECT_EQ(rows[1]["retention_time"], 180);
    EXPECT_EQ(rows[1]["opengame_times"], 1);
    EXPECT_GT(rows[1]["ingame_time"].get<int>(), 0) << "level 1 is being played";
}

TEST_F(AnalyticsTest, RowsMadeWhileTheCollectorStallsAreDroppedWithinTheBoundAndTimeOut) {
    // Set before Boot so that it is in force when posting starts. One second keeps the wait for
    // all stalled posts short.
    TestSupport::SetSetting("Analytics.TimeoutSeconds", 1);
    // Atomic because the handler can read it on a server thread while the test changes it.
    std::atomic<bool> stall{true};
    Boot([&](const HttpTestServer::Request&) {
        return stall ? HttpTestServer::Response::Stall() : HttpTestServer::Response::Text(200, "OK");
    });
    // The loop runs no frames, so the rows pile up against stalled posts. Those beyond MaxInFlight
    // are dropped with a warning and not queued.
    for (int i = 0; i < 40; ++i) BQReport::LoginInfo("in");
    EXPECT_LE(BQReport::InFlightCount(), BQReport::MaxInFlight);
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Warning, "new rows are dropped"));
    // Frames go on while the posts hang.
    int64_t before = Engine::Time::FrameCount();
    harness->Step(30);
    EXPECT_EQ(Engine::Time::FrameCount(), before + 30);

    ASSERT_TRUE(collector->Settle(30)) << "every stalled post times out";
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Warning, "LoginInfo lost (connection error"));
    stall = false;
    // With the collector answering again, this row gets through, and making it also logs how many
    // rows were dropped meanwhile.
    BQReport::LoginInfo("out");
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Warning, "rows dropped while posts were in flight"));
    ASSERT_TRUE(collector->Settle());
    auto rows = collector->Rows("LoginInfo");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()["log_type"], "out");
    // At most MaxInFlight stalled rows can have reached the collector, plus the final one; more
    // would mean that dropped rows were sent after all.
    EXPECT_LE(rows.size(), BQReport::MaxInFlight + 1) << "dropped rows never reached the collector";
}

TEST_F(AnalyticsTest, ARefusedRowIsLoggedWithItsStatusAndNotRepeated) {
    Boot([](const HttpTestServer::Request&) { return HttpTestServer::Response::Text(500, "down"); });
    ASSERT_TRUE(collector->WaitForRows("UserActive", 1));
    ASSERT_TRUE(collector->Settle());
    // Gives a repeated post two seconds to appear before the rows are counted again.
    harness->RunFor(2);
    ASSERT_TRUE(collector->Settle());
    EXPECT_EQ(collector->Rows("UserActive").size(), 1u);
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Warning, "UserActive lost (HTTP error, status 500)"));
}

TEST_F(AnalyticsTest, TheUserPoolRowAnswered500Then200IsDeliveredOnceAndNeverAgain) {
    std::atomic<int> pools{0};
    Boot([&](const HttpTestServer::Request& r) {
        if (r.body.find("\"UserPool\"") == std::string::npos) return HttpTestServer::Response::Text(200, "OK");
        // Counts only UserPool posts: the first gets 500 and later ones 200. Other tables are
        // answered 200 above and leave the count alone.
        return HttpTestServer::Response::Text(++pools == 1 ? 500 : 200, "");
    });
    auto send = [] {
        BQReport::UserPool(std::string("77"), std::string("Spring "), std::string("9"), std::string("Banner "),
                           std::string("x1"), std::nullopt, std::nullopt);
    };
    send();
    send();  // while the first is in flight: not a second row
    ASSERT_TRUE(collector->Settle());
    EXPECT_EQ(pools.load(), 1);
    // The 500 leaves the delivered flag unset, so the next send is allowed to try again.
    EXPECT_FALSE(BQReport::logUserPool());
    send();
    ASSERT_TRUE(collector->Settle());
    EXPECT_EQ(pools.load(), 2);
    EXPECT_TRUE(BQReport::logUserPool());
    // The flag is set by now, so this call posts nothing and the count stays at 2.
    send();
    ASSERT_TRUE(collector->Settle());
    EXPECT_EQ(pools.load(), 2) << "delivered once per installation";
    auto row = collector->Rows("UserPool").back();
    EXPECT_EQ(row["campaign_id"], "77");
    EXPECT_EQ(row["creative_Id"], "9");
    EXPECT_TRUE(row["gamer_id"].is_null());
    EXPECT_EQ((--row.end()).key(), "table");
}

TEST_F(AnalyticsTest, WithoutTheTestCaNothingIsDelivered) {
    // The collector speaks TLS, but its certificate authority is not trusted, so connections fail
    // before a request is received.
    Boot({}, {.tls = true, .trustCa = false});
    harness->RunFor(1);
    ASSERT_TRUE(collector->Settle());
    EXPECT_TRUE(collector->Server().Requests().empty());
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Warning, "UserActive lost (connection error"));
    EXPECT_FALSE(BQReport::logUserPool());
}
