// Hostile input for each reader of outside text: nesting far past the limit, text over the size
// limit, a number out of range and a member of the wrong type. Each is refused (or the value read
// as unreadable) with a message, nothing crashes, and a stored value is kept aside as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "config/ConfigJson.h"
#include "config/IAPProductConfig.h"
#include "config/ItemsResourceConfig.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetLoaders.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "framework/DataMgr.h"
#include "framework/PrefUtil.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/Settings.h"
#include "tests/framework/DataTestEnv.h"
#include "support/TempDir.h"

using namespace Framework;
using Engine::Json;

namespace {

// One input for a reader: the name appears in failure output, the text is what the reader gets,
// and the last member must occur in its message.
struct Case {
    const char* name;
    std::string text;
    std::string said;  // a fragment of the message
};

// Deep(2) gives [[]], which is valid JSON, so depth or size is the sole reason to refuse it.
// Deep(10'000) has 20,000 characters and gets as far as the depth check. Deep(1'000'000) has
// 2,000,000 and already fails a limit of 1048576 bytes.
std::string Deep(size_t n) { return std::string(n, '[') + std::string(n, ']'); }

// A list long enough to pass every size limit.
std::string Long(const char* item) {
    // The last item is added without a comma, so the list is valid JSON and fails for its size
    // alone. It ends a little past 4,300,000 characters, above the largest limit expected here,
    // 3145728 bytes.
    std::string text = "[";
    while (text.size() < 4'300'000) text += std::string(item) + ",";
    return text + item + "]";
}

// These two fragments serve several readers. The settings and the remote state file have size
// limits of their own, so their cases spell those out.
const char* kTooDeep = "nested deeper than the limit of 128 levels";
const char* kTooBig = "over the limit of 1048576 bytes";

// Runs the SQL on a SQLite file (to plant rows the game itself would never write).
void Sql(const std::string& path, const std::string& sql, const std::vector<std::string>& texts = {}) {
    // The ASSERT lines leave this helper and not the calling test, which goes on after recording
    // the failure. The SQL must be one statement that returns no rows, since a single step has to
    // end in SQLITE_DONE.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // SQLite numbers parameters from 1, so texts[0] goes to ?1. The length is passed explicitly,
    // and SQLITE_TRANSIENT makes SQLite take its own copy.
    for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(st, int(i + 1), texts[i].data(), int(texts[i].size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The stored row (type column and value as text) of a key, read past the store.
std::pair<int, std::string> RawRow(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // The cast to BLOB yields the stored bytes whatever the type column says, which the store's
    // own typed reads would not do for a mismatched row.
    sqlite3_prepare_v2(db, "SELECT type, CAST(value AS BLOB) FROM prefs WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // A type of -1 stands for a missing row, so a comparison with an expected row fails plainly.
    // When there is a row, its bytes are copied into the string before the statement is finalized,
    // because the blob pointer is not valid after that.
    std::pair<int, std::string> row{-1, ""};
    if (sqlite3_step(st) == SQLITE_ROW)
        row = {sqlite3_column_int(st, 0),
               std::string(static_cast<const char*>(sqlite3_column_blob(st, 1)), size_t(sqlite3_column_bytes(st, 1)))};
    sqlite3_finalize(st);
    sqlite3_close(db);
    return row;
}

}  // namespace

// ---- the stored player record ------------------------------------------------------------------

// Only the case a test runs is built: every test of this executable runs in its own process.
Case RecordCase(int i) {
    // Cases 0 to 2 fail on depth or size, cases 3 and 4 on one member of otherwise readable JSON.
    // The order must match kCaseNames, which labels the cases by index.
    switch (i) {
        case 0: return {"10,000 deep", R"({"Coin":4321,"DailyLevelState":)" + Deep(10'000) + "}", kTooDeep};
        case 1: return {"1,000,000 deep", Deep(1'000'000), kTooBig};
        case 2: return {"oversized", R"({"Coin":4321,"AcquiredRebusIds":)" + Long("7") + "}", kTooBig};
        case 3:
            // 9223372036854775808 is one more than the largest signed 64-bit integer. LevelId 7 is
            // valid here, so the test can tell a record refused as a whole from one read in part.
            return {"number out of range", R"({"Coin":4321,"LevelId":7,"DataVersion":9223372036854775808})",
                    "member DataVersion: number out of range: 9223372036854775808"};
        default:
            return {"wrongly typed member", R"({"Coin":4321,"LevelId":"seven"})", R"(member LevelId: not a number: "seven")"};
    }
}

// Both parameterized suites index this array, so the record cases and the cloud cases have to keep
// the same five kinds in the same order.
const char* const kCaseNames[] = {"TenThousandDeep", "MillionDeep", "Oversized", "NumberOutOfRange", "WronglyTypedMember"};

// Builds its case in SetUp from the parameter, after the base class has prepared the environment.
// The explicit call to DataTestEnv::SetUp is needed because the override replaces it.
class RecordReaderTest : public DataTestEnv, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        c = RecordCase(GetParam());
    }
    const Case& C() const { return c; }
    Case c;
};

TEST_P(RecordReaderTest, IsRefusedKeptAsideAndReplacedByANewRecord) {
    // The text must be in the store before Init, which is the call that reads it.
    PrefUtil::SetString(DataMgr::SaveKey, C().text);
    Engine::LogCapture log;
    DataMgr::Init();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, C().said));
    EXPECT_TRUE(log.Contains("kept under \"OnlineDataSaveKey.Unreadable\""));
    // The inputs run to millions of characters, so a message that quoted the whole text would fail
    // this bound.
    for (const auto& e : log.Entries()) EXPECT_LT(e.text.size(), 1500u) << "a message quotes a few hundred characters";
    EXPECT_EQ(PrefUtil::GetString(DataMgr::UnreadableSaveKey), C().text) << "kept aside as it was";
    ASSERT_TRUE(DataMgr::GetOnlineData());
    // Level 1 and not 7 shows that no member of the refused record was carried over, even one that
    // was readable by itself.
    EXPECT_EQ(DataMgr::GameCurLevelId(), 1);
    EXPECT_EQ(Json::parse(PrefUtil::GetString(DataMgr::SaveKey))["LevelId"], 1) << "a new record is stored";
}

// Range(0, 5) yields 0 to 4, one for each entry of kCaseNames; a new case needs a wider range and
// a new name.
INSTANTIATE_TEST_SUITE_P(Inputs, RecordReaderTest, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(kCaseNames[info.param]); });

// A valid record stored with another type in the row's type column reads as no text at all. It
// is kept aside byte for byte, type included, before the new record replaces it.
TEST_F(DataTestEnv, ARecordRowOfAnotherTypeIsKeptAsideExactlyAsStored) {
    TempDir dir;
    const std::string path = (dir / "prefs.db").string();
    const std::string record = R"({"Coin":4321,"LevelId":7})";
    {
        // The scope closes the store before the row is edited, so the record has reached the file
        // and no later write can undo the edit.
        auto store = Engine::PrefStore::OpenFile(path);
        ASSERT_TRUE(store);
        store->SetString(DataMgr::SaveKey, record);
    }
    // The text stays intact and just the type changes, so the JSON itself gives no ground for
    // refusal.
    Sql(path, "UPDATE prefs SET type = 1 WHERE key = 'OnlineDataSaveKey'");
    Engine::Prefs::Install(Engine::PrefStore::OpenFile(path));
    Engine::LogCapture log;
    DataMgr::Init();
    EXPECT_EQ(DataMgr::GameCurLevelId(), 1);
    EXPECT_TRUE(log.Contains("not stored as a text"));
    // Read past the store once it is closed: an open store applies its writes to the file later.
    Engine::Prefs::Install(Engine::PrefStore::InMemory());
    // Both halves matter: the type 1 shows that the copy was not turned back into a text row, and
    // the record shows that its bytes are unchanged.
    EXPECT_EQ(RawRow(path, DataMgr::UnreadableSaveKey), std::make_pair(1, record));
}

// ---- a linked player's cloud copy ----------------------------------------------------------------

Case CloudCase(int i) {
    // The cloud counterpart of RecordCase, in the same order. In case 3 the Coin value 3000000000
    // is over 2147483647, the largest 32-bit signed integer, and in case 4 a number stands where a
    // date text belongs.
    switch (i) {
        case 0: return {"10,000 deep", R"({"Coin":4321,"DailyLevelState":)" + Deep(10'000) + "}", kTooDeep};
        case 1: return {"1,000,000 deep", Deep(1'000'000), kTooBig};
        case 2: return {"oversized", R"({"AcquiredRebusIds":)" + Long("7") + "}", kTooBig};
        case 3:
            return {"number out of range", R"({"Coin":3000000000})",
                    "The data get from server is invalid!!! (member Coin: number out of range"};
        default: return {"wrongly typed member", R"({"LastSignDate":17})", "member LastSignDate: not a date: 17"};
    }
}

class CloudReaderTest : public DataTestEnv, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        c = CloudCase(GetParam());
    }
    const Case& C() const { return c; }
    Case c;
};

TEST_P(CloudReaderTest, IsRefusedAsAFailedReadAndLeftAsItIs) {
    TempDir dir;
    const std::string path = (dir / "cloud.db").string();
    // The database file is new, so the store has to be opened first: that creates the documents
    // table the insert needs.
    Platform::CloudStore::Install(Platform::LocalCloudStore::Open(path));
    Sql(path, "INSERT INTO documents (collection, id, body) VALUES ('Users', 'p1', ?1)", {C().text});
    OnlineData linked;
    // The platform id links the local record to the planted document, whose id is also p1. The
    // local record itself is valid, so the failure comes from the cloud copy.
    linked.PlatformId = "p1";
    PrefUtil::SetString(DataMgr::SaveKey, Json(linked).dump());
    DataMgr::Init();

    auto read = DataMgr::GetOnlineDataFromServer();
    RunUntilDone(read);
    ASSERT_TRUE(read.IsFaulted());
    try {
        // The task is already known to have failed; Result is called to rethrow its exception and
        // get at the message.
        read.Result();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(C().said), std::string::npos) << e.what();
        EXPECT_LT(std::string(e.what()).size(), 1500u);
    }
    // A failed read must clear the fetching state as well, or the manager would go on reporting a
    // fetch that has ended.
    EXPECT_FALSE(DataMgr::IsFetchingData());
}

