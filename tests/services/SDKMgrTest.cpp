/*
 * Boots the whole game on fake services and checks how SDKMgr starts them and how their answers
 * come back: push messages, attribution records, social logins and game services sign-ins. A test
 * that needs a different answer during start-up sets it on the fakes before Boot; the others
 * change the fakes afterwards. Calls to several services land in one shared recorder, which is
 * what makes their order comparable. Push and attribution answers need further frames before their
 * effect shows, while the login callbacks have already run when the login call returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PrefStore.h"
#include "board/ThemedPuzzleScene.h"
#include "features/HomeScene.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/PlatformUtil.h"
#include "framework/SceneMgr.h"
#include "platform/Settings.h"
#include "services/AttributionHost.h"
#include "services/FBMgr.h"
#include "services/GoogleMgr.h"
#include "services/SDKMgr.h"
#include "support/GameHarness.h"
#include "support/RowCollector.h"

using Platform::SocialLoginResult;

namespace {

class SDKMgrTest : public ::testing::Test {
protected:
    // Called by each test rather than from SetUp, so that the fakes can be changed first. A failed
    // assert in here leaves only this function; the test body goes on.
    void Boot() {
        collector = std::make_unique<TestSupport::RowCollector>();
        ASSERT_TRUE(harness.BootGame());
        // Waits until a scene is current and no change is under way, so tests start from a settled
        // game.
        ASSERT_TRUE(harness.RunUntil(
            [] { return Framework::SceneMgr::curScene() && !Framework::SceneMgr::IsSceneChanging(); }, 20));
    }
    // The position of the first call of an operation in the shared recorder, -1 when absent.
    int IndexOf(const std::string& operation, const std::string& name = {}) {
        auto calls = harness.Fakes().sdk->Calls();
        // The name is looked up only once the operation matches and a name was asked for, so the
        // arguments of other calls are not read.
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].operation == operation && (name.empty() || calls[i].args.value("name", "") == name))
                return int(i);
        return -1;
    }

    // Declared before the collector, so the collector is destroyed first, while the harness still
    // exists.
    GameHarness harness;
    std::unique_ptr<TestSupport::RowCollector> collector;
};

}  // namespace

TEST_F(SDKMgrTest, StartUpSwitchesTheServicesOnOnceInOrder) {
    Boot();
    auto& f = harness.Fakes();
    int collection = IndexOf("SetCollection"), check = IndexOf("CheckDependencies"),
        activate = IndexOf("LogAppEvent", "fb_mobile_activate_app"), attribution = IndexOf("Start");
    // An absent call has index -1. With this one at 0 or above, each strict comparison below also
    // proves that the later call took place.
    ASSERT_GE(collection, 0);
    EXPECT_LT(collection, check);
    EXPECT_LT(check, activate);
    EXPECT_LT(activate, attribution);
    EXPECT_EQ(f.push->StartCount(), 1);
    EXPECT_EQ(f.social->Count("Init"), 1u);
    auto start = f.sdk->Of("attribution")[0].args;
    EXPECT_EQ(start["appToken"], Platform::Settings::Get("Attribution.AppToken"));
    EXPECT_EQ(start["environment"], "sandbox") << "a debug build";
    EXPECT_EQ(start["verboseLog"], true);
    // The dependency check answered Available: both user ids are the player's.
    const std::string id = Framework::PlatformUtil::UserID();
    EXPECT_EQ(f.crash->UserId(), id);
    auto userIds = f.sdk->Of("analytics-control");
    EXPECT_TRUE(std::any_of(userIds.begin(), userIds.end(), [&](auto& c) { return c.operation == "SetUserId" && c.args["id"] == id; }));

    // Anything the second Init switched on again would add a call to the recorder, so an equal
    // count shows it did nothing there.
    const size_t calls = f.sdk->Calls().size();
    SDKMgr::Init();
    EXPECT_EQ(f.sdk->Calls().size(), calls) << "a second call returns at once";
    EXPECT_EQ(f.push->StartCount(), 1);
}

TEST_F(SDKMgrTest, AFailedDependencyCheckLeavesTheUserIdsUnset) {
    // Set before Boot, because the dependency check runs during start-up.
    harness.Fakes().analytics->dependencyStatus = Platform::DependencyStatus::UnavailableMissing;
    Boot();
    EXPECT_EQ(harness.Fakes().crash->UserId(), "");
    EXPECT_EQ(IndexOf("SetUserId"), -1);
    EXPECT_TRUE(harness.Logs().Contains(Engine::LogType::Error, "UnavailableMissing"));
}

TEST_F(SDKMgrTest, CollectionFollowsTheBuildTheDeviceAndTheSwitch) {
    Boot();
    // On an ordinary device a release always collects, and a debug build collects only with the
    // report switch on.
    struct Case {
        bool debug;
        bool forceRelease;
        bool forceReport;
        bool collects;
    } cases[] = {
        {false, false, false, true},
        {false, false, true, true},
        {true, false, false, false},
        {true, false, true, true},
        {true, true, false, false},  // the force-release switch does not count
    };
    for (auto& c : cases) {
        Framework::CommonUtil::OverrideDebugBuild(c.debug);
        Framework::CommonUtil::SetForceToRelease(c.forceRelease);
        // The switch is handed out by reference, and the answer is worked out anew at each call,
        // so no second start is needed between cases.
        SDKMgr::ForceReportAnalytics() = c.forceReport;
        EXPECT_EQ(SDKMgr::AnalyticsCollectionOn(), c.collects) << c.debug << c.forceRelease << c.forceReport;
    }
    // The override is static and would outlive this test, so it is taken off for the tests that
    // follow.
    Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
}

TEST_F(SDKMgrTest, OnATestDeviceCollectionFollowsTheSwitchInARelease) {
    // The first listed test device lends its advertising id, which must be in place before Boot.
    harness.Fakes().device->advertisingId = Platform::Settings::GetList("TestDevices").front();
    Boot();
    Framework::CommonUtil::OverrideDebugBuild(false);
    // The same release build collects on an ordinary device even with the switch off; here the
    // test device makes the difference.
    SDKMgr::ForceReportAnalytics() = false;
    EXPECT_FALSE(SDKMgr::AnalyticsCollectionOn());
    SDKMgr::ForceReportAnalytics() = true;
    EXPECT_TRUE(SDKMgr::AnalyticsCollectionOn());
    Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
}

TEST_F(SDKMgrTest, PushTokenSubscribesAndARefreshMessageSetsTheSwitchTheNextFetchHonours) {
    Boot();
    Framework::CommonUtil::OverrideDebugBuild(false);
    auto& push = *harness.Fakes().push;
    push.DeliverToken("tok-1");
    // The token and the messages take effect on later frames, so each delivery is followed by two
    // steps.
    harness.Step(2);
    EXPECT_EQ(SDKMgr::msgToken, "tok-1");
    EXPECT_EQ(push.Subscriptions(), std::vector<std::string>{"ForceRefreshRemoteConfig"});

    // Only the text true sets the switch, in upper or lower case; a JSON boolean or a message that
    // is not an object is ignored. The case that sets it must stay last, because the switch
    // remains on and a later case expecting false would fail.
    struct Case {
        Engine::Json data;
        bool sets;
    } cases[] = {
        {{{"Refresh", "yes"}}, false},
        {{{"Other", "true"}}, false},
        {{{"Refresh", true}}, false},  // not text
        {Engine::Json::array({1}), false},
        {{{"Refresh", "TRUE"}}, true},
    };
    for (auto& c : cases) {
        push.DeliverMessage(c.data);
        harness.Step(2);
        EXPECT_EQ(SDKMgr::ForceRefreshConfig(), c.sets) << c.data.dump();
    }
    EXPECT_EQ(Engine::Prefs::Get().GetInt(SDKMgr::ForceRefreshConfigKey, 0), 1) << "stored for the next launch";

    // The next launch's fetch: no minimum interval, once.
    Framework::ConfigMgr::FetchAndActivate();
    harness.Step(5);
    auto& fetches = harness.Fakes().remoteConfig->SettingsAtFetch;
    ASSERT_FALSE(fetches.empty());
    // Earlier fetches are in the list too, so only the latest is checked.
    EXPECT_EQ(fetches.back().MinimumFetchIntervalInMilliseconds, 0);
    // The fetch uses the switch up, so one message forces one fetch and later ones keep their
    // normal interval.
    EXPECT_FALSE(SDKMgr::ForceRefreshConfig());
    Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
}

TEST_F(SDKMgrTest, AnAttributionFromAWorkerThreadPostsOneUserPoolRow) {
    Boot();
    Platform::AttributionRecord record;
    record.network = "Ads";
    // The id is the part in brackets and the name is what stands before it, with its trailing
    // space kept: Spring (77) gives 77 and "Spring ".
    record.campaign = "Spring (77)";
    record.creative = "Banner (9)";
    record.adgroup = std::nullopt;  // null fields are fine
    // The configured prefix is cut off the label, leaving g42 as the gamer id.
    record.clickLabel = Platform::Settings::Get("Attribution.ClickLabelPrefix") + "g42";
    harness.Fakes().attribution->DeliverAttribution(record);
    // Read before another frame runs: the worker has only handed the record over, and the main
    // thread stores it later.
    EXPECT_FALSE(SDKMgr::attributionInfo) << "nothing is touched off the main thread";
    ASSERT_TRUE(collector->WaitForRows("UserPool", 1));
    // The wait above ends at the first row. Settling gives a second row time to arrive, so the
    // exact count after it means something.
    ASSERT_TRUE(collector->Settle());
    ASSERT_EQ(collector->Rows("UserPool").size(), 1u);
    auto row = collector->Rows("UserPool")[0];
    EXPECT_EQ(row["campaign_id"], "77");
    EXPECT_EQ(row["campaign_name"], "Spring ");
    EXPECT_EQ(row["creative_Id"], "9");
    EXPECT_TRUE(row["adgroup_id"].is_null());
    EXPECT_EQ(row["gamer_id"], "g42");
    ASSERT_TRUE(SDKMgr::attributionInfo);
    EXPECT_EQ(SDKMgr::attributionInfo->network, "Ads");
}

TEST_F(SDKMgrTest, TheAttributionHostOutlivesTheScenesAndTellsTheServiceOfPauses) {
    Boot();
    ASSERT_TRUE(harness.RunUntilScene<ThemedPuzzleScene>()) << "a new player starts in level 1";
    auto* object = Engine::Scene::Find(AttributionHost::kObjectName);
    ASSERT_TRUE(object);
    // Held as a Ref so that it can be tested again after the scene change; a raw pointer could not
    // tell whether the object was destroyed.
    Engine::Ref<AttributionHost> host(object->GetComponent<AttributionHost>());
    ASSERT_TRUE(host);

    HomeScene::GameToHome();
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    ASSERT_TRUE(host) << "kept across the scene change";
    EXPECT_EQ(&AttributionHost::Instance(), host.Get()) << "one host";

    auto& sdk = *harness.Fakes().sdk;
    // Drops the start-up calls, so the list must hold exactly one pause and one resume.
    sdk.Clear();
    Engine::FrameLoop::SetPaused(true);
    Engine::FrameLoop::SetPaused(false);
    std::vector<std::string> seen;
    for (auto& c : sdk.Of("attribution")) seen.push_back(c.operation);
    EXPECT_EQ(seen, (std::vector<std::string>{"Pause", "Resume"}));
}

// ---- the social login and profile

TEST_F(SDKMgrTest, SocialLoginHandsOverTheIdAndFetchesThePictureWithTheTokenApart) {
    Boot();
    auto& social = *harness.Fakes().social;
    // Queued before the login, because a successful login asks for the profile at once.
    social.graphAnswers.push_back(Platform::SocialGraphAnswer{
        std::nullopt, Engine::Json::parse(R"({"id":"fb-user-1","picture":{"data":{"url":"https://pic/1.png"}}})")});
    // Starts as a marker text, so a callback that never ran differs from one that ran with
    // nothing.
    std::optional<std::string> got = "unset";
    FBMgr::SocialLogin([&](std::optional<std::string> id) { got = id; });
    EXPECT_EQ(got, "fb-user-1");
    auto calls = social.Calls();
    auto login = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.operation == "LogIn"; });
    ASSERT_NE(login, calls.end());
    EXPECT_EQ(login->args, (std::vector<std::string>{"public_profile", "email"}));
    auto graph = std::find_if(calls.begin(), calls.end(), [](auto& c) { return c.operation == "Graph"; });
    ASSERT_NE(graph, calls.end());
    // The first argument is the path and the second the token. The login asks for the email
    // permission, yet the profile request leaves out email and birthday.
    EXPECT_EQ(graph->args[0].find("token-1"), std::string::npos) << "the token is not in the path";
    EXPECT_EQ(graph->args[0].find("email"), std::string::npos);
    EXPECT_EQ(graph->args[0].find("birthday"), std::string::npos);
    EXPECT_EQ(graph->args[1], "token-1");
    EXPECT_EQ(Framework::DataMgr::PlayerImageUrl(), "https://pic/1.png");
    // The token must not appear in a log line of any level.
    for (auto& e : harness.Logs().Entries()) EXPECT_EQ(e.text.find("token-1"), std::string::npos) << e.text;
}

TEST_F(SDKMgrTest, AFailedLoginCallsBackWithNothingAndFetchesNoProfile) {
    Boot();
    auto& social = *harness.Fakes().social;
    // The third case reports a login with an unexpired token but an empty user id, and it counts
    // as failed like the other two.
    struct Case {
        SocialLoginResult answer;
    } cases[] = {
        {{SocialLoginResult::Status::Cancelled, std::nullopt, ""}},
        {{SocialLoginResult::Status::Error, std::nullopt, "boom"}},
        {{SocialLoginResult::Status::LoggedIn, Platform::SocialAccessToken{"", "t", Engine::DateTime(2100, 1, 1)}, ""}},
    };
    for (auto& c : cases) {
        social.loginAnswer = c.answer;
        std::optional<std::string> got = "unset";
        FBMgr::SocialLogin([&](std::optional<std::string> id) { got = id; });
        EXPECT_EQ(got, std::nullopt);
    }
    EXPECT_EQ(social.Count("Graph"), 0u);
}

TEST_F(SDKMgrTest, AProfileErrorIsRepeatedOnceAndAnExpiredTokenRefreshed) {
    Boot();
    auto& social = *harness.Fakes().social;
    // An expiry in the past makes the login refresh the token before it asks for the profile.
    social.loginAnswer.token->expiry = Engine::DateTime(2000, 1, 1);
    social.refreshAnswer = Platform::SocialAccessToken{"fb-user-1", "fresh", Engine::DateTime(2100, 1, 1)};
    // The two errors are used up by the login's request and its single repeat. The third answer is
    // left for the later GetPlayerInfo, so the order of the queue matters.
    social.graphAnswers.push_back(Platform::SocialGraphAnswer{"bad", nullptr});
    social.graphAnswers.push_back(Platform::SocialGraphAnswer{"bad", nullptr});
    social.graphAnswers.push_back(Platform::SocialGraphAnswer{std::nullopt, Engine::Json{{"picture", 5}}});
    // An empty callback is allowed; the profile is fetched all the same.
    FBMgr::SocialLogin({});
    EXPECT_EQ(social.Count("Refresh"), 1u);
    EXPECT_EQ(social.Count("Graph"), 2u) << "one repeat per process";
    EXPECT_EQ(social.Calls().back().args[1], "fresh");
    // The answer carries the number 5 where an object with an address belongs, so no image address
    // is stored and a warning is logged.
    FBMgr::GetPlayerInfo();  // a picture of the wrong type
    EXPECT_EQ(Framework::DataMgr::PlayerImageUrl(), std::nullopt);
    EXPECT_TRUE(harness.Logs().Contains(Engine::LogType::Warning, "the picture has no address"));
}

TEST_F(SDKMgrTest, TheGameServicesSignInGoesOnOnlyOnASuccessWithAnId) {
    Boot();
    auto& gs = *harness.Fakes().gameServices;
    // Both conditions must hold: a failure with an id, a success without one and a success with an
    // empty id all hand over nothing.
    struct Case {
        bool success;
        std::optional<std::string> id;
        std::optional<std::string> expected;
    } cases[] = {
        {true, "gs-1", "gs-1"},
        {false, "gs-1", std::nullopt},
        {true, std::nullopt, std::nullopt},
        {true, "", std::nullopt},
    };
    for (auto& c : cases) {
        gs.success = c.success;
        gs.playerId = c.id;
        std::optional<std::string> got = "unset";
        GoogleMgr::GoogleLogin([&](std::optional<std::string> id) { got = id; });
        EXPECT_EQ(got, c.expected) << c.success << " " << c.id.value_or("none");
    }
}
