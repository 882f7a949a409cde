/*
 * Checks lookups by dotted path, first in the shipped settings and then in small JSON texts loaded
 * in their place. Settings is used through static calls, so a loaded text stays in effect for the
 * lookups that follow it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/Log.h"
#include "platform/Settings.h"

using Platform::Settings;

TEST(Settings, TheShippedFileHoldsEveryBuildSetting) {
    for (const char* key : {"ProductName", "GameServer.TestUrl", "GameServer.ReleaseUrl", "ContentHost", "AnalyticsUrl",
                            "RemoteConfigUrl", "PrivacyUrl", "FanPageUrl", "SupportEmail", "WordReportEmail", "Ads.SdkKey",
                            "Ads.RewardedAdUnitId", "Ads.InterstitialAdUnitId", "Ads.BannerAdUnitId", "Attribution.AppToken",
                            "Attribution.PurchaseToken", "Attribution.TotalAdRevenueToken", "Analytics.ForceReportKey"})
        EXPECT_FALSE(Settings::Get(key).empty()) << key;
    // For these values only the length is compared, so replacing one with another of the same
    // length passes.
    EXPECT_EQ(Settings::Get("Ads.SdkKey").size(), 86u);
    EXPECT_EQ(Settings::Get("Ads.BannerAdUnitId").size(), 16u);
    EXPECT_EQ(Settings::Get("Attribution.AppToken").size(), 12u);
    EXPECT_EQ(Settings::GetList("TestDevices").size(), 9u);
    EXPECT_EQ(Settings::GetList("Attribution.DailyRankTokens").size(), 5u);
    EXPECT_EQ(Settings::Get("Attribution.Tokens.CoinConsumeDic24h.300").size(), 6u);
    EXPECT_EQ(Settings::Get("Attribution.Tokens.adLtvDic_72h.15").size(), 6u);
}

TEST(Settings, PathsListsAndMissingKeys) {
    ASSERT_TRUE(Settings::LoadText(R"({"A": {"B": "x", "N": 8085, "L": ["p", "q"]}, "Top": "t"})"));
    EXPECT_EQ(Settings::Get("A.B"), "x");
    // A JSON number is handed out as text, so callers need not know how the value was written.
    EXPECT_EQ(Settings::Get("A.N"), "8085");
    EXPECT_EQ(Settings::Get("Top"), "t");
    EXPECT_EQ(Settings::GetList("A.L"), (std::vector<std::string>{"p", "q"}));
    EXPECT_TRUE(Settings::Has("A"));
    Engine::LogCapture log;
    EXPECT_EQ(Settings::Get("A"), "");
    EXPECT_EQ(Settings::Get("A.B.C"), "");
    EXPECT_EQ(Settings::Get("Nope"), "");
    EXPECT_TRUE(Settings::GetList("Top").empty());
    // One warning for each failed lookup above: an object read as text, a path that goes on
    // through a string, an unknown key and a string read as a list.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 4u);

    // The root must be an object. A refused text also clears the values loaded before it, which is
    // why Top is gone.
    EXPECT_FALSE(Settings::LoadText("[1]"));
    EXPECT_FALSE(Settings::Has("Top"));
    EXPECT_FALSE(Settings::LoadFile("/nonexistent/settings.json"));
}
