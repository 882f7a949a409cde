#include <gtest/gtest.h>

#include "platform/AdMediationStandIn.h"
#include "support/Harness.h"

using Platform::AdFormatKind;

namespace {

struct Seen {
    std::vector<std::string> events;
};

}  // namespace

// A person at the desktop closes the stand-in's ad: before its countdown ends nothing is earned,
// after it the reward comes once, then the ad is hidden.
TEST(AdMediationStandInTest, ClosingBeforeTheCountdownEarnsNothingAfterItEarnsOnce) {
    Harness harness;
    ASSERT_TRUE(harness.Boot());
    auto service = std::make_unique<Platform::AdMediationStandIn>();
    // Taken before the move below, which empties the unique_ptr and hands ownership to
    // AdMediation.
    auto* ads = service.get();
    Platform::AdMediation::Install(std::move(service));
    Seen seen;
    Platform::AdMediationEvents e;
    e.Loaded = [&](AdFormatKind, const std::string&, const Platform::AdInfo&) { seen.events.push_back("loaded"); };
    e.RewardReceived = [&](AdFormatKind, const std::string&, const Platform::AdInfo&) { seen.events.push_back("reward"); };
    e.Hidden = [&](AdFormatKind, const std::string&, const Platform::AdInfo&) { seen.events.push_back("hidden"); };
    e.RevenuePaid = [&](AdFormatKind, const std::string&, const Platform::AdInfo& info) {
        // A payment of zero is recorded under another name, so it would fail the comparison below.
        seen.events.push_back(info.Revenue > 0 ? "revenue" : "no revenue");
    };
    ads->SetEvents(e);
    ads->InitializeSdk();
    harness.Step(2);
    ASSERT_TRUE(ads->Initialized());

    const std::string close = std::string(Platform::AdMediationStandIn::kAdPanel) + "/Panel/Buttons/Close";
    for (bool waitOut : {false, true}) {
        seen.events.clear();
        ads->Load(AdFormatKind::Rewarded, "unit");
        ASSERT_TRUE(harness.RunUntil([&] { return ads->IsReady(AdFormatKind::Rewarded, "unit"); }, 5));
        ads->Show(AdFormatKind::Rewarded, "unit");
        harness.Step(2);
        ASSERT_TRUE(harness.Exists(close));
        // One second falls inside the countdown and 5.1 seconds just after it.
        harness.RunFor(waitOut ? 5.1 : 1.0);
        ASSERT_TRUE(harness.Tap(close)) << harness.Tap(close).hit;
        harness.Step(3);
        EXPECT_FALSE(harness.Exists(close));
        // Revenue is paid in both rounds, whenever the ad is closed; the reward, if earned, has to
        // come before the ad is hidden.
        std::vector<std::string> expected = {"loaded", "revenue"};
        if (waitOut) expected.push_back("reward");
        expected.push_back("hidden");
        EXPECT_EQ(seen.events, expected) << (waitOut ? "waited out" : "closed early");
    }
}
