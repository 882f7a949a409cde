/*
 * Boots the whole game on a harness with fake services and drives its developer options from
 * outside, by tapping the desktop panel's rows or by calling Set, Get and Invoke on whichever
 * panel is installed. The effect of an option is then read back from the game's managers, the
 * recorded service calls or the log. A test that needs another panel or device id sets it before
 * Boot, because the options are registered during start-up. Much of the state the options touch is
 * static, so it outlives one test and has to be put back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "board/GuideSystem.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleScene.h"
#include "devoptions/DevOptions.h"
#include "engine/input/Keyboard.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "features/HomeScene.h"
#include "features/LevelRebusDialog.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/DateMgr.h"
#include "framework/ItemMgr.h"
#include "framework/SceneMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/DevPanel.h"
#include "platform/Settings.h"
#include "services/BQReport.h"
#include "services/ReportMgr.h"
#include "services/SDKMgr.h"
#include "support/GameHarness.h"
#include "support/LevelDriver.h"

using Engine::Json;
using Framework::DataMgr;

namespace {

// Shared base of these tests. The harness is a plain member, so GoogleTest builds a new one for
// each test, and a test calls Boot once its own preparations are done.
class DevOptionsTest : public ::testing::Test {
protected:
    // Runs while the harness still exists, before its destructor. The debug override, the time
    // scale and the quit request are static state that would otherwise reach the next test in the
    // same process: a release override would change its build kind, and a leftover quit request
    // would look like a new one.
    void TearDown() override {
        Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
        Engine::Time::SetTimeScale(1);
        Engine::FrameLoop::ResetQuit();
    }
    // release: a release build from the start-up on (the harness boots a debug one).
    void Boot(bool release = false) {
        // A fatal assertion in a helper returns from Boot alone; the calling test carries on, so
        // later failures may only follow from this one.
        ASSERT_TRUE(harness.BootGame());
        // Placed between booting and the first awaited frames, so that the start-up frames below
        // already see a release build.
        if (release) Framework::CommonUtil::OverrideDebugBuild(false);
        // Both conditions are needed: a scene may already be current while a change to another is
        // still running. The wait gives up after 20 seconds.
        ASSERT_TRUE(harness.RunUntil(
            [] { return Framework::SceneMgr::curScene() && !Framework::SceneMgr::IsSceneChanging(); }, 20));
    }
    Platform::DevPanel& Panel() { return Platform::DevPanel::Get(); }
    // Press and release fall in different frames, so the game gets a frame with the key down and
    // one with it up. Doing both before a single Step could hide the press.
    void PressKey(Engine::Key key) {
        Engine::Keyboard::Press(key);
        harness.Step(1);
        Engine::Keyboard::Release(key);
        harness.Step(1);
    }
    ThemedPuzzleSystem& World() { return *Game::SystemManager::ThemedPuzzleSystem(); }

    GameHarness harness;
};

}  // namespace

TEST_F(DevOptionsTest, EveryMemberIsRegisteredInItsOrder) {
    Boot();
    // Compared as a vector, so the order counts as well as the names. A new option has to be added
    // here at its registered position, and one placed before GameSpeed also moves index 19 used
    // below.
    const std::vector<std::string> expected = {
        "ForceReportAnalytics", "AdLTV", "AdLTV_OneDay", "AdimpressionAdLTVKey", "AdimpressionAdLTVs", "MsgToken",
        "ForceRelease", "UserID", "AdvertisingID", "LoginID", "DataVersion", "tagKey", "tagGroup", "ItemType",
        "ItemCount", "OnlineTime", "FirstOpenTime", "DailyOffsetDays", "CurrentCityID", "GameSpeed", "AutoPlayGame",
        "AutoInputAnswer", "AutoShowAnswer", "AutoShowMathupNum", "Version", "ShowADTool", "AddAdLTV", "CleanData",
        "ResetLastComepleteTime", "GameWin", "ResetFirstLevelGuide", "ShowLevelRebus"};
    std::vector<std::string> registered;
    // The fake records a registration as "Register " followed by the name; cutting the prefix
    // leaves the name, as in "Register AdLTV" giving "AdLTV".
    for (auto& c : harness.Fakes().devPanel->calls) registered.push_back(c.substr(std::string("Register ").size()));
    EXPECT_EQ(registered, expected);
    const auto& options = Panel().Options();
    // Fatal on purpose: if the order shifts, the range and step checks below would read a
    // different option.
    ASSERT_EQ(options[19].name, "GameSpeed");
    EXPECT_EQ(options[19].range, (std::pair{1.0, 10.0}));
    EXPECT_EQ(options[19].step, 1.0);
}

TEST_F(DevOptionsTest, AReleaseBuildOnAnotherDeviceHasNoPanel) {
    // Installed ahead of Boot so that the start-up works with the desktop panel, the one that has
    // a visible state to query.
    Platform::DevPanel::Install(std::make_unique<Platform::DesktopDevPanel>());
    Boot(true);
    EXPECT_TRUE(Panel().Options().empty());
    PressKey(Engine::Key::F12);
    EXPECT_FALSE(dynamic_cast<Platform::DesktopDevPanel&>(Panel()).IsShown());
}

TEST_F(DevOptionsTest, ATestDeviceHasThePanelInARelease) {
    // Takes the last entry of the configured list, so a lookup that only looked at the first would
    // fail here when there are several. The id must be in place before Boot, and the list must not
    // be empty.
    harness.Fakes().device->advertisingId = Platform::Settings::GetList("TestDevices").back();
    Boot(true);
    EXPECT_FALSE(Panel().Options().empty());
}

TEST_F(DevOptionsTest, InADebugBuildF12ShowsThePanelAndATapTogglesASwitch) {
    Platform::DevPanel::Install(std::make_unique<Platform::DesktopDevPanel>());
    Boot();
    // A reference cast throws std::bad_cast if another panel has been installed in the meantime,
    // which ends the test at once.
    auto& panel = dynamic_cast<Platform::DesktopDevPanel&>(Panel());
    PressKey(Engine::Key::F12);
    ASSERT_TRUE(panel.IsShown());
    const std::string row = Platform::DesktopDevPanel::RowPath("AutoShowAnswer");
    EXPECT_EQ(harness.Text(row + "/Label"), "显示答案: false");
    // The result is kept so that a refused tap can print its reason.
    auto tap = harness.Tap(row);
    ASSERT_TRUE(tap) << tap.reason;
    harness.Step(1);
    EXPECT_TRUE(DevOptions::ShowAnswer);
    EXPECT_EQ(harness.Text(row + "/Label"), "显示答案: true") << "values are read again after the edit";

    // A number field takes typed text; a text that does not read changes nothing.
    const std::string speed = Platform::DesktopDevPanel::RowPath("DataVersion");
    // Despite its name, speed holds the path of the DataVersion row; the value read back is
    // DataMgr's data version.
    ASSERT_TRUE(harness.Tap(speed));
    Engine::Keyboard::TypeText("12");
    harness.Step(1);
    // The typed text gets its own frame first, then Enter commits it. The same sequence with "x1"
    // below must leave the earlier 12 in place.
    PressKey(Engine::Key::Enter);
    EXPECT_EQ(DataMgr::DataVersion(), 12);
    ASSERT_TRUE(harness.Tap(speed));
    Engine::Keyboard::TypeText("x1");
    harness.Step(1);
    PressKey(Engine::Key::Enter);
    EXPECT_EQ(DataMgr::DataVersion(), 12);

    PressKey(Engine::Key::F12);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(DevOptionsTest, ShowLevelRebusShowsTheOpenLevelsPicturesAndNothingOnceTheLevelIsLeft) {
    Boot();
    ASSERT_TRUE(harness.RunUntilScene<ThemedPuzzleScene>()) << "a new player starts in level 1";
    LevelDriver level(harness);
    ASSERT_TRUE(level.WaitForPlay());
    using Game::LevelRebusDialogWindow;
    Panel().Invoke("ShowLevelRebus");
    // The window can exist before its dialog does, so the wait asks for both; the next check
    // dereferences the dialog without testing it.
    ASSERT_TRUE(harness.RunUntil([] {
        auto w = Framework::UIMgr::Get<LevelRebusDialogWindow>();
        return w && w->dialog();
    }, 2));
    // Ties the dialog to the open board: one picture object for each vertical word group.
    EXPECT_EQ(Framework::UIMgr::Get<LevelRebusDialogWindow>()->dialog()->RebusObjects().size(),
              level.Board()->VerticalWordGroupDic().size());
    harness.RunFor(0.6);
    ASSERT_TRUE(harness.Tap("LevelRebusDialog/Content/OKBtn/BtnPress"));
    ASSERT_TRUE(harness.RunUntil([] { return Framework::UIMgr::Count<LevelRebusDialogWindow>() == 0; }, 2));

    HomeScene::GameToHome();
    ASSERT_TRUE(harness.RunUntilScene<HomeScene>());
    Panel().Invoke("ShowLevelRebus");
    harness.Step(3);
    EXPECT_EQ(Framework::UIMgr::Count<LevelRebusDialogWindow>(), 0);
    // A count of zero would also hold if the call had been lost. The log line shows that the
    // option ran and declined.
    EXPECT_TRUE(harness.Logs().Contains("ShowLevelRebus shows nothing outside a level"));
}

TEST_F(DevOptionsTest, EachOptionActsThroughItsEffect) {
    Boot();
    auto& p = Panel();
    auto& sdk = *harness.Fakes().sdk;
    // Walks the recorded calls from the newest back and returns the flag of the latest
    // SetCollection, so earlier calls from the start-up do not decide the result. With no such
    // call it returns false.
    auto lastCollection = [&] {
        auto calls = sdk.Of("analytics-control");
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->operation == "SetCollection") return it->args["enabled"].get<bool>();
        return false;
    };
    // One step of the table: act changes something, a frame passes, check reads the outcome. The
    // lambdas capture locals of this test by reference, so they may only run inside it.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    const std::string testUrl = Platform::Settings::Get("GameServer.TestUrl");
    // The cases share one running game and run in this order, each starting from what the earlier
    // ones left. "clean data" has to stay last, since it wipes the preferences and requests a
    // quit.
    std::vector<Case> cases = {
        {"analytics collection", [&] { p.Set("ForceReportAnalytics", true); }, [&] { EXPECT_TRUE(lastCollection()); }},
        {"revenue totals",
         [&] {
             p.Set("AdLTV", 2.5);
             p.Set("AdimpressionAdLTVKey", 7);
             p.Set("AdimpressionAdLTVs", 1.5);
         },
         [&] {
             EXPECT_FLOAT_EQ(ReportMgr::AdLTVValue(), 2.5f);
             // The 7 set above comes back as 3, and the next case turns -2 into 0, so the key is
             // held within 0 to 3.
             EXPECT_EQ(p.Get("AdimpressionAdLTVKey"), Json(3));
             EXPECT_FLOAT_EQ(ReportMgr::TotalAdsRevenue(), 1.5f);
         }},
        {"the key is kept in range", [&] { p.Set("AdimpressionAdLTVKey", -2); },
         [&] { EXPECT_EQ(p.Get("AdimpressionAdLTVKey"), Json(0)); }},
        {"AddAdLTV counts 0.1 and reports its milestones",
         [&] {
             // The revenue case left 2.5 here, so the total restarts at 0. Clearing the recorded
             // calls afterwards leaves only those caused by the ten additions.
             p.Set("AdLTV", 0.0);
             sdk.Clear();
             for (int i = 0; i < 10; ++i) p.Invoke("AddAdLTV");
         },
         [&] {
             // Ten times 0.1 adds up to 1.0 only approximately in floating point, hence the
             // tolerance.
             EXPECT_NEAR(ReportMgr::AdLTVValue(), 1.0f, 1e-4);
             EXPECT_FALSE(sdk.Calls().empty()) << "the revenue reached the event services";
         }},
        {"force release leaves the server and the test mark",
         [&] { p.Set("ForceRelease", true); },
         [&] {
             EXPECT_TRUE(Framework::CommonUtil::ForceToRelease());
             EXPECT_FALSE(Framework::CommonUtil::IsDebug(false));
             // Compared with the address read from the settings before any case ran: the forced
             // release changes what IsDebug answers, yet the test server stays in use.
             EXPECT_EQ(Framework::Const::ServerUrl(), testUrl);
             EXPECT_TRUE(BQReport::IsTest());
         }},
        {"daily offset", [&] { p.Set("DailyOffsetDays", 2); },
         [&] {
             // The offset moves the game's date by two days and leaves the engine clock alone. It
             // is set back to 0 here so that later cases see the normal date.
             EXPECT_EQ(Framework::DateMgr::UtcNow(), Engine::Time::UtcNow().AddDays(2));
             p.Set("DailyOffsetDays", 0);
         }},
        {"data version and online time",
         [&] {
             p.Set("DataVersion", 2.9);
             p.Set("OnlineTime", 1.5);
         },
         [&] {
             // The fraction is dropped, not rounded: 2.9 becomes 2. Online time is entered in
             // hours and stored in seconds, so 1.5 gives 1.5 * 3600 = 5400.
             EXPECT_EQ(DataMgr::DataVersion(), 2);
             EXPECT_FLOAT_EQ(DataMgr::localData->playingTimeForSeconds.Value(), 5400.f);
         }},
        {"entries that do not read change nothing",
         [&] {
             // Set reports a refused entry by returning false: a word for a number, an unknown tag
             // name, a word for the user id, a bare number for the first-open time.
             EXPECT_FALSE(p.Set("GameSpeed", "fast"));
             EXPECT_FALSE(p.Set("tagKey", "Nope"));
             EXPECT_FALSE(p.Set("UserID", "someone"));
             EXPECT_FALSE(p.Set("FirstOpenTime", 3));
         },
         [&] { EXPECT_EQ(p.Get("tagKey"), Json("Level")); }},
        {"item count", [&] {
             // The type goes first, because ItemCount acts on the item type selected at that
             // moment.
             p.Set("ItemType", "Coin");
             p.Set("ItemCount", 321);
         },
         [&] { EXPECT_EQ(Framework::ItemMgr::GetItemCountByType(EItemType::Coin), 321); }},
        {"game speed", [&] { p.Set("GameSpeed", 3); },
         [&] {
             EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 3.f);
             p.Set("GameSpeed", 20);
             // 20 is cut to 10, the top of the registered range. The speed then returns to 1 so
             // that the frames of later cases run at normal pace.
             EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 10.f);
             p.Set("GameSpeed", 1);
         }},
        {"the city", [&] { EXPECT_TRUE(p.Set("CurrentCityID", 2)); },
         [&] {
             auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
             EXPECT_EQ(DataMgr::GameCityId(), 2);
             // City ids start at 1 and the list at 0, so city 2 is entry [1]; moving there puts
             // the player on that city's start level.
             EXPECT_EQ(DataMgr::GameCurLevelId(), (*cities)[1].StartLevel);
             EXPECT_TRUE(DataMgr::CurrentCityLevelList().empty());
             // An id without a city is refused, and the city chosen before stays.
             EXPECT_FALSE(DevOptions::MoveToCity(9999));
             EXPECT_EQ(DataMgr::GameCityId(), 2);
         }},
        {"a won level", [&] { World().currentLevelID = 4; p.Invoke("GameWin"); },
         [&] {
             EXPECT_EQ(World().currentLevelID, 5);
             EXPECT_EQ(World().GetThemedPuzzleLevelProgress(4), 100);
             EXPECT_EQ(p.Get("Version"), Json("")) << "no playing copy of level 5";
         }},
        {"the first-level tutorial again, in country 2",
         [&] {
             // Plants the state of a player who has finished the tutorial in another country. The
             // reset must then change city, level and guide but keep country 2.
             DataMgr::SetGameCountryId(2);
             DataMgr::localData->GuideFirstEnter = true;
             Game::SystemManager::GuideSystem()->curGuideType = EGuideType::GuideFirstEnter;
             p.Invoke("ResetFirstLevelGuide");
         },
         [&] {
             EXPECT_EQ(DataMgr::GameCountryId(), 2);
             EXPECT_EQ(DataMgr::GameCityId(), 1);
             EXPECT_EQ(DataMgr::GameCurLevelId(), 1);
             EXPECT_FALSE(DataMgr::localData->GuideFirstEnter.Value());
             EXPECT_EQ(Game::SystemManager::GuideSystem()->curGuideType, EGuideType::None)
                 << "the typing tutorial can open again";
         }},
        {"the ad test tool", [&] { p.Invoke("ShowADTool"); },
         [&] { EXPECT_EQ(harness.Fakes().ads->TestToolOpens, 1); }},
        {"the level's pictures, in the first level",
         [&] {
             // The option needs a level on screen, so the case waits for the hook to be filled. A
             // failed ASSERT here leaves only this lambda, and the check still runs.
             ASSERT_TRUE(harness.RunUntil([] { return bool(DevOptions::showLevelRebus); }, 5)) << "the level screen is up";
             p.Invoke("ShowLevelRebus");
         },
         [&] { EXPECT_EQ(Framework::UIMgr::Count<Game::LevelRebusDialogWindow>(), 1); }},
        {"level switches", [&] {
             p.Set("AutoPlayGame", true);
             p.Set("AutoInputAnswer", true);
             p.Set("AutoShowMathupNum", true);
         },
         [&] { EXPECT_TRUE(DevOptions::AutoPlay && DevOptions::AutoInput && DevOptions::ShowMathupNum); }},
        {"clean data", [&] {
             // A key of the test's own, whose absence afterwards shows that the stored preferences
             // were really wiped.
             Engine::Prefs::Get().SetInt("Marker", 1);
             p.Invoke("CleanData");
         },
         [&] {
             EXPECT_FALSE(Engine::Prefs::Get().HasKey("Marker"));
             EXPECT_EQ(BQReport::opengame_times(), 0) << "live values do not come back";
             EXPECT_TRUE(Engine::FrameLoop::QuitRequested());
         }},
    };
    for (auto& c : cases) {
        // Adds the case's name to any failure inside the loop, since the line number alone may not
        // tell which round failed.
        SCOPED_TRACE(c.what);
        c.act();
        harness.Step(1);
        c.check();
    }
    // These switches are static and TearDown does not touch them; left on, they would carry over
    // into later tests.
    DevOptions::AutoPlay = DevOptions::AutoInput = DevOptions::ShowMathupNum = false;
}

