/*
 * Checks what the product analytics, social and attribution services record when they are called
 * through their Get() accessors. The first test installs the set that writes to a file and reads
 * the calls back from the data folder, one JSON object per line. The second installs the recording
 * set and reads the calls from the recorder that the install returns. In both, the install must
 * come before the first call, because the calls themselves never say which set they go to.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "platform/Attribution.h"
#include "platform/ProductAnalytics.h"
#include "platform/SocialEvents.h"
#include "support/TempDir.h"

using Engine::Json;

TEST(SdkEvents, TheDesktopStandInsAppendOneJsonLinePerCallToTheDataFolder) {
    TempDir dir;
    Engine::LogCapture log;
    // The log capture has to exist before this call, since the message checked next is logged
    // during it.
    Platform::InstallDesktopEventServices(dir.Path().string());
    EXPECT_TRUE(log.Contains("Online services: product analytics started"));
    Platform::ProductAnalytics::Get().LogEvent("level_end", {{"level_name", std::string("12")}, {"score", int64_t(3)}});
    Platform::SocialEvents::Get().LogPurchase(0.5f, std::nullopt);
    Platform::Attribution::Get().TrackEvent({"abc123", 0.99, std::string("EUR"), std::string("GPA.1")});

    std::ifstream in(dir / Platform::SdkEventFile::FileName);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Json::parse(R"({"service": "analytics", "operation": "LogEvent",
                                        "args": {"name": "level_end", "parameters": {"level_name": "12", "score": 3}}})"));
    // A missing currency must be written as an explicit null; leaving the key out would make the
    // objects unequal.
    EXPECT_EQ(lines[1]["args"], Json::parse(R"({"amount": 0.5, "currency": null})"));
    EXPECT_EQ(lines[2]["args"]["token"], "abc123");
    EXPECT_EQ(lines[2]["args"]["transactionId"], "GPA.1");
}

TEST(SdkEvents, TheRecordingFakesShareOneOrderedRecord) {
    auto recorder = Platform::InstallRecordingEventServices();
    Platform::SocialEvents::Get().LogAppEvent("E_24h_coinconsume300");
    Platform::ProductAnalytics::Get().LogEvent("E_24h_coinconsume300", {});
    Platform::Attribution::Get().TrackAdRevenue({"mediation", 0.01, "USD", std::string("net-a"), std::nullopt, std::nullopt});
    auto calls = recorder->Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].service + "/" + calls[0].operation, "social/LogAppEvent");
    EXPECT_EQ(calls[1].service + "/" + calls[1].operation, "analytics/LogEvent");
    EXPECT_EQ(calls[2].service + "/" + calls[2].operation, "attribution/TrackAdRevenue");
    // Of() keeps one service's calls, so index 0 here is the third call of the whole record.
    EXPECT_EQ(recorder->Of("attribution")[0].args["network"], "net-a");
}
