#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "platform/RemoteConfigStandIn.h"
#include "support/CommaLocale.h"
#include "support/HttpTestServer.h"

using namespace Platform;
namespace fs = std::filesystem;

TEST(RemoteConfigValue, TypedReads) {
    // Each read has an answer for any text: what doesn't parse gives false or 0. "2.9" loses its
    // fraction as a whole number, "1e3" reads as 1000, and "4,8,12" is no number at all, so it
    // gives 0 and not 4. Of the numbers here only "1" is true; 72 is false.
    struct Case {
        const char* text;
        bool b;
        int64_t l;
        double d;
    } cases[] = {
        {"true", true, 0, 0},   {"TRUE", true, 0, 0},    {"1", true, 1, 1},       {"on", true, 0, 0},
        {"false", false, 0, 0}, {"", false, 0, 0},       {"0.5", false, 0, 0.5},  {"72", false, 72, 72},
        {" 12 ", false, 12, 12}, {"-3", false, -3, -3},  {"2.9", false, 2, 2.9},  {"4,8,12", false, 0, 0},
        {"99999", false, 99999, 99999}, {"1e3", false, 1000, 1000}, {"abc", false, 0, 0},
    };
    for (auto& c : cases) {
        RemoteConfigValue v(c.text, RemoteValueSource::Remote);
        EXPECT_EQ(v.BooleanValue(), c.b) << c.text;
        EXPECT_EQ(v.LongValue(), c.l) << c.text;
        EXPECT_DOUBLE_EQ(v.DoubleValue(), c.d) << c.text;
        EXPECT_EQ(v.StringValue(), c.text);
    }
}

TEST(RemoteConfigValue, DecimalsIgnoreACommaDecimalLocale) {
    auto locale = TestSupport::CommaDecimalLocale();
    if (!locale) GTEST_SKIP() << "no comma-decimal locale on this machine";
    // The locale applies to the whole process, and the C library's number parsing would now expect
    // a comma. The point has to stay the decimal sign, so "0.06" still reads as 0.06 and "0,06"
    // still gives 0.
    ASSERT_NE(std::setlocale(LC_ALL, locale->c_str()), nullptr);
    EXPECT_DOUBLE_EQ(RemoteConfigValue("0.06", RemoteValueSource::Default).DoubleValue(), 0.06);
    EXPECT_DOUBLE_EQ(RemoteConfigValue("0,06", RemoteValueSource::Default).DoubleValue(), 0);
    // Put back so that later tests in the same process see the usual number format.
    std::setlocale(LC_ALL, "C");
}

