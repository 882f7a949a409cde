/*
 * Sends game events through ReportMgr and compares what reaches the recorded analytics, social and
 * attribution services. SetUp puts in the recorder, a device with region US and a fresh DataMgr;
 * each test then calls Configure, which starts the configuration and clears the recorder, so only
 * the test's own calls are seen. ReportMgr keeps its running totals between calls, so a test's
 * later expectations depend on the amounts it reported earlier. Moving the clock ages the
 * installation, which opens or closes the milestone windows.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "platform/Attribution.h"
#include "platform/NativeDevice.h"
#include "platform/ProductAnalytics.h"
#include "services/ReportMgr.h"
#include "tests/framework/DataTestEnv.h"

using Framework::DataMgr;
using Platform::SdkCall;

namespace {

// The event reporter on the three recording services, a fresh installation and a manual clock.
class ReportMgrTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        sdk = Platform::InstallRecordingEventServices();
        device = std::make_shared<Platform::FakeNativeDevice>();
        device->region = "US";
        Platform::NativeDevice::Install(device);
        DataMgr::Init();
    }
    // The configuration with these remote values activated at an earlier launch.
    void Configure(std::map<std::string, std::string> remote = {}) {
        // The remote values must be in the fake before ConfigMgr starts, as they stand for values
        // already active at launch.
        auto fake = std::make_unique<Platform::RemoteConfigFake>();
        fake->Activated = std::move(remote);
        Platform::RemoteConfig::Install(std::move(fake));
        auto init = Framework::ConfigMgr::Init();
        RunUntilDone(init);
        // Lets work still queued on the main thread finish, so that its calls fall before the
        // Clear. The limit of 20 frames keeps a task that queues itself again from hanging the
        // test.
        for (int i = 0; i < 20 && Engine::MainThread::PendingCount() > 0; ++i) Frames(1);
        sdk->Clear();
    }
    void Age(double hours) { clock->Advance(hours * 3600); }

    // "service:name" of each call (the token for attribution events), in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (auto& c : sdk->Calls()) {
            // Attribution events are told apart by token and a social purchase by amount; the
            // remaining calls are listed by their name argument.
            if (c.operation == "TrackEvent")
                out.push_back("attribution:" + c.args["token"].get<std::string>());
            else if (c.operation == "LogPurchase")
                out.push_back("social:purchase " + Engine::JsonUtil::FormatDouble(c.args["amount"]));
            else
                out.push_back(c.service + ":" + c.args["name"].get<std::string>());
        }
        return out;
    }
    std::vector<std::string> AnalyticsNames() const {
        std::vector<std::string> out;
        for (auto& c : sdk->Of("analytics")) out.push_back(c.args["name"]);
        return out;
    }

    std::shared_ptr<Platform::SdkCallRecorder> sdk;
    std::shared_ptr<Platform::FakeNativeDevice> device;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(ReportMgrTest, AMilestoneGoesToAllThreeServicesWithItsToken) {
    Configure();
    // 350 passes only the 300 of the 24-hour map, as the 72-hour map starts higher. The spending
    // event itself goes out before the milestone.
    ReportMgr::SpendItem(EItemType::Coin, 350);
    EXPECT_EQ(Sent(), (Names{"analytics:spend_virtual_currency", "social:E_24h_coinconsume300",
                             "analytics:E_24h_coinconsume300", "attribution:27r8wg"}));
    auto spend = sdk->Of("analytics")[0].args["parameters"];
    EXPECT_EQ(spend["value"], 350);
    EXPECT_EQ(spend["virtual_currency_name"], "Coin");

    sdk->Clear();
    Age(30);
    // The stored 350 grows to 650, so 500 and 600 are passed; 400 belongs to the 24-hour map,
    // whose window has closed.
    ReportMgr::SpendItem(EItemType::Coin, 300);
    EXPECT_EQ(AnalyticsNames(), (Names{"spend_virtual_currency", "E_72h_coinconsume500", "E_72h_coinconsume600"}))
        << "after 30 hours only the 72-hour map";
    EXPECT_EQ(ReportMgr::CoinConsumeCount(), 650);
}

TEST_F(ReportMgrTest, CountersMoveAtAnyAgeButMilestonesOnlyInsideTheirWindows) {
    Configure();
    // 73 hours is past the 24-hour and 72-hour windows but inside the seven days. The single level
    // won below still sends nothing, because the lowest repeating threshold is 3.
    Age(73);
    ReportMgr::LogRewardADTimes();
    ReportMgr::RewardAdCount();
    ReportMgr::SpendItem(EItemType::Finger, 5);
    ReportMgr::LevelPass();
    EXPECT_EQ(ReportMgr::RewardADTimes(), 0) << "stops growing after 72 hours";
    EXPECT_EQ(ReportMgr::RewardVideoCount(), 1);
    EXPECT_EQ(ReportMgr::LevelPassCount(), 1);
    EXPECT_EQ(AnalyticsNames(), Names{"spend_virtual_currency"});
}

TEST_F(ReportMgrTest, LevelsWonRepeatWithinSevenDays) {
    Configure();
    // The sixth win meets two maps at once, the 6 of the 72-hour map and the second multiple of 3
    // in the seven-day map, and the 72-hour event goes first.
    for (int i = 0; i < 6; ++i) ReportMgr::LevelPass();
    EXPECT_EQ(AnalyticsNames(),
              (Names{"levelpass3", "E_72h_levelpass4", "levelpass5", "E_72h_levelpass6", "levelpass3"}));
}

TEST_F(ReportMgrTest, ForwardedEvents) {
    Configure();
    ReportMgr::LevelEnd(12, false);
    ReportMgr::SpendItem(EItemType::RemoveAD, 1);
    ReportMgr::EarnItem(EItemType::BrainPower, 3);
    // One absent text is enough to hold the event back, even though the other is given.
    ReportMgr::PurchaseItemFailed(std::string("coins_1"), std::nullopt);
    ReportMgr::PurchaseSDKInitFailed(std::nullopt);
    EXPECT_EQ(AnalyticsNames(), Names{"level_end"}) << "no level up, nothing for ad removal, brain power or null texts";
    EXPECT_EQ(sdk->Of("analytics")[0].args["parameters"]["success"], "False");

    sdk->Clear();
    ReportMgr::EarnItem(EItemType::RemoveAD, 1);
    ReportMgr::LevelEnd(12, true);
    ReportMgr::Purchase("EUR", std::string("GPA.1"), 0.89);
    // A lost level sent only level_end, while a won one adds level_up. The purchase goes to
    // analytics and attribution but not to the social service.
    EXPECT_EQ(Sent(), (Names{"analytics:remove_ad", "analytics:level_end", "analytics:level_up", "analytics:purchase",
                             "attribution:emfui4"}));
    auto purchase = sdk->Of("analytics")[3].args["parameters"];
    EXPECT_EQ(purchase["value"], "0.89") << "the decimal as text";
    auto track = sdk->Of("attribution")[0].args;
    // Attribution gets the price as a number, unlike the text sent to analytics.
    EXPECT_EQ(track["revenue"], 0.89);
    EXPECT_EQ(track["currency"], "EUR");
    EXPECT_EQ(track["transactionId"], "GPA.1");
}

TEST_F(ReportMgrTest, AdRevenueMilestonesTheSocialPurchaseAndTheTotalEvent) {
    Configure();
    // 1.2 holds two intervals of 0.5, yet one call reports one and keeps the other 0.7 in the
    // stored remainder.
    ReportMgr::AdLTV(1.2f);
    auto purchases = sdk->Of("social");
    std::vector<std::string> bought;
    for (auto& c : purchases)
        if (c.operation == "LogPurchase") bought.push_back(Engine::JsonUtil::FormatDouble(c.args["amount"]));
    EXPECT_EQ(bought, Names{"0.5"}) << "one interval per call";
    EXPECT_NEAR(ReportMgr::FbadPurchase(), 0.7f, 1e-6);
    auto names = AnalyticsNames();
    // 1.2 passes twelve multiples of 0.1, but a repeating revenue threshold reports once per call.
    EXPECT_EQ(std::count(names.begin(), names.end(), "adltv01"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "E_24h_AdLTV10"), 1);

    sdk->Clear();
    AdData small{AdType::Interstitial, "net-a", "unit-2", "cr", "INTER", "", 0.004};
    // 0.004 alone is kept back. The second impression brings the sum to 0.011, which is sent
    // whole, and the total then starts again from exactly 0. The 1.2 given to AdLTV is not part of
    // it.
    ReportMgr::AdImpression("mediation", small);
    auto first = AnalyticsNames();
    EXPECT_EQ(std::count(first.begin(), first.end(), "Total_Ads_Revenue_001"), 0);
    small.Revenue = 0.007;
    ReportMgr::AdImpression("mediation", small);
    // An empty service name marks the event as not found, which the assert below relies on.
    Platform::SdkCall total;
    for (auto& c : sdk->Of("analytics"))
        if (c.args["name"] == "Total_Ads_Revenue_001") total = c;
    ASSERT_FALSE(total.service.empty());
    EXPECT_NEAR(total.args["parameters"]["value"].get<double>(), 0.011, 1e-6);
    EXPECT_EQ(ReportMgr::TotalAdsRevenue(), 0.f);
    // Held in a variable because the iterator found below points into it. The search stops at the
    // first impression, so the value expected is 0.004.
    auto impression = sdk->Of("analytics");
    auto it = std::find_if(impression.begin(), impression.end(),
                           [](auto& c) { return c.args["name"] == "ad_impression"; });
    ASSERT_NE(it, impression.end());
    EXPECT_EQ(it->args["parameters"]["ad_unit_name"], "unit-2");
    EXPECT_NEAR(it->args["parameters"]["value"].get<double>(), 0.004, 1e-9);
}

TEST_F(ReportMgrTest, TheDailyRankOfARegionWithoutItsOwnListUsesTheUsListAndRestartsEachInstallDay) {
    Configure();
    device->region = "FR";
    // One hour after installation is day 1, since ages are rounded up to whole days.
    Age(1);
    ReportMgr::AdLTV_OneDay(0.15f);
    EXPECT_EQ(Sent(), (Names{"analytics:AdLTV_OneDay_Top50Percent", "social:AdLTV_OneDay_Top50Percent",
                             "attribution:h4cm4b"}));
    sdk->Clear();
    // The day's total becomes 0.16, which reaches no further place, and a place already reported
    // that day is not sent again.
    ReportMgr::AdLTV_OneDay(0.01f);
    EXPECT_TRUE(sdk->Calls().empty());
    // At 25 hours day 2 has begun. Without the restart the total would go from 0.16 to 0.31 and
    // could not pass the first place again.
    Age(24);
    ReportMgr::AdLTV_OneDay(0.15f);
    EXPECT_EQ(AnalyticsNames(), Names{"AdLTV_OneDay_Top50Percent"}) << "day 2 counts from 0";
}

TEST_F(ReportMgrTest, RefreshConfigKeepsDefaultsUntilARemoteTextReplacesThem) {
    Configure({{"US", "0.1,abc,,0.2"}, {"GB", ""}, {"AdImpressionConfig", "0.5,0.5,0.5,0.02"}});
    auto& dic = ReportMgr::adLTV_OneDay_Dic();
    // The unreadable and empty items are dropped, so the remote list replaces the whole default
    // with just two places.
    EXPECT_EQ(dic.at("US"), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(dic.at("GB"), (std::vector<float>{0.06f, 0.07f, 0.13f, 0.18f, 0.35f})) << "an empty text keeps the default";
    EXPECT_EQ(dic.at("AU"), (std::vector<float>{0.06f, 0.07f, 0.13f, 0.18f, 0.35f}));
    EXPECT_EQ(ReportMgr::AdImpressionConfigs(), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.02f}));
}

// Adds a text parameter to the reporter fixture, so each interval value runs as its own test with
// a fresh SetUp.
class IntervalTest : public ReportMgrTest, public testing::WithParamInterface<const char*> {};

TEST_P(IntervalTest, AnIntervalThatIsNotAPositiveNumberSendsNoSocialPurchaseAndIsLoggedOnce) {
    Configure({{"FBADPurchaseReportInterval", GetParam()}});
    // Capturing starts after Configure, so the warning counted is one given while revenue is
    // reported.
    Engine::LogCapture log;
    // Three times 0.4 makes 1.2, enough to pass the usual interval of 0.5. Falling back to that
    // default would therefore send a purchase and fail the test.
    for (int i = 0; i < 3; ++i) ReportMgr::AdLTV(0.4f);
    for (auto& c : sdk->Of("social")) EXPECT_NE(c.operation, "LogPurchase");
    size_t warnings = 0;
    for (auto& e : log.Entries())
        if (e.text.find("FBADPurchaseReportInterval") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
}

// Covers zero, a negative number, text that is no number and nan. As nan compares false with every
// number, a test for zero or less alone would let it through.
INSTANTIATE_TEST_SUITE_P(Values, IntervalTest, testing::Values("0", "-0.5", "abc", "nan"));