INSTANTIATE_TEST_SUITE_P(Inputs, CloudReaderTest, ::testing::Range(0, 5),
                         [](const auto& info) { return std::string(kCaseNames[info.param]); });

// ---- configuration tables ------------------------------------------------------------------------

TEST(TableReader, RefusesEachHostileInputNamingTheTable) {
    // Size and depth are checked on the text as a whole, while the last three cases fail on a
    // field, which the message must name. Rows count from 0, so the single row is row 0. The price
    // 1e300 is a valid double but far above the float maximum of about 3.4e38.
    const Case cases[] = {
        {"10,000 deep", "[" + Deep(10'000) + "]", kTooDeep},
        {"1,000,000 deep", Deep(1'000'000), kTooBig},
        {"oversized", Long(R"({"ID":1})"), kTooBig},
        {"number out of range", R"([{"ID":1,"Cost":3000000000}])", "row 0: field \"Cost\": expected a 32-bit integer"},
        {"float out of range", R"([{"ID":1,"ProductDollarPrice":1e300}])", "field \"ProductDollarPrice\": expected a number in range"},
        {"wrongly typed member", R"([{"ID":1,"Cost":"cheap"}])", R"(field "Cost": expected a whole number, found string "cheap")"},
    };
    for (const auto& c : cases) {
        try {
            // ProductDollarPrice belongs to the product table, so this case needs that row type;
            // the others use fields of the items table.
            if (std::string(c.name) == "float out of range")
                Config::TableFromText<Config::IAPProductConfig>(c.text, "Config/android_iapproductconfig_a.json");
            else
                Config::TableFromText<Config::ItemsResourceConfig>(c.text, "Config/android_itemsresourceconfig_a.json");
            // Reached when the reader returns without throwing, which would otherwise let the case
            // pass in silence.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const Config::ConfigParseError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Config/android_"), std::string::npos) << c.name << ": " << what;
            EXPECT_NE(what.find(c.said), std::string::npos) << c.name << ": " << what;
            EXPECT_LT(what.size(), 1500u) << c.name;
        }
    }
}

// ---- settings.json --------------------------------------------------------------------------------

TEST(SettingsReader, RefusesDeepOrOversizedTextAndReadsAWronglyTypedSettingAsMissing) {
    // The size limit is 262144 bytes here. Ten thousand levels still fit under it at about 20,000
    // characters, so that case is refused for its depth.
    const Case refused[] = {
        {"10,000 deep", R"({"Ads":)" + Deep(10'000) + "}", kTooDeep},
        {"1,000,000 deep", Deep(1'000'000), "over the limit of 262144 bytes"},
        {"oversized", R"({"TestDeviceIds":)" + Long(R"("id")") + "}", "over the limit of 262144 bytes"},
    };
    for (const auto& c : refused) {
        Engine::LogCapture log;
        EXPECT_FALSE(Platform::Settings::LoadText(c.text)) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.said)) << c.name;
        EXPECT_TRUE(log.Contains("every setting reads empty")) << c.name;
        EXPECT_EQ(Platform::Settings::Get("RemoteConfigUrl"), "") << c.name;
    }
    // Settings are texts: a number is taken as its JSON text, whatever its size, and a member of
    // another type reads as missing, with a warning.
    ASSERT_TRUE(Platform::Settings::LoadText(R"({"RemoteConfigUrl":{"x":1},"Big":1e308,"TestDeviceIds":"one"})"));
    // The capture starts after loading, so the two warnings counted below come from the reads:
    // RemoteConfigUrl holds an object and TestDeviceIds a text instead of a list. Big is a number
    // and reads without a warning.
    Engine::LogCapture log;
    EXPECT_EQ(Platform::Settings::Get("RemoteConfigUrl"), "");
    EXPECT_EQ(Platform::Settings::Get("Big"), "1e+308");
    EXPECT_TRUE(Platform::Settings::GetList("TestDeviceIds").empty());
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 2u);
}

// ---- view templates --------------------------------------------------------------------------------

TEST(TemplateReader, RefusesHostileTemplatesAndReadsAnOutOfRangeNumberAsUnreadable) {
    // Every node adds two levels, its object and its children array, so 10,000 nodes make about
    // 20,000. At 26 characters a node the text is near 260,000, under the size limit, and the
    // depth check is the one that refuses it.
    std::string deepNodes;
    for (int i = 0; i < 10'000; ++i) deepNodes += R"({"name":"n","children":[)";
    deepNodes += "{\"name\":\"leaf\"}";
    for (int i = 0; i < 10'000; ++i) deepNodes += "]}";
    const Case refused[] = {
        {"10,000 deep", deepNodes, kTooDeep},
        {"1,000,000 deep", Deep(1'000'000), kTooBig},
        {"oversized", R"({"children":)" + Long(R"({"name":"c"})") + "}", kTooBig},
        {"wrongly typed member", R"({"children":{"name":"c"}})", "\"children\" must be an array"},
    };
    for (const auto& c : refused) {
        TempDir root;
        std::filesystem::create_directories(root / "T");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the scan.
        std::ofstream(root / "T/V.view.json") << c.text;
        std::string error;
        auto catalog = Engine::AssetCatalog::Scan(root.Path().string(), error);
        ASSERT_TRUE(catalog) << error;
        // The scan accepts the file, because the refusal comes at loading: a null result plus a
        // message in error. The catalog name T/V is the path without its .view.json ending.
        EXPECT_EQ(Engine::detail::LoadAssetFile(*catalog, *catalog->Find("T/V"), error), nullptr) << c.name;
        EXPECT_NE(error.find(c.said), std::string::npos) << c.name << ": " << error.substr(0, 300);
        EXPECT_LT(error.size(), 1500u) << c.name;
    }

    Engine::LogCapture log;
    std::string error;
    // 1e300 fits the double that JSON numbers are parsed to but not a float. Unlike the cases
    // above this is no reason to refuse the template: it loads with a warning.
    auto tpl = Engine::ViewTemplate::FromJson("T/V", Json::parse(R"({"rect":{"sizeDelta":[1e300, 5]}})"), error);
    ASSERT_TRUE(tpl) << error;
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "1e+300 is out of range for a float"));
    auto* go = tpl->Instantiate(nullptr);
    EXPECT_EQ(go->GetRectTransform()->SizeDelta().x, 100.f) << "the field keeps its default";
    Engine::Scene::DestroyAll();
}

// ---- the remote configuration's state file -----------------------------------------------------------

TEST(RemoteStateReader, RefusesAHostileStateFileAndStartsFromTheDefaults) {
    // A million levels make about 2,000,000 characters, under this reader's limit of 3145728
    // bytes, so here that case is refused for depth and not for size as with the other readers.
    const Case cases[] = {
        {"10,000 deep", R"({"activated":{"BackGiftHours":"24"},"x":)" + Deep(10'000) + "}", kTooDeep},
        {"1,000,000 deep", R"({"x":)" + Deep(1'000'000) + "}", kTooDeep},
        {"oversized", R"({"activated":{"ADConfig":)" + Long(R"("row")") + "}}", "over the limit of 3145728 bytes"},
        {"number out of range", R"({"activated":{"BackGiftHours":"24"},"lastFetchUtcMs":9223372036854775808})",
         "lastFetchUtcMs 9223372036854775808 is not a time in range"},
        {"wrongly typed member", R"({"activated":{"BackGiftHours":24},"lastFetchUtcMs":"yesterday"})",
         R"(lastFetchUtcMs "yesterday" is not a time in range)"},
    };
    for (const auto& c : cases) {
        TempDir folder;
        std::ofstream(folder / Platform::RemoteConfigStandIn::StateFileName) << c.text;
        Engine::LogCapture log;
        // The constructor reads the state file, so the file must be written and the capture
        // started before this line.
        Platform::RemoteConfigStandIn service(folder.Path().string(), "");
        EXPECT_TRUE(log.Contains(c.said)) << c.name;
        for (const auto& e : log.Entries()) EXPECT_LT(e.text.size(), 1500u) << c.name;
        if (c.name == std::string("wrongly typed member")) {
            EXPECT_TRUE(log.Contains(R"(the activated value "BackGiftHours" is not a text)"));
        }
        // The value 24 survives just in the out-of-range case, where the bad fetch time is dropped
        // and the activated values are kept. Deep or oversized text loses the whole file, and in
        // the wrongly typed case the value itself is not a text. The name is made a std::string so
        // that contents are compared, not pointers.
        EXPECT_EQ(service.GetValue("BackGiftHours").StringValue(), c.name == std::string("number out of range") ? "24" : "")
            << c.name;
    }
}

// A stored fetch time past the int64 range used to read as a time far in the past or future and
// hold every later fetch off; it now reads as unreadable, so the next fetch goes ahead.
TEST(RemoteStateReader, AnOutOfRangeFetchTimeDoesNotHoldTheNextFetchOff) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    Engine::MainThread::MarkCurrent();
    TempDir folder;
    std::ofstream(folder / Platform::RemoteConfigStandIn::StateFileName)
        << R"({"activated":{},"lastFetchUtcMs":9223372036854775808})";
    std::ofstream(folder / "values.json") << R"({"BackGiftHours":"24"})";
    Platform::RemoteConfigStandIn service(folder.Path().string(), "file:values.json");
    auto settings = service.SetConfigSettingsAsync({43'200'000, 60'000});
    auto fetch = service.FetchAndActivateAsync();
    // Ten frames are the upper bound, so a fetch that is held off fails the check after the loop
    // instead of hanging the test.
    for (int i = 0; i < 10 && !fetch.IsDone(); ++i) {
        clock->Advance(1.0 / 60);
        Engine::FrameLoop::Tick();
    }
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(service.GetValue("BackGiftHours").StringValue(), "24");
}