namespace {

class RemoteConfigStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a manual clock, hours between launches pass at once and the interval checks don't
        // depend on real time.
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("clueway_remote_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }

    // Runs frames until the task is done.
    template <class T>
    void Await(const Engine::Task<T>& task) {
        // Ten frames move the clock by only a sixth of a second, too little to matter to intervals
        // counted in hours.
        for (int i = 0; i < 10 && !task.IsDone(); ++i) {
            clock->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
        // A failure here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(task.IsDone());
    }

    // One launch: defaults, settings with the given interval, one fetch-and-activate.
    Engine::Task<bool> Launch(RemoteConfigStandIn& service, uint64_t intervalMs) {
        Await(service.SetDefaultsAsync({{"BackGiftHours", "72"}, {"BackGiftIsOpen", "false"}}));
        // Both numbers are milliseconds: the minimum time between fetches, then the time-out, here
        // one minute.
        Await(service.SetConfigSettingsAsync({intervalMs, 60'000}));
        auto fetch = service.FetchAndActivateAsync();
        Await(fetch);
        return fetch;
    }

    std::shared_ptr<Engine::ManualClock> clock;
    fs::path folder;
};

}  // namespace

TEST_F(RemoteConfigStandInTest, ValuesActivatedAtOneLaunchServeTheNext) {
    Write("remoteconfig.json", R"({"BackGiftHours": "24", "ADConfig": [{"ID": 1}], "CBLIsOpen": true})");
    {
        RemoteConfigStandIn first(folder.string(), "file:remoteconfig.json");
        EXPECT_EQ(first.GetValue("BackGiftHours").StringValue(), "");  // nothing before the defaults
        auto fetch = Launch(first, 0);
        EXPECT_TRUE(fetch.Result());
        EXPECT_EQ(first.GetValue("BackGiftHours").LongValue(), 24);
        EXPECT_EQ(first.GetValue("BackGiftHours").Source(), RemoteValueSource::Remote);
        // The remote file doesn't name this key, so the default stays in use beside the remote
        // values.
        EXPECT_EQ(first.GetValue("BackGiftIsOpen").Source(), RemoteValueSource::Default);
        EXPECT_EQ(first.GetValue("ADConfig").StringValue(), R"([{"ID":1}])") << "a table may be written as JSON";
        EXPECT_TRUE(first.GetValue("CBLIsOpen").BooleanValue());
    }
    // The next launch, offline: the file is gone, the activated values are still there.
    fs::remove(folder / "remoteconfig.json");
    RemoteConfigStandIn second(folder.string(), "file:remoteconfig.json");
    // The defaults offer 72, but the value saved by the first launch goes before them, so 24 is
    // read without a fetch.
    Await(second.SetDefaultsAsync({{"BackGiftHours", "72"}}));
    EXPECT_EQ(second.GetValue("BackGiftHours").LongValue(), 24);
    auto all = second.AllValues();
    EXPECT_EQ(all.at("BackGiftHours").StringValue(), "24");
    EXPECT_EQ(all.count("ADConfig"), 1u);

    // This service was given no settings yet, so its built-in minimum interval applies.
    auto throttled = second.FetchAndActivateAsync();
    Await(throttled);
    EXPECT_FALSE(throttled.Result()) << "fetched moments ago: held off by the 12-hour minimum";
    // An interval of 0 lets the fetch go out, and it then fails because the file was removed.
    Await(second.SetConfigSettingsAsync({0, 60'000}));
    auto fetch = second.FetchAndActivateAsync();
    Await(fetch);
    EXPECT_TRUE(fetch.IsFaulted());
    EXPECT_EQ(second.GetValue("BackGiftHours").LongValue(), 24) << "a failed fetch keeps what was activated";
}

TEST_F(RemoteConfigStandInTest, TheMinimumIntervalHoldsFetchesOff) {
    Write("values.json", R"({"BackGiftHours": "24"})");
    std::string url = "file://" + (folder / "values.json").string();
    {
        RemoteConfigStandIn service(folder.string(), url);
        // 43'200'000 milliseconds are twelve hours.
        EXPECT_TRUE(Launch(service, 43'200'000).Result());
    }
    Write("values.json", R"({"BackGiftHours": "12"})");
    clock->Advance(6 * 3600);
    {
        // A new service on the same folder still knows when the last fetch was, so that time has
        // to be part of the saved state.
        RemoteConfigStandIn service(folder.string(), url);
        EXPECT_FALSE(Launch(service, 43'200'000).Result()) << "six hours later: no fetch";
        EXPECT_EQ(service.GetValue("BackGiftHours").LongValue(), 24);
        // This fetch also restarts the interval: the twelve hours checked below count from here,
        // not from the first launch.
        EXPECT_TRUE(Launch(service, 0).Result()) << "no minimum: fetched at once";
        EXPECT_EQ(service.GetValue("BackGiftHours").LongValue(), 12);
    }
    Write("values.json", R"({"BackGiftHours": "6"})");
    // One second more than the minimum, so the wait is clearly over.
    clock->Advance(12 * 3600 + 1);
    RemoteConfigStandIn service(folder.string(), url);
    EXPECT_TRUE(Launch(service, 43'200'000).Result()) << "twelve hours on: fetched";
    EXPECT_EQ(service.GetValue("BackGiftHours").LongValue(), 6);
    // The fetch goes out and succeeds, but with equal values the result is false and not a fault.
    EXPECT_FALSE(Launch(service, 0).Result()) << "the same values again: nothing new activated";
}

TEST_F(RemoteConfigStandInTest, ABrokenFetchOrStateFileChangesNothing) {
    // Valid JSON of the wrong kind, so the fetch fails on its shape and not on its syntax.
    Write("remoteconfig.json", R"(["not", "an", "object"])");
    Write(RemoteConfigStandIn::StateFileName, "{ broken");
    // Has to exist before the service, because the broken state file is read and reported during
    // construction.
    Engine::LogCapture log;
    RemoteConfigStandIn service(folder.string(), "file:remoteconfig.json");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "remoteconfig_state.json (remote configuration state): not valid JSON"));
    auto fetch = Launch(service, 0);
    EXPECT_TRUE(fetch.IsFaulted());
    // With neither saved nor fetched values to use, the default still answers.
    EXPECT_EQ(service.GetValue("BackGiftHours").Source(), RemoteValueSource::Default);

    RemoteConfigStandIn noAddress(folder.string(), "");
    EXPECT_TRUE(Launch(noAddress, 0).IsFaulted());
    RemoteConfigStandIn otherScheme(folder.string(), "ftp://example.invalid/x.json");
    EXPECT_TRUE(Launch(otherScheme, 0).IsFaulted());
}

TEST_F(RemoteConfigStandInTest, FetchesOverHttpWithinTheTimeOut) {
    TestSupport::HttpTestServer server([](const auto& req) {
        if (req.path == "/config.json") return TestSupport::HttpTestServer::Response::Text(200, R"({"US": "0.2,0.3"})", "application/json");
        return TestSupport::HttpTestServer::Response::Text(404, "nope");
    });
    RemoteConfigStandIn service(folder.string(), server.Url("/config.json"));
    Await(service.SetConfigSettingsAsync({0, 5'000}));
    auto fetch = service.FetchAndActivateAsync();
    // A real server answers in its own time, so the wait can't be a fixed number of frames as in
    // Await.
    ASSERT_TRUE(TestSupport::TickUntil([&] { return fetch.IsDone(); }));
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(service.GetValue("US").StringValue(), "0.2,0.3");

    // A folder of its own keeps the values saved by the first service out of this one.
    RemoteConfigStandIn missing(folder.string() + "/other", server.Url("/missing.json"));
    Await(missing.SetConfigSettingsAsync({0, 5'000}));
    auto failed = missing.FetchAndActivateAsync();
    ASSERT_TRUE(TestSupport::TickUntil([&] { return failed.IsDone(); }));
    EXPECT_TRUE(failed.IsFaulted());
}

// Every failed fetch says why; an answer far larger than any configuration is stopped at the cap
// and nothing of it is activated or stored.
TEST_F(RemoteConfigStandInTest, AFailedFetchNamesItsReasonAndAHugeAnswerIsRefusedAtTheCap) {
    // Valid JSON with a three-million-character value, so its size is the only reason to refuse
    // it.
    const std::string huge = R"({"ADConfig": ")" + std::string(3'000'000, 'x') + "\"}";
    // The server holds a reference to the text, so the text is declared first and outlives it.
    TestSupport::HttpTestServer server([&huge](const auto& req) {
        if (req.path == "/huge.json") return TestSupport::HttpTestServer::Response::Text(200, huge, "application/json");
        // The brackets are balanced, so the answer is well-formed and only its 5000 levels go past
        // the limit of 128.
        if (req.path == "/deep.json")
            return TestSupport::HttpTestServer::Response::Text(200, "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}");
        if (req.path == "/list.json") return TestSupport::HttpTestServer::Response::Text(200, "[1]");
        return TestSupport::HttpTestServer::Response::Text(404, "nope");
    });
    // The same text as a local file, to show that the size limit holds for files as well as for
    // HTTP.
    Write("big.json", huge);
    // Each address is paired with a part of the message its failure has to contain.
    const std::pair<std::string, std::string> cases[] = {
        {server.Url("/huge.json"), "the answer is larger than the limit of 1048576 bytes"},
        {"file:big.json", "is larger than the limit of 1048576 bytes"},
        {server.Url("/deep.json"), "nested deeper than the limit of 128 levels"},
        {server.Url("/list.json"), "not a JSON object of values"},
        {server.Url("/missing.json"), "404"},
    };
    for (const auto& [url, why] : cases) {
        RemoteConfigStandIn service(folder.string(), url);
        Await(service.SetConfigSettingsAsync({0, 5'000}));
        auto fetch = service.FetchAndActivateAsync();
        ASSERT_TRUE(TestSupport::TickUntil([&] { return fetch.IsDone(); })) << url;
        ASSERT_TRUE(fetch.IsFaulted()) << url;
        try {
            // Result throws the stored failure again, which is how its text can be read.
            fetch.Result();
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << url << ": " << e.what();
            // The message has to stay short, so it can't carry the answer of millions of
            // characters along.
            EXPECT_LT(std::string(e.what()).size(), 1000u);
        }
        EXPECT_EQ(service.GetValue("ADConfig").StringValue(), "") << url;
        // The cases share one folder, so this is checked after each of them; a state file would
        // mean that something of the refused answer was saved.
        EXPECT_FALSE(fs::exists(folder / RemoteConfigStandIn::StateFileName)) << url;
    }
}
