/*
 * Runs the whole start-up in the headless harness and checks where it lands: level 1 for a first
 * launch, the login scene for a returning guest, the home scene for a logged-in player. A test
 * first stores marks and records, then calls Boot, which runs an optional hook just before the
 * game starts, and then steps the harness until a scene or condition is reached. Stored data has
 * to be in place before Boot, since start-up decides from it. Derived fixtures change the harness
 * options before the base SetUp builds the harness. The rest covers the loading bar, the cloud
 * read, the login buttons and pause handling.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/ThemedPuzzleScene.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Slider.h"
#include "features/HomeScene.h"
#include "features/HomeUI.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LoginScene.h"
#include "framework/LoginUI.h"
#include "framework/Main.h"
#include "framework/OnlineData.h"
#include "framework/PlatformUtil.h"
#include "framework/SaveUtil.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigFake.h"
#include "services/ADMgr.h"
#include "services/DataUpdateDialog.h"
#include "services/SyncDataDialogUI.h"
#include "support/GameHarness.h"
#include "support/RowCollector.h"
#include "support/TempDir.h"

using Framework::DataMgr;
using Framework::SceneMgr;
using Framework::UIMgr;
using Game::LoadingUI;

namespace {

// The real start-up in the headless game harness.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>(options);
        device = harness->Fakes().device;
        cloud = harness->Fakes().cloud;
        crash = harness->Fakes().crash;
        sdk = harness->Fakes().sdk;
    }

    // Stored data of an earlier launch, written before the game starts.
    void StoreRecord(const Framework::OnlineData& record) {
        Framework::SaveUtil::SaveToJSON(DataMgr::SaveKey, record);
    }
    static void StoreMark(const char* key) { Engine::Prefs::Get().SetInt(key, 1); }

    void Boot() {
        // Runs after SetUp, so the hook can use the fakes, and before the game starts, so its
        // settings hold for the first calls start-up makes.
        if (beforeBoot) beforeBoot();
        ASSERT_TRUE(harness->BootGame());
    }

    // Records every value the loading bar takes, with the time it took it.
    void WatchBar() {
        // Call it straight after Boot: values the bar took before the listener is attached are not
        // recorded.
        ASSERT_TRUE(harness->RunUntil([] { return LoadingUI::View() != nullptr; }, 5));
        auto* bar = LoadingUI::View()->GetTransform()->Find("Progress")->GetComponent<Engine::Slider>();
        bar->onValueChanged.Add([this](float v) { barValues.push_back({v, Now()}); });
        // The listener reports changes only, so the starting value is added by hand; it is the
        // leading 0 in the expected lists.
        barValues.push_back({bar->Value(), Now()});
    }

    template <class T>
    bool RunUntilScene(double limit = 20) {
        return harness->RunUntilScene<T>(limit);
    }
    double Now() const { return Engine::Time::RealtimeSinceStartup(); }
    // The product-analytics events sent so far, by name.
    std::vector<std::string> EventNames() const {
        // Rebuilt from the recorder at each call, so a later call can return more names than an
        // earlier one.
        std::vector<std::string> names;
        for (auto& c : sdk->Of("analytics")) names.push_back(c.args["name"]);
        return names;
    }

    struct BarValue {
        float value;
        double at;
    };
    // Read once, when SetUp builds the harness; a change made after that has no effect on it.
    Harness::Options options;
    std::unique_ptr<GameHarness> harness;
    // Kept as a member but called only from Boot, so a hook may capture a test's locals by
    // reference as long as Boot is called from that test.
    std::function<void()> beforeBoot;
    TestSupport::RowCollector collector;
    std::shared_ptr<Platform::SdkCallRecorder> sdk;
    std::shared_ptr<Platform::FakeNativeDevice> device;
    // Borrowed from the harness's fakes and not deleted here; not to be used once the harness is
    // reset.
    Platform::LocalCloudStore* cloud = nullptr;
    Platform::RecordingCrashReporter* crash = nullptr;
    std::vector<BarValue> barValues;
};

// The sizes are asserted first so that the loop cannot index past the end of expected. A failed
// ASSERT leaves only this function, not the calling test.
void ExpectBar(const std::vector<float>& expected, const std::vector<float>& seen) {
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5) << "value " << i;
}

// ---- the loading bar -----------------------------------------------------------------------------

TEST_F(StartupTest, TheBarRisesWithTheFourPreloadAtlasesThenWaitsASecondBeforeItIsFull) {
    Boot();
    WatchBar();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    std::vector<float> seen;
    for (auto& v : barValues) seen.push_back(v.value);
    // Four atlases add 0.2 each up to 0.8, then come 0.9 and the final 1, which makes seven values
    // with the starting 0.
    ExpectBar({0, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1}, seen);
    // Checked again because a failure inside ExpectBar does not stop this test, and the next line
    // reads indexes 5 and 6.
    ASSERT_EQ(barValues.size(), 7u);
    EXPECT_GE(barValues[6].at - barValues[5].at, 1.0) << "1 comes no sooner than 1000 ms after 0.9";
    ASSERT_GE(EventNames().size(), 2u);
    EXPECT_EQ(EventNames()[0], "Loading Begin");
    EXPECT_EQ(EventNames()[1], "Loading end");
}

// The shipped assets without the catalogue that labels the atlases.
class MissingLabelTest : public StartupTest {
protected:
    // The asset root is set before the base SetUp, which builds the harness from the options.
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(CLUEWAY_SOURCE_DIR "/assets", mirror.Path(), fs::copy_options::recursive);
        fs::remove(mirror / "catalog.json");
        options.assetRoot = mirror.Path().string();
        StartupTest::SetUp();
    }
    // Members of a derived class are destroyed before those of its base, so without this reset the
    // mirror directory would go while the harness still existed.
    void TearDown() override { harness.reset(); }
    TempDir mirror;
};

TEST_F(MissingLabelTest, WithoutPreloadAtlasesTheBarGoesFromZeroToNineTenthsAndStartUpGoesOn) {
    Boot();
    WatchBar();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>());
    std::vector<float> seen;
    for (auto& v : barValues) seen.push_back(v.value);
    // With no atlases to count, the four 0.2 steps drop out and only the last two remain after 0.
    ExpectBar({0, 0.9f, 1}, seen);
    EXPECT_TRUE(harness->Logs().Contains(Engine::LogType::Error, "Failed to load resource locations: "));
}

// ---- the first scene ------------------------------------------------------------------------------

TEST_F(StartupTest, AFirstLaunchStoresTheFirstHomeMarkThenOpensLevelOneWithTheFirstPlayLook) {
    Boot();
    // Stops as soon as the scene change begins, so the checks below see what was stored and sent
    // before the level opened.
    ASSERT_TRUE(harness->RunUntil([] { return SceneMgr::IsSceneChanging(); }, 20));
    EXPECT_EQ(Engine::Prefs::Get().GetInt("LocalData.GuideFirstHome", 0), 1) << "stored before level 1 opens";
    ASSERT_FALSE(EventNames().empty());
    EXPECT_EQ(EventNames().back(), "tutorial_begin");
    EXPECT_TRUE(harness->IsActive("LoadingUI/Bg/Img_Logo")) << "the full loading screen";
    EXPECT_TRUE(harness->IsActive("LoadingUI/Progress"));

    // A count of one is not enough: the view must also have its game object, and that moment is
    // the start of the timed hold.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Count<ThemedPuzzleGameUI>() == 1 && UIMgr::Get<ThemedPuzzleGameUI>()->gameObject(); }, 5));
    double ready = Now();
    ASSERT_TRUE(RunUntilScene<ThemedPuzzleScene>(5));
    // The 0.05 below a full second allows for the start being noticed a little late, when the
    // condition is next polled.
    EXPECT_GE(Now() - ready, 0.95) << "the first-play look holds a second";
    EXPECT_FALSE(LoadingUI::IsShown());
    ASSERT_TRUE(collector.WaitForRows("UserActive", 1));
    EXPECT_EQ(collector.Rows("UserActive").size(), 1u);
}

// The two cases show that either sign is enough to count as returning: the stored mark with no
// level done, or a completed level without the mark.
struct GuestCase {
    const char* name;
    bool firstHomeMark;
    std::vector<int> completedInCity;
};
void PrintTo(const GuestCase& c, std::ostream* os) { *os << c.name; }
// The parameter comes through WithParamInterface because StartupTest already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class ReturningGuestTest : public StartupTest, public testing::WithParamInterface<GuestCase> {};

TEST_P(ReturningGuestTest, LandsOnTheLoginScene) {
    const auto& c = GetParam();
    if (c.firstHomeMark) StoreMark("LocalData.GuideFirstHome");
    // The platform id is left unset, which is what separates this guest from the logged-in player
    // further down.
    Framework::OnlineData record;
    record.CurrentCityLevelList = c.completedInCity;
    StoreRecord(record);
    Boot();
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>());
    EXPECT_EQ(UIMgr::Count<Game::LoginUI>(), 1);
    EXPECT_TRUE(harness->IsActive("PlayButton/BtnPress"));
    EXPECT_FALSE(LoadingUI::IsShown()) << "the first scene change took the loading screen away";
    auto names = EventNames();
    EXPECT_TRUE(std::find(names.begin(), names.end(), "tutorial_begin") == names.end());
}

INSTANTIATE_TEST_SUITE_P(Cases, ReturningGuestTest,
                         testing::Values(GuestCase{"FirstHomeMarkSet", true, {}},
                                         GuestCase{"OneLevelDoneWithoutTheMark", false, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a logged-in player and the cloud read --------------------------------------------------------

struct SyncCase {
    const char* name;
    // Chooses how the fake cloud store is prepared; the two flags after it are the expected
    // outcome, not input.
    enum Cloud { ReadFails, NoRecord, SameVersion, OtherVersion, OtherVersionAfterLogout } cloud;
    bool offline;
    bool dialog;
};
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
class LoggedInTest : public StartupTest, public testing::WithParamInterface<SyncCase> {
protected:
    void SetUp() override {
        // Slow views, so the cloud answer arrives while the home screen is still being built.
        options.assetLatencyFrames = 6;
        // Comes after the latency is set, because the harness takes its options here.
        StartupTest::SetUp();
    }
};

TEST_P(LoggedInTest, LandsHomeWhileTheCloudIsReadAndActsOnTheAnswer) {
    const auto& c = GetParam();
    Framework::OnlineData local;
    local.PlatformId = "fb-1";
    local.PlatformType = LoginPlatform::Facebook;
    local.DataVersion = 100;
    StoreRecord(local);
    beforeBoot = [&] {
        Framework::OnlineData remote = local;
        // The local version is 100, so 200 stands for a differing record. The coins are set to 999
        // even when the versions match, so that case shows that a record with equal versions opens
        // no dialog whatever its coins.
        remote.DataVersion = c.cloud == SyncCase::SameVersion ? 100 : 200;
        remote.Coin = 999;
        // Nothing is put for NoRecord, so finding the document at the end of the test proves that
        // the game uploaded it.
        if (c.cloud != SyncCase::NoRecord && c.cloud != SyncCase::ReadFails) cloud->Put("Users", "fb-1", remote.ToCloudDocument());
        if (c.cloud == SyncCase::ReadFails) cloud->FailNext(Platform::LocalCloudStore::Op::Get, Platform::LocalCloudStore::Failure::Fail);
        // The logout case needs the answer to be still on its way when Logout is called, after the
        // home scene has opened; with 3 frames the read could be over by then.
        cloud->SetLatencyFrames(c.cloud == SyncCase::OtherVersionAfterLogout ? 120 : 3);
    };
    Boot();
    ASSERT_TRUE(harness->RunUntil([] { return SceneMgr::IsSceneChanging(); }, 20));
    // During a change there may be no current scene yet, so null is accepted beside the home
    // scene; a login scene or a level would fail.
    EXPECT_TRUE(std::dynamic_pointer_cast<HomeScene>(SceneMgr::curScene()) || SceneMgr::curScene() == nullptr);
    EXPECT_TRUE(DataMgr::IsFetchingData()) << "the home scene opens while the cloud read runs";
    if (c.cloud == SyncCase::OtherVersionAfterLogout) {
        ASSERT_TRUE(RunUntilScene<HomeScene>());
        DataMgr::Logout();
    }

    // Gives the cloud answer time to arrive; without the wait, finding no dialog would prove
    // nothing.
    harness->RunFor(3);
    ASSERT_TRUE(RunUntilScene<HomeScene>());
    EXPECT_EQ(DataMgr::IsOffline, c.offline);
    EXPECT_EQ(UIMgr::Count<HomeUI>(), 1) << "the home screen is not disturbed";
    ASSERT_EQ(UIMgr::Count<DataUpdateDialog>(), c.dialog ? 1 : 0);
    if (c.cloud == SyncCase::NoRecord) {
        EXPECT_TRUE(cloud->Peek("Users", "fb-1")) << "the local record was uploaded";
    }
    // The remaining checks look inside the dialog, which is expected only when the versions differ
    // and the player is still logged in.
    if (!c.dialog) return;

    auto dialog = UIMgr::Get<DataUpdateDialog>();
    ASSERT_TRUE(dialog && dialog->gameObject());
    EXPECT_EQ(dialog->updateType, DataUpdateType::OPENAPP);
    ASSERT_TRUE(dialog->cloudData);
    EXPECT_EQ(dialog->cloudData->DataVersion, 200);
    // Opened once the change had built the home screen, so it is above it.
    EXPECT_GT(dialog->transform()->GetSiblingIndex(), UIMgr::Get<HomeUI>()->transform()->GetSiblingIndex());
}

INSTANTIATE_TEST_SUITE_P(Cases, LoggedInTest,
                         testing::Values(SyncCase{"ReadFailsMarksTheRunOffline", SyncCase::ReadFails, true, false},
                                         SyncCase{"NoCloudRecordUploadsTheLocalOne", SyncCase::NoRecord, false, false},
                                         SyncCase{"SameVersionDoesNothing", SyncCase::SameVersion, false, false},
                                         SyncCase{"OtherVersionOpensTheChoice", SyncCase::OtherVersion, false, true},
                                         SyncCase{"OtherVersionAfterLogoutOpensNothing", SyncCase::OtherVersionAfterLogout,
                                                  false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the login screen ----------------------------------------------------------------------------

class LoginScreenTest : public StartupTest {
protected:
    // The order matters: the harness must exist before Boot, and the mark must be stored before
    // it, or the game would open level 1 instead of the login scene.
    void SetUp() override {
        StartupTest::SetUp();
        StoreMark("LocalData.GuideFirstHome");
        Boot();
        ASSERT_TRUE(RunUntilScene<Game::LoginScene>());
    }
};

TEST_F(LoginScreenTest, ADoubleTapOnPlayOpensOneHomeScene) {
    auto first = harness->Tap("PlayButton/BtnPress");
    ASSERT_TRUE(first) << first.reason;
    EXPECT_TRUE(SceneMgr::IsSceneChanging());
    // The test steps no frames of its own between the taps, so the second comes while the first
    // one's scene change is still running.
    auto second = harness->Tap("PlayButton/BtnPress");
    EXPECT_FALSE(second) << "the blocker catches the second tap";
    // A click that got through all the same would be refused by the running change.
    if (auto login = UIMgr::Get<Game::LoginUI>()) {
        if (auto* play = login->playBtn()) play->onClick.Invoke();
    }
    ASSERT_TRUE(RunUntilScene<HomeScene>());
    // Leaves time for a second home scene to turn up before the counts are taken.
    harness->RunFor(1);
    EXPECT_EQ(SceneMgr::sceneRoot()->ChildCount(), 1u);
    EXPECT_EQ(UIMgr::Count<HomeUI>(), 1);
    EXPECT_EQ(UIMgr::Count<Game::LoginUI>(), 0);
}

TEST_F(LoginScreenTest, SaveOpensTheAccountLinkWithoutReopeningTheSettings) {
    auto tap = harness->Tap("SaveButton/BtnPress");
    ASSERT_TRUE(tap) << tap.reason;
    // The dialog can be registered before its object is built, so both are waited for.
    ASSERT_TRUE(harness->RunUntil([] { return UIMgr::Get<SyncDataDialogUI>() && UIMgr::Get<SyncDataDialogUI>()->gameObject(); }, 2));
    EXPECT_FALSE(UIMgr::Get<SyncDataDialogUI>()->reopenSettings);
}

// ---- lifecycle ------------------------------------------------------------------------------------

TEST_F(LoginScreenTest, PauseAndResumeAreRaisedBeforeThePlayPeriodChanges) {
    // Lets the first play period run for a while, so that ending it adds a measurable amount to
    // the stored play time.
    harness->RunFor(10);
    float playedBefore = DataMgr::localData->playingTimeForSeconds;
    int signsBefore = DataMgr::SignTimes();
    std::vector<std::string> seen;
    // The listener learns the order from the state it finds: if the play time still equals the
    // earlier snapshot, the period has not ended yet, and if the sign-in count is unchanged, the
    // new one has not started.
    Game::Main::OnAppPauseEvent.Add([&](bool paused) {
        if (paused)
            seen.push_back(DataMgr::localData->playingTimeForSeconds.Value() == playedBefore ? "pause before end" : "pause after end");
        else
            seen.push_back(DataMgr::SignTimes() == signsBefore ? "resume before start" : "resume after start");
    });

    // Checked without stepping any frames, so the period has to end within the SetPaused call
    // itself.
    Engine::FrameLoop::SetPaused(true);
    EXPECT_GT(DataMgr::localData->playingTimeForSeconds.Value(), playedBefore) << "the play period ended";
    Engine::FrameLoop::SetPaused(false);
    EXPECT_EQ(DataMgr::SignTimes(), signsBefore + 1) << "a new play period started";
    EXPECT_EQ(seen, (std::vector<std::string>{"pause before end", "resume before start"}));
    EXPECT_TRUE(ADMgr::IsInited()) << "the ad manager listens (its pause rule is tested with the ads)";
}

class SlowLoadingTest : public StartupTest {
protected:
    void SetUp() override {
        // Slow assets widen the gap between reading the player data and starting the first play
        // period, which is where the pause has to fall.
        options.assetLatencyFrames = 30;
        StartupTest::SetUp();
    }
};

TEST_F(SlowLoadingTest, APauseDuringLoadingCountsNoPlayTimeAndNoExtraSignIn) {
    StoreMark("LocalData.GuideFirstHome");
    Boot();
    // The player data is read; the first play period starts only once the cell templates loaded.
    ASSERT_TRUE(harness->RunUntil([] { return DataMgr::localData != nullptr; }, 20));
    // Guards the premise: had the period already started, the pause below would test the ordinary
    // case instead.
    ASSERT_FALSE(Game::Main::PlayPeriodStarted());
    Engine::FrameLoop::SetPaused(true);
    Engine::FrameLoop::SetPaused(false);
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>());
    // The single sign-in is that of the first play period; a resume counted during loading would
    // make it 2.
    EXPECT_EQ(DataMgr::SignTimes(), 1);
    EXPECT_LT(DataMgr::localData->playingTimeForSeconds.Value(), 60.f);
}

TEST_F(StartupTest, AColdStartOnANewDayResetsTheAdCountsThroughTheAdManager) {
    StoreMark("LocalData.GuideFirstHome");
    Framework::OnlineData record;
    // The reset depends on this date falling on a day before the harness's current one.
    record.LastSignDate = Engine::DateTime(2025, 12, 31, 0, 0, 0, Engine::DateTimeKind::Local);
    StoreRecord(record);
    Engine::Prefs::Get().SetInt("ADTodayShowCount1", 5);  // yesterday's shop videos
    Boot();
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>());
    EXPECT_EQ(DataMgr::SignDays(), 1);
    EXPECT_EQ(ADMgr::TodayShowCount(ADLocation::InShopVideo), 0)
        << "the ad manager already listened to the first play period";
    // The default of -1 tells a stored 0 from a missing key, so the reset must have been written
    // back and not merely the entry removed.
    EXPECT_EQ(Engine::Prefs::Get().GetInt("ADTodayShowCount1", -1), 0);
}

TEST_F(StartupTest, ANativeLayerThatNeverAnswersDelaysStartUpOnlyUntilTheTimeOut) {
    StoreMark("LocalData.GuideFirstHome");
    // Set in the hook so that the device is already silent when start-up asks for the id.
    beforeBoot = [&] { device->answer = Platform::FakeNativeDevice::Answer::Never; };
    Boot();
    harness->RunFor(5);
    EXPECT_TRUE(LoadingUI::IsShown());
    // 0.9 is the last value before the bar is full, so start-up is held at its final step and not
    // in the asset loading.
    EXPECT_FLOAT_EQ(LoadingUI::Progress(), 0.9f) << "waiting for the app-set id";
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>(15));
    // An id must exist even though the device gave none, so start-up does not go on with an empty
    // one.
    EXPECT_FALSE(Framework::PlatformUtil::IDFV().empty());
}

}  // namespace
