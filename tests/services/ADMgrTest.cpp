/*
 * Drives the ad service against a scripted mediation fake. A test builds placement rows, hands
 * them to Start, makes an ad ready, shows it and then steps frames, during which the fake's answer
 * comes back as reward and close callbacks. Results are read from three sides: the static state of
 * ADMgr, the calls the fake recorded, and the events or rows reported. Cool-downs and time away
 * are moved by advancing the test clock by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DataMgr.h"
#include "framework/Main.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "platform/Attribution.h"
#include "services/ADMgr.h"
#include "services/MediationAdapter.h"
#include "tests/framework/DataTestEnv.h"
#include "tests/support/RowCollector.h"
#include "tests/support/ScriptedAds.h"

using Framework::DataMgr;
using Platform::AdFormatKind;
using Outcome = Platform::AdMediationFake::ShowOutcome;
using TestSupport::OpenAdRow;

class ADMgrTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        DataMgr::Init();
        LoadConfig();
    }
    // State that the service reads while starting, such as owned ad removal, has to be set before
    // this call, because the frames stepped here already run the start-up.
    Platform::AdMediationFake& Start(std::vector<Config::ADConfig> rows) {
        auto& fake = TestSupport::StartScriptedAds(&rows);
        Frames(2);  // the service starts and the adapter subscribes its events
        return fake;
    }
    struct Shown {
        int rewards = 0, closes = 0;
    };
    // The callbacks count into a local that is returned once the frames have run, so the result
    // tells what was delivered within that many frames. A test that needs to look at the state
    // between show and close calls ADMgr::Show itself.
    Shown ShowAndSettle(ADLocation location, AdType type = AdType::Reward, int frames = 6) {
        Shown s;
        ADMgr::Show(type, location, [&s] { ++s.rewards; }, [&s] { ++s.closes; });
        Frames(frames);
        return s;
    }
};

TEST_F(ADMgrTest, AShowWatchedToTheEndGrantsItsRewardOnceThenCloses) {
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    ASSERT_TRUE(ADMgr::CanShow(AdType::Reward, ADLocation::InShopVideo));
    // Taken after the ad is ready, so that load is not counted and a later rise can only come from
    // a new request.
    size_t loadsBefore = fake.CountCalls("Load Rewarded");
    Shown shown;
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, [&] { ++shown.rewards; },
                [&] {
                    // The order is checked inside the callback because the totals read afterwards
                    // would be the same whichever came first.
                    ++shown.closes;
                    EXPECT_EQ(shown.rewards, 1) << "the reward comes before the close";
                });
    // No frame has run since Show, so the placement and the showing flag are set within the call
    // itself.
    EXPECT_EQ(ADMgr::curLocation, ADLocation::InShopVideo);
    EXPECT_TRUE(ADMgr::IsShowingAD);
    Frames(6);
    EXPECT_EQ(shown.rewards, 1);
    EXPECT_EQ(shown.closes, 1);
    EXPECT_EQ(ADMgr::curLocation, ADLocation::None);
    EXPECT_EQ(ADMgr::TodayShowCount(ADLocation::InShopVideo), 1);
    Frames(70);  // the back-off's first second since start-up
    EXPECT_GT(fake.CountCalls("Load Rewarded"), loadsBefore) << "the hidden ad frees its unit for the next load";
    // A reward event arriving after the close belongs to no show.
    fake.RaiseReward(AdFormatKind::Rewarded, MediationAdapter::RewardedAdUnitId());
    EXPECT_EQ(shown.rewards, 1);
}

TEST_F(ADMgrTest, AnEarlyCloseRunsOnlyTheCloseCallback) {
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    // The script has to be queued before the show that is to use it. Without one, a show runs to
    // its reward, as the test above relies on.
    fake.ShowScripts.push_back(Outcome::ClosedEarly);
    auto shown = ShowAndSettle(ADLocation::InShopVideo);
    EXPECT_EQ(shown.rewards, 0);
    EXPECT_EQ(shown.closes, 1);
}

TEST_F(ADMgrTest, ADisplayFailureIsACloseWithoutRewardAndFreesThePlayPeriod) {
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    fake.ShowScripts.push_back(Outcome::DisplayFailed);
    // Read before the show so that the rise of one after SessionStart can be pinned on that call.
    // If the failed ad still held the play period, the new session would not count.
    int signBefore = DataMgr::SignTimes();
    auto shown = ShowAndSettle(ADLocation::InShopVideo);
    EXPECT_EQ(shown.rewards, 0);
    EXPECT_EQ(shown.closes, 1);
    EXPECT_EQ(ADMgr::curLocation, ADLocation::None);
    EXPECT_FALSE(ADMgr::IsShowingAD);
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignTimes(), signBefore + 1) << "the next play period counts sign-in";
}

TEST_F(ADMgrTest, ALaterShowReplacesTheCallbacksOfAnEarlierOne) {
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    // Only one script is queued: the first show stays unanswered with its callbacks pending, and
    // the second falls back to the normal rewarded ending. That single reward must reach the
    // second callback and not the first. Both shows also pass a null close callback, which has to
    // be accepted.
    fake.ShowScripts = {Outcome::NoAnswer};
    int first = 0, second = 0;
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, [&] { ++first; }, nullptr);
    TestSupport::MakeAdReady(fake, AdType::Reward);
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, [&] { ++second; }, nullptr);
    Frames(6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ADMgrTest, TheDayCapHoldsUntilTheDayChanges) {
    auto row = OpenAdRow(ADLocation::SignVideo);
    row.DayMaxCount = 2;
    auto& fake = Start({row});
    for (int i = 0; i < 2; ++i) {
        // Each pass needs its own ready ad, otherwise a show could be refused and the count would
        // not reach the cap of 2.
        TestSupport::MakeAdReady(fake, AdType::Reward);
        ShowAndSettle(ADLocation::SignVideo);
    }
    // With an ad ready, a missing one cannot be the reason for refusing the third show.
    TestSupport::MakeAdReady(fake, AdType::Reward);
    EXPECT_EQ(ADMgr::Check(AdType::Reward, ADLocation::SignVideo), AdRules::Verdict::DayCapReached);
    // The event alone resets the count; the clock is not moved.
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::OnDayChange);
    EXPECT_EQ(ADMgr::TodayShowCount(ADLocation::SignVideo), 0);
    EXPECT_TRUE(ADMgr::CanShow(AdType::Reward, ADLocation::SignVideo));
}

TEST_F(ADMgrTest, PlacementsOfOneGroupShareTheirCoolDown) {
    // The second argument is the group: 7 is shared by the shop and sign placements, 8 stands
    // apart. Showing the shop placement must therefore block the sign one and leave the level
    // reward free.
    auto a = OpenAdRow(ADLocation::InShopVideo, 7), b = OpenAdRow(ADLocation::SignVideo, 7),
         other = OpenAdRow(ADLocation::LevelRewardVideo, 8);
    a.CD = b.CD = other.CD = 60;
    auto& fake = Start({a, b, other});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    ShowAndSettle(ADLocation::InShopVideo, AdType::Reward, 1);
    TestSupport::MakeAdReady(fake, AdType::Reward);
    EXPECT_EQ(ADMgr::Check(AdType::Reward, ADLocation::SignVideo), AdRules::Verdict::CoolingDown);
    EXPECT_TRUE(ADMgr::CanShow(AdType::Reward, ADLocation::LevelRewardVideo)) << "a group never used is free";
    clock->Advance(60);
    // The limit itself still counts as cooling down: after advancing 60 the placement is refused,
    // and one more second frees it.
    EXPECT_EQ(ADMgr::Check(AdType::Reward, ADLocation::SignVideo), AdRules::Verdict::CoolingDown);
    clock->Advance(1);
    EXPECT_TRUE(ADMgr::CanShow(AdType::Reward, ADLocation::SignVideo));
}

TEST_F(ADMgrTest, TheBannerReservesItsStripIsNeverCountedAndAFailingCheckLeavesItShown) {
    auto row = OpenAdRow(ADLocation::Banner, 3);
    auto& fake = Start({row});
    fake.BannerHeight = 50;
    ADMgr::ShowBanner();
    EXPECT_EQ(fake.CountCalls("ShowBanner"), 1u);
    EXPECT_EQ(fake.CountCalls("StartBannerAutoRefresh"), 1u);
    // The reserved strip is not the fake's raw height: 50 comes out as 150 in the layout offset.
    EXPECT_EQ(Framework::UIMgr::sizeOffset().bottom, 150);
    EXPECT_EQ(ADMgr::TodayShowCount(ADLocation::Banner), 0);
    // The baseline is read before the flag is set, so the total of one extra hide spans both the
    // setter and the refused ShowBanner. A second hide from the failing check would break the
    // count.
    size_t hides = fake.CountCalls("HideBanner");
    DataMgr::SetIsRemoveAd(true);  // the check now fails; the banner is hidden by its own path only
    ADMgr::ShowBanner();
    EXPECT_EQ(fake.CountCalls("ShowBanner"), 1u);
    EXPECT_EQ(fake.CountCalls("HideBanner"), hides + 1) << "ad removal hides it once";
}

TEST_F(ADMgrTest, TheBackToAppInterstitialNeedsLongerThanItsProtection) {
    auto row = OpenAdRow(ADLocation::BackAppAD, 2);
    row.BackAppProtectCD = 10;
    auto& fake = Start({row});
    fake.PauseAroundFullScreen = false;
    TestSupport::MakeAdReady(fake, AdType::Interstitial);
    Game::Main::OnAppPauseEvent.Invoke(true);
    // Exactly the protection time is not enough, as the comparison is strict: 10 away shows
    // nothing, 10.5 shows the interstitial. The decision falls on the resume event itself, since
    // the call is counted without stepping a frame.
    clock->Advance(10);
    Game::Main::OnAppPauseEvent.Invoke(false);
    EXPECT_EQ(fake.CountCalls("Show Interstitial"), 0u);
    Game::Main::OnAppPauseEvent.Invoke(true);
    clock->Advance(10.5);
    Game::Main::OnAppPauseEvent.Invoke(false);
    EXPECT_EQ(fake.CountCalls("Show Interstitial"), 1u);
    EXPECT_EQ(ADMgr::curLocation, ADLocation::BackAppAD);
}

TEST_F(ADMgrTest, RevenueFromAWorkerThreadIsReportedOnTheMainThreadInOrder) {
    auto recorder = Platform::InstallRecordingEventServices();
    TestSupport::RowCollector collector;
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    fake.RevenuePerShow = 0.02;
    fake.RevenueFromWorkerThread = true;
    TestSupport::MakeAdReady(fake, AdType::Reward);
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, nullptr, nullptr);
    Frames(1);
    EXPECT_TRUE(recorder->Of("attribution").empty()) << "posted, not run on the worker";
    Frames(6);
    // The iterators found below point into this local copy, so comparing them compares the
    // positions of the two calls: the analytics impression must come before the revenue. The
    // asserts in between keep an end iterator from being dereferenced.
    auto calls = recorder->Calls();
    auto impression = std::find_if(calls.begin(), calls.end(), [](auto& c) {
        return c.service == "analytics" && c.args.dump().find("ad_impression") != std::string::npos;
    });
    auto revenue = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.operation == "TrackAdRevenue"; });
    ASSERT_NE(impression, calls.end());
    ASSERT_NE(revenue, calls.end());
    EXPECT_LT(impression, revenue);
    EXPECT_DOUBLE_EQ(revenue->args["revenue"].get<double>(), 0.02);
    ASSERT_TRUE(collector.WaitForRows("RewardAD", 1));
    EXPECT_EQ(collector.Rows("RewardAD")[0]["ingame_position"], "InShopVideo");

    // Revenue that arrives after the close still belongs to its show.
    fake.PayRevenue(AdFormatKind::Rewarded, MediationAdapter::RewardedAdUnitId(), 0.01, true);
    // The placement is kept for revenue beyond the close, although curLocation has gone back to
    // None by then.
    ASSERT_TRUE(collector.WaitForRows("RewardAD", 2));
    EXPECT_EQ(collector.Rows("RewardAD")[1]["ingame_position"], "InShopVideo");
}

TEST_F(ADMgrTest, NegativeRevenueCountsZero) {
    auto recorder = Platform::InstallRecordingEventServices();
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    Engine::LogCapture log;
    // A payment of -3 is still reported, exactly once, but with the amount raised to 0 and a
    // warning logged.
    fake.PayRevenue(AdFormatKind::Interstitial, MediationAdapter::InterstitialAdUnitId(), -3, false);
    Frames(2);
    auto revenue = recorder->Of("attribution");
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_DOUBLE_EQ(revenue[0].args["revenue"].get<double>(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "negative"));
}

TEST_F(ADMgrTest, WithAdRemovalOwnedAtStartTheServiceIsNeverStarted) {
    DataMgr::SetIsRemoveAd(true);
    auto& fake = Start({OpenAdRow(ADLocation::InShopVideo)});
    // The streamed front() is evaluated only when the check fails, that is, when there is a first
    // call to print.
    EXPECT_TRUE(fake.Calls.empty()) << fake.Calls.front();
    EXPECT_FALSE(ADMgr::CanShow(AdType::Reward, ADLocation::InShopVideo, true));
    // The refused show must leave no trace: no current placement and no call to the fake.
    ADMgr::Show(AdType::Reward, ADLocation::InShopVideo, nullptr, nullptr);
    EXPECT_EQ(ADMgr::curLocation, ADLocation::None);
    EXPECT_TRUE(fake.Calls.empty());
}

TEST_F(ADMgrTest, ATwiceListedPlacementKeepsItsFirstRow) {
    auto first = OpenAdRow(ADLocation::InShopVideo), second = OpenAdRow(ADLocation::InShopVideo);
    // Closing the second row makes the two distinguishable: if the later row won, CanShow would be
    // false.
    second.IsOpen = false;
    // Capturing has to begin before Start, because the duplicate is reported while the table is
    // taken in.
    Engine::LogCapture log;
    auto& fake = Start({first, second});
    TestSupport::MakeAdReady(fake, AdType::Reward);
    EXPECT_TRUE(ADMgr::CanShow(AdType::Reward, ADLocation::InShopVideo));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "twice"));
}

TEST_F(ADMgrTest, AnEmptyTableAllowsNoPlacement) {
    Engine::LogCapture log;
    auto& fake = Start({});
    // An ad is ready, so the refusal comes from the missing row alone.
    TestSupport::MakeAdReady(fake, AdType::Reward);
    EXPECT_EQ(ADMgr::Check(AdType::Reward, ADLocation::InShopVideo), AdRules::Verdict::NoRow);
}
