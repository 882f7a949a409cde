/*
 * Drives ConfigMgr through start-up, remote fetches and failures against a fake remote-config
 * service and a manually advanced clock. Work happens in two stages: StartInit runs frames until
 * Init is done, with the launch's fetch still waiting, and Settle then runs frames until that
 * fetch has been applied. Values put into the fake before StartInit therefore count as activated
 * at an earlier launch, while values put into NextFetch between the two stages arrive with the
 * launch's fetch. ConfigMgr is used through static calls, so its tables and cache are shared by
 * whatever runs in the same process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "config/ADConfig.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/FlyLetterConfig.h"
#include "config/ItemsResourceConfig.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/CommonUtil.h"
#include "framework/ConfigMgr.h"
#include "platform/RemoteConfigFake.h"
#include "platform/Settings.h"
#include "services/SDKMgr.h"

using Framework::ConfigMgr;
namespace fs = std::filesystem;

namespace {

// Gives a test a fixed locale, a fresh clock and a fake service that ConfigMgr reaches through
// Platform::RemoteConfig. The fixture also listens for activations, so a test can tell how often
// values were applied.
class ConfigMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        // LC_ALL takes precedence over LANG in the POSIX locale rules, so it has to go before LANG
        // can choose the region.
        unsetenv("LC_ALL");
        setenv("LANG", "en_US.UTF-8", 1);
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        auto fake = std::make_unique<Platform::RemoteConfigFake>();
        // The raw pointer is taken before the move, because the unique_ptr is empty once Install
        // has received the fake.
        service = fake.get();
        Platform::RemoteConfig::Install(std::move(fake));
        // The delegate is keyed by this fixture, which is what lets TearDown remove it again by
        // object. The lambda captures the fixture and must not outlive it.
        ConfigMgr::onRemoteConfigActivated += Engine::Delegate<void()>::Keyed(this, &activations, [this] { ++activations; });
    }
    void TearDown() override {
        // Posted work is run first, while the handler and the fixture it captures still exist; the
        // listener is removed afterwards.
        Settle();
        ConfigMgr::onRemoteConfigActivated.RemoveObject(this);
    }

    // The clock moves before the frame runs, so work in the frame sees the new time. Sixty ticks
    // make one second.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine::Time::Manual()->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
    }
    // Runs frames until nothing is posted any more: start-up's fetch-and-activate has been applied.
    void Settle() {
        // The limit of 20 frames ends the loop even if work keeps posting more work, so a test
        // fails on its expectations instead of hanging.
        for (int i = 0; i < 20 && Engine::MainThread::PendingCount() > 0; ++i) Tick();
    }
    // Init up to the moment it finishes, before the launch's fetch is applied.
    Engine::Task<void> StartInit() {
        // Init gets at most 10 frames. A faulted task counts as done too, so the failure tests use
        // this helper as well and look at IsFaulted on the returned task.
        auto init = ConfigMgr::Init();
        for (int i = 0; i < 10 && !init.IsDone(); ++i) Tick();
        EXPECT_TRUE(init.IsDone());
        return init;
    }

    // Not owned: the fake belongs to Platform::RemoteConfig once it is installed.
    Platform::RemoteConfigFake* service = nullptr;
    int activations = 0;
};

// Builds a one-row table as JSON text. OneAdRow(4, 35) gives one open row with ID 4 and
// Probability 35.
std::string OneAdRow(int id, int probability) {
    return "[{\"ID\": " + std::to_string(id) + ", \"IsOpen\": true, \"Probability\": " + std::to_string(probability) + "}]";
}

}  // namespace

// Only a GB locale selects the gb files. Canada, France and the plain C locale all fall back to
// us, so a region without files of its own still gets a valid address.
TEST_F(ConfigMgrTest, TheRegionChoosesTheCityAndCountryFiles) {
    struct Case {
        const char* lang;
        const char* region;
    } cases[] = {{"en_GB.UTF-8", "gb"}, {"en_US.UTF-8", "us"}, {"en_CA.UTF-8", "us"}, {"fr_FR", "us"}, {"C", "us"}};
    for (auto& c : cases) {
        setenv("LANG", c.lang, 1);
        auto addresses = ConfigMgr::TableAddresses();
        // A fatal check, since the indexing below would run past the end of a shorter list.
        ASSERT_EQ(addresses.size(), 14u);
        EXPECT_EQ(addresses[0], std::string("Config/cityconfig_android_") + c.region + "_a.json") << c.lang;
        EXPECT_EQ(addresses[1], std::string("Config/countryconfig_android_") + c.region + "_a.json") << c.lang;
    }
    // LANG is still "C" from the last case. That does not matter here, because these addresses
    // carry no region part.
    auto addresses = ConfigMgr::TableAddresses();
    EXPECT_EQ(addresses[2], "Config/android_adconfig_a.json");
    EXPECT_EQ(addresses[11], "Config/android_classicflyletterconfig_new_a.json");
    EXPECT_EQ(addresses[13], "Config/android_retentiontimereportdataconfig_a.json");
}

TEST_F(ConfigMgrTest, InitHandsTheDefaultsOverThenFetchesOnce) {
    // Holds only while no Init has succeeded in this process.
    EXPECT_EQ(ConfigMgr::GetAll<Config::ADConfig>(), nullptr) << "no table before Init";
    // A recognisable time-out, set before Init, shows later that ConfigMgr changes the fetch
    // interval in the existing settings and does not replace the whole object.
    service->Settings.FetchTimeoutInMilliseconds = 1234;
    SDKMgr::SetForceRefreshConfig(true);
    // Result() brings out the exception of a failed Init, so the test stops here with the reason.
    StartInit().Result();
    Settle();

    // The order matters: defaults are in place before a value can be read, and the settings are in
    // place before the fetch that uses them.
    EXPECT_EQ(service->Calls, (std::vector<std::string>{"SetDefaults", "SetConfigSettings", "FetchAndActivate"}));
    ASSERT_EQ(service->Defaults.size(), 20u);
    EXPECT_EQ(service->Defaults.at("BackGiftHours"), "72");
    EXPECT_EQ(service->Defaults.at("FBADPurchaseReportInterval"), "0.5");
    EXPECT_EQ(service->Defaults.at("US"), "0.14,0.18,0.25,0.35,0.6");
    // A debug build (and a pending push refresh) fetches with no minimum interval; the time-out stays.
    ASSERT_EQ(service->SettingsAtFetch.size(), 1u);
    EXPECT_EQ(service->SettingsAtFetch[0].MinimumFetchIntervalInMilliseconds, 0u);
    EXPECT_EQ(service->SettingsAtFetch[0].FetchTimeoutInMilliseconds, 1234u);
    // The fetch consumes the request, so a later fetch goes back to the normal interval.
    EXPECT_FALSE(SDKMgr::ForceRefreshConfig());
    EXPECT_EQ(activations, 2) << "once with what the service held at start-up, once after the fetch";

    // A second Init returns a finished task without running a frame, and the defaults are not
    // handed over again.
    auto again = ConfigMgr::Init();
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(service->CountCalls("SetDefaults"), 1u);
}

TEST_F(ConfigMgrTest, AReleaseBuildFetchesAtMostEveryTwelveHoursUnlessAPushAskedForMore) {
    // The override is process-wide, so the test puts it back with nullopt at its end.
    Framework::CommonUtil::OverrideDebugBuild(false);
    StartInit();
    Settle();
    ASSERT_EQ(service->SettingsAtFetch.size(), 1u);
    // 12 hours x 3600 seconds x 1000 gives 43,200,000 milliseconds.
    EXPECT_EQ(service->SettingsAtFetch[0].MinimumFetchIntervalInMilliseconds, 43'200'000u);

    // The flag is set after the first fetch, so only the second one, started by hand, can see it:
    // the interval drops from 43,200,000 to 0.
    SDKMgr::SetForceRefreshConfig(true);
    ConfigMgr::FetchAndActivate();
    Settle();
    ASSERT_EQ(service->SettingsAtFetch.size(), 2u);
    EXPECT_EQ(service->SettingsAtFetch[1].MinimumFetchIntervalInMilliseconds, 0u);
    EXPECT_FALSE(SDKMgr::ForceRefreshConfig()) << "the push's request is used up";
    Framework::CommonUtil::OverrideDebugBuild(std::nullopt);
}

TEST_F(ConfigMgrTest, RemoteValuesAndDefaultsAreReadThroughTheCache) {
    StartInit();
    Settle();
    EXPECT_EQ(ConfigMgr::GetConfig("ClassicFlyLetterVariation").LongValue(), 1);
    EXPECT_FALSE(ConfigMgr::GetConfig("BackGiftIsOpen").BooleanValue());
    EXPECT_DOUBLE_EQ(ConfigMgr::GetConfig("FBADPurchaseReportInterval").DoubleValue(), 0.5);
    // The rating levels are a comma-separated text that is parsed into numbers at activation;
    // these three come from the default.
    EXPECT_EQ(ConfigMgr::GetRateConfig(), (std::vector<int>{4, 8, 12}));
    EXPECT_EQ(ConfigMgr::GetFanPageShowLevelValue(), 4);

    // Changed behind the cache's back: the cached value stands until the next activation.
    service->Activated["BackGiftHours"] = "24";
    EXPECT_EQ(ConfigMgr::GetConfig("BackGiftHours").LongValue(), 72);
    // A key the cache does not hold is asked from the service.
    service->Activated["Unlisted"] = "x";
    EXPECT_EQ(ConfigMgr::GetConfig("Unlisted").StringValue(), "x");
    // Neither the cache, the defaults nor the service knows this key, so the value comes back
    // marked Static and no error is raised.
    EXPECT_EQ(ConfigMgr::GetConfig("Nothing").Source(), Platform::RemoteValueSource::Static);

    // Each activation refills the cache and parses the rating levels again.
    service->NextFetch = std::map<std::string, std::string>{{"RateBeginLevel", "3,6"}, {"BackGiftHours", "48"}};
    // NextFetch only takes effect through a fetch; the new values are visible after Settle has
    // applied it.
    ConfigMgr::FetchAndActivate();
    Settle();
    EXPECT_EQ(ConfigMgr::GetConfig("BackGiftHours").LongValue(), 48);
    EXPECT_EQ(ConfigMgr::GetRateConfig(), (std::vector<int>{3, 6}));
    service->NextFetch = std::map<std::string, std::string>{{"RateBeginLevel", "5,x"}};
    ConfigMgr::FetchAndActivate();
    Settle();
    EXPECT_EQ(ConfigMgr::GetRateConfig(), (std::vector<int>{5})) << "an entry that is no number is skipped";
    // An activation replaces the whole set of remote values. The second fetch brought no
    // BackGiftHours, so 48 is gone and the default 72 shows again.
    EXPECT_EQ(ConfigMgr::GetConfig("BackGiftHours").LongValue(), 72) << "no longer activated";
}

// A remote table is put in place as a new list, and the old list is left untouched. Code that
// already holds the old list can go on reading it, while the next GetAll returns the new one.
TEST_F(ConfigMgrTest, ARemoteTableReplacesTheShippedOneForLaterReadersOnly) {
    StartInit();
    // The launch's fetch is not applied yet, so this is the shipped table with its 12 rows.
    auto holder = ConfigMgr::GetAll<Config::ADConfig>();
    ASSERT_EQ(holder->size(), 12u);
    EXPECT_EQ(ConfigMgr::GetAll<Config::ADConfig>(), holder) << "the same list on every call";

    service->NextFetch = std::map<std::string, std::string>{{"ADConfig", OneAdRow(4, 35)}, {"FlyLetterConfig", ""}};
    auto shippedFly = ConfigMgr::GetAll<Config::FlyLetterConfig>();
    Settle();  // the launch's fetch is applied

    auto later = ConfigMgr::GetAll<Config::ADConfig>();
    ASSERT_EQ(later->size(), 1u);
    EXPECT_EQ((*later)[0].ID, 4);
    EXPECT_EQ((*later)[0].Probability, 35);
    EXPECT_EQ(holder->size(), 12u) << "an earlier holder keeps its rows";
    // The pointers are compared, not the rows: the table was not even rebuilt.
    EXPECT_EQ(ConfigMgr::GetAll<Config::FlyLetterConfig>(), shippedFly) << "an empty value keeps the shipped table";
    // A type that is no config table gives null, the same answer as a table that is not loaded.
    EXPECT_EQ(ConfigMgr::GetAll<int>(), nullptr);
}

TEST_F(ConfigMgrTest, ValuesActivatedAtAnEarlierLaunchApplyAtInit) {
    // Set before Init, so these values are applied during start-up itself and need no Settle.
    service->Activated = {{"ClassicFlyLetterConfig", R"([{"ID": 9, "LevelPosition": "1,99", "LevelProgress": "0,100"}])"},
                          {"LevelVersion", R"({"1": 2, "17": 5})"}};
    StartInit();
    auto rows = ConfigMgr::GetAll<Config::ClassicFlyLetterConfig>();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].ID, 9);
    EXPECT_EQ(ConfigMgr::LevelVersionDic(), (std::map<std::string, int>{{"1", 2}, {"17", 5}}));
    // The remote key ClassicFlyLetterConfig feeds only the first of the two fly-letter tables, so
    // this one keeps its shipped rows.
    EXPECT_GT(ConfigMgr::GetAll<Config::ClassicFlyLetterNewConfig>()->size(), 1u) << "the second table is never replaced";
}

// Each remote value is read on its own. Three of the four fail in different ways: text that is no
// JSON, a row with a wrong type, and a map with a wrong value type. The fourth must still be
// applied.
TEST_F(ConfigMgrTest, AnUnreadableRemoteValueKeepsItsDataAndTheOthersStillApply) {
    // Such values were activated at an earlier launch: start-up must still finish.
    service->Activated = {
        {"ADConfig", "not json"},
        {"FlyLetterConfig", R"([{"ID": "one"}])"},
        {"LevelVersion", R"({"1": "two"})"},
        {"ClassicFlyLetterConfig", R"([{"ID": 9}])"},
    };
    // The capture has to exist before Init, because the errors are logged during start-up.
    Engine::LogCapture log;
    auto init = StartInit();
    EXPECT_FALSE(init.IsFaulted());
    EXPECT_EQ(ConfigMgr::GetAll<Config::ADConfig>()->size(), 12u);
    EXPECT_EQ(ConfigMgr::GetAll<Config::FlyLetterConfig>()->front().ID, 1);
    EXPECT_TRUE(ConfigMgr::LevelVersionDic().empty());
    EXPECT_EQ(ConfigMgr::GetAll<Config::ClassicFlyLetterConfig>()->size(), 1u);
    // The start-up activation is announced despite the three errors; the fetch has not been
    // applied yet.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"ADConfig\" cannot be read"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"FlyLetterConfig\" cannot be read"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "\"LevelVersion\" cannot be read"));

    // A good value arrives, then a bad one: the good one stays.
    service->NextFetch = std::map<std::string, std::string>{{"LevelVersion", R"({"3": 4})"}};
    Settle();
    EXPECT_EQ(ConfigMgr::LevelVersionDic(), (std::map<std::string, int>{{"3", 4}}));
    // Valid JSON of the wrong shape, a list where a map is expected, counts as unreadable too.
    service->NextFetch = std::map<std::string, std::string>{{"LevelVersion", "[1, 2]"}};
    ConfigMgr::FetchAndActivate();
    Settle();
    EXPECT_EQ(ConfigMgr::LevelVersionDic(), (std::map<std::string, int>{{"3", 4}}));
}

TEST_F(ConfigMgrTest, AFailedFetchOrUnreadableServiceKeepsTheCurrentValues) {
    service->Activated = {{"BackGiftHours", "10"}};
    service->FailNextFetch = "offline";
    Engine::LogCapture log;
    StartInit();
    Settle();
    // The one activation is the one at start-up.
    EXPECT_EQ(activations, 1) << "a faulted fetch applies nothing";
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fetch-and-activate failed ("));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "offline")) << "the log names the reason";
    EXPECT_EQ(ConfigMgr::GetConfig("BackGiftHours").LongValue(), 10);

    service->FailAllValues = true;
    service->Activated = {{"BackGiftHours", "20"}};
    // Runs the refresh directly, without a fetch. With reads failing, the cache keeps 10 although
    // the service now holds 20.
    ConfigMgr::ChangeConfig();
    EXPECT_EQ(ConfigMgr::GetConfig("BackGiftHours").LongValue(), 10);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "keeping the cached values"));
    // Listeners are told even when the cached values were kept, so the event does not prove that
    // values changed.
    EXPECT_EQ(activations, 2);
}

TEST_F(ConfigMgrTest, AMissingOrBrokenTableFailsInitWithNoPartialTables) {
    // The process id in the folder name keeps test processes that run at the same time apart.
    auto root = fs::temp_directory_path() / ("clueway_config_" + std::to_string(::getpid()));
    fs::create_directories(root / "Config");
    // Copies the shipped tables, so the one overwritten next is the only reason for Init to fail.
    for (auto& entry : fs::directory_iterator(fs::path(CLUEWAY_ASSET_ROOT) / "Config"))
        if (entry.path().extension() == ".json") fs::copy_file(entry.path(), root / "Config" / entry.path().filename());
    // The first row is good and the second has a boolean as its ID. Rows count from 0, so the log
    // names row 1.
    std::ofstream(root / "Config" / "android_rewardconfig_a.json") << R"([{"ID": 1}, {"ID": true}])";
    ConfigMgr::SetAssetRoot(root.string());

    Engine::LogCapture log;
    auto init = StartInit();
    EXPECT_TRUE(init.IsFaulted());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Config/android_rewardconfig_a.json row 1"));
    EXPECT_EQ(ConfigMgr::GetAll<Config::CityConfig>(), nullptr) << "tables read before the bad one are not kept";
    // Tables are read before the service is touched: a failed Init has not handed over any
    // defaults.
    EXPECT_EQ(service->CountCalls("SetDefaults"), 0u);
    fs::remove_all(root);
}

TEST_F(ConfigMgrTest, AMissingTableFailsInit) {
    auto root = fs::temp_directory_path() / ("clueway_config_missing_" + std::to_string(::getpid()));
    fs::create_directories(root / "Config");
    ConfigMgr::SetAssetRoot(root.string());
    Engine::LogCapture log;
    auto init = StartInit();
    EXPECT_TRUE(init.IsFaulted());
    // The folder is empty, so reading stops at the first address, the city table. Its region is us
    // because SetUp chose en_US.
    EXPECT_TRUE(log.Contains("Config/cityconfig_android_us_a.json: no such text asset"));
    fs::remove_all(root);
}

// One place decides the asset folder: $CLUEWAY_ASSET_ROOT reaches the tables, settings.json and
// the asset system (views, sounds and every other asset) alike, so a run never mixes two folders.
TEST_F(ConfigMgrTest, TheAssetRootOfTheEnvironmentReachesTablesSettingsAndAssets) {
    auto root = fs::temp_directory_path() / ("clueway_root_" + std::to_string(::getpid()));
    fs::create_directories(root);
    fs::copy(CLUEWAY_ASSET_ROOT, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // Written after the copy, which would otherwise overwrite it. The single row tells this folder
    // apart from the shipped one.
    std::ofstream(root / "Config" / "android_itemsresourceconfig_a.json") << R"([{"ID": 10, "Name": "Elsewhere"}])";
    std::ofstream(root / "settings.json") << R"({"ProductName": "Elsewhere"})";
    setenv("CLUEWAY_ASSET_ROOT", root.c_str(), 1);

    EXPECT_EQ(Engine::Assets::Root(), root.string());
    EXPECT_EQ(ConfigMgr::AssetRoot(), root.string());
    EXPECT_EQ(Platform::Settings::DefaultPath(), (root / "settings.json").string());
    EXPECT_EQ(Platform::Settings::Get("ProductName"), "Elsewhere");
    StartInit();
    auto items = ConfigMgr::GetAll<Config::ItemsResourceConfig>();
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].Name, "Elsewhere");
    // The variable is removed before the folder it points to, so later lookups do not end in a
    // deleted folder.
    unsetenv("CLUEWAY_ASSET_ROOT");
    fs::remove_all(root);
}
