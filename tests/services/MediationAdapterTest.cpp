/*
 * Steps a MediationAdapter through start-up, loading and back-off on a manual clock and reads the
 * outcome from the call strings the scripted ad service records. Each test builds its own adapter,
 * calls Init, then alternates clock jumps with frames, since a due load shows up only once a frame
 * has run. The scripted service goes in during SetUp, before an adapter exists, so Init already
 * talks to it.
 */
#include <gtest/gtest.h>

#include "framework/DataMgr.h"
#include "platform/AdMediationFake.h"
#include "platform/AdMediationStandIn.h"
#include "services/MediationAdapter.h"
#include "tests/framework/DataTestEnv.h"
#include "tests/support/ScriptedAds.h"

using Platform::AdFormatKind;

class MediationAdapterTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        fake = &TestSupport::InstallScriptedAds();
    }
    std::vector<std::string> Without(const char* prefix) const {
        std::vector<std::string> out;
        for (auto& c : fake->Calls)
            if (c.rfind(prefix, 0) != 0) out.push_back(c);
        return out;
    }
    Platform::AdMediationFake* fake = nullptr;
};

TEST_F(MediationAdapterTest, StartsTheServiceThenLoadsRewardedInterstitialAndTheBannerInTurn) {
    MediationAdapter adapter;
    adapter.Init();
    EXPECT_EQ(fake->Calls, (std::vector<std::string>{"SetHasUserConsent true", "SetIsAgeRestrictedUser false",
                                                       "SetVerboseLogging true", "SetSdkKey", "InitializeSdk"}));
    Frames(1);  // started; the rewarded unit's first load waits for the back-off's first second
    EXPECT_EQ(fake->CountCalls("Load Rewarded"), 0u);
    clock->Advance(1);
    Frames(1);
    EXPECT_EQ(fake->CountCalls("Load Rewarded"), 1u);
    EXPECT_EQ(fake->CountCalls("Load Interstitial"), 0u);
    // The clock now stands just past five seconds, and the next jump takes it past ten; one unit
    // joins at each step.
    clock->Advance(4.1);
    Frames(1);
    EXPECT_EQ(fake->CountCalls("Load Interstitial"), 1u);
    EXPECT_EQ(fake->CountCalls("CreateBanner"), 0u);
    clock->Advance(5.1);
    Frames(1);
    EXPECT_EQ(fake->CountCalls("CreateBanner 0000000000000003 Bottom"), 1u);
    const auto* banner = fake->Banner(MediationAdapter::BannerAdUnitId());
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->background[3], 0.f) << "transparent";
    EXPECT_TRUE(adapter.IsReady(AdType::Reward));
    EXPECT_FALSE(adapter.IsReady(AdType::Banner));
    adapter.LoadAd(AdType::Banner);
    EXPECT_EQ(fake->CountCalls("Load Banner"), 0u) << "the banner has no load";
}

TEST_F(MediationAdapterTest, AFailedLoadIsAskedAgainOnItsBackOff) {
    MediationAdapter adapter;
    int failures = 0;
    adapter.OnAdFailedLoaded = [&](AdType, std::string, std::string) { ++failures; };
    adapter.Init();
    fake->DefaultLoad.fail = true;
    Frames(1);
    std::vector<double> loads;
    size_t seen = 0;
    for (int i = 0; i < 60 * 40; ++i) {  // 40 s
        Frames(1);
        // A rise in the count marks a new start. A frame is a sixtieth of a second, so a recorded
        // time is late by about 0.017 s at most, well inside the 0.06 tolerance below.
        if (fake->CountCalls("Load Rewarded") > seen) {
            seen = fake->CountCalls("Load Rewarded");
            loads.push_back(clock->MonotonicSeconds());
        }
    }
    // Starts fall at about 1, 3, 7, 15 and 31 s, so five fit into the 40 s. The assert also guards
    // the indexing below.
    ASSERT_GE(loads.size(), 5u);
    // After k starts the next waits 2^k s from the last start: 2, 4, 8, 16.
    for (size_t i = 1; i < 5; ++i) EXPECT_NEAR(loads[i] - loads[i - 1], double(1 << i), 0.06) << i;
    // The callback ignores its ad type, so failures of other units count too and only a lower
    // bound holds.
    EXPECT_GE(failures, 4);
    EXPECT_EQ(adapter.Unit(AdType::Reward)->Status, MediationAdapter::AdStatus::NotFill);
}

TEST_F(MediationAdapterTest, ALoadedEventResetsTheUnit) {
    MediationAdapter adapter;
    adapter.Init();
    Frames(1);
    clock->Advance(1);
    Frames(3);
    const auto* unit = adapter.Unit(AdType::Reward);
    EXPECT_EQ(unit->Status, MediationAdapter::AdStatus::Filled);
    EXPECT_EQ(unit->RetryCount, 0);
    EXPECT_EQ(unit->LoadTimeStamp, 0.f);
}
