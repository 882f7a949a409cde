/*
 * Checks how DataMgr exchanges the player record with the cloud: reading, uploading, deleting, and
 * comparing versions in SyncPlayerData. A local store stands in for the cloud and can be told to
 * fail, to answer late or to be offline. Calls return tasks or use a callback, and the tests run
 * frames until these finish. DataMgr is static, so login id, version and record carry over from
 * one step to the next and are reset where a test needs a clean start.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/PrefUtil.h"
#include "tests/framework/DataTestEnv.h"

using namespace Framework;
using Engine::DateTime;
using Engine::Json;
using Platform::LocalCloudStore;

namespace {

// The called flag tells a sync that reported failure from one that never answered; the other flags
// are false in both cases.
struct SyncResult {
    bool called = false;
    bool succ = false, newUser = false, sameTime = false;
    std::shared_ptr<OnlineData> cloud;
};

// Whole seconds of the test clock, the unit in which DataVersion is kept.
int64_t NowUnix() { return Engine::Time::UtcNow().ToUnixMilliseconds() / 1000; }

}  // namespace

// Starts with an initialised record and a login id, because reads and uploads are refused without
// one.
class DataMgrCloudTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        DataMgr::Init();
        DataMgr::SetPlatformId("fb-1");
    }

    SyncResult Sync() {
        SyncResult r;
        // The callback writes into the local result by reference, and frames are run here until it
        // has done so, at most 20.
        DataMgr::SyncPlayerData([&r](bool succ, bool newUser, bool sameTime, std::shared_ptr<OnlineData> cloud) {
            r = {true, succ, newUser, sameTime, std::move(cloud)};
        });
        for (int i = 0; i < 20 && !r.called; ++i) Frames(1);
        return r;
    }

    // Runs frames until the task is done, then returns its value. Result() throws if the task
    // failed, so a failing task needs RunUntilDone alone.
    template <class T>
    T Await(const Engine::Task<T>& task) {
        RunUntilDone(task);
        return task.Result();
    }
};

TEST_F(DataMgrCloudTest, SyncOutcomes) {
    // Each case arranges the store or the login and lists what the callback must report. A failed
    // read gives no new user, while a missing document gives a new user even when the upload after
    // it fails. In the case of coins that do not fit, 3,000,000,000 is above 2,147,483,647, the
    // largest signed 32-bit number.
    struct Case {
        const char* name;
        std::function<void(LocalCloudStore&)> arrange;
        bool succ, newUser, sameTime, hasCloud;
    };
    const Case cases[] = {
        {"the read fails",
         [](LocalCloudStore& c) { c.FailNext(LocalCloudStore::Op::Get, LocalCloudStore::Failure::Fail); }, false,
         false, false, false},
        {"the read cannot start",
         [](LocalCloudStore& c) { c.FailNext(LocalCloudStore::Op::Get, LocalCloudStore::Failure::Throw); }, false,
         false, false, false},
        {"no login id", [](LocalCloudStore&) { DataMgr::SetPlatformId(std::nullopt); }, false, false, false, false},
        {"a document that is not a record", [](LocalCloudStore& c) { c.Put("Users", "fb-1", Json{{"Coin", "many"}}); },
         false, false, false, false},
        {"a document whose coins do not fit a count",
         [](LocalCloudStore& c) { c.Put("Users", "fb-1", Json{{"Coin", 3000000000LL}}); }, false, false, false, false},
        {"a document whose level is a huge number",
         [](LocalCloudStore& c) { c.Put("Users", "fb-1", Json{{"LevelId", 1e300}}); }, false, false, false, false},
        {"no document, upload fails",
         [](LocalCloudStore& c) { c.FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Fail); }, false,
         true, false, false},
        {"no document, upload cannot start",
         [](LocalCloudStore& c) { c.FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Throw); }, false,
         true, false, false},
        {"no document", [](LocalCloudStore&) {}, true, true, false, false},
        {"the same version",
         [](LocalCloudStore& c) {
             // Local and cloud version are equal, which is the only thing that makes sameTime true
             // here.
             DataMgr::SetDataVersion(1700000000);
             OnlineData cloud;
             cloud.DataVersion = 1700000000;
             c.Put("Users", "fb-1", cloud.ToCloudDocument());
         },
         true, false, true, true},
        {"another version",
         [](LocalCloudStore& c) {
             DataMgr::SetDataVersion(1700000000);
             OnlineData cloud;
             // The versions differ by 500 seconds, so the callback hands over the cloud record for
             // a choice.
             cloud.DataVersion = 1700000500;
             cloud.Coin = 999;
             c.Put("Users", "fb-1", cloud.ToCloudDocument());
         },
         true, false, false, true},
    };
    for (const auto& c : cases) {
        // A case may log out, set a version or leave documents behind, so login, version and store
        // are new for every round.
        DataMgr::SetPlatformId("fb-1");
        DataMgr::SetDataVersion(0);
        auto fresh = LocalCloudStore::Open(":memory:");
        auto* store = fresh.get();
        Platform::CloudStore::Install(std::move(fresh));
        // Installing a new store replaces the former one, so the fixture's pointer must follow it.
        cloud = store;
        c.arrange(*store);

        SyncResult r = Sync();
        ASSERT_TRUE(r.called) << c.name;
        EXPECT_EQ(r.succ, c.succ) << c.name;
        EXPECT_EQ(r.newUser, c.newUser) << c.name;
        EXPECT_EQ(r.sameTime, c.sameTime) << c.name;
        EXPECT_EQ(bool(r.cloud), c.hasCloud) << c.name;
        // This holds after failed reads too. A flag left set would make SaveAsync refuse later
        // uploads.
        EXPECT_FALSE(DataMgr::IsFetchingData()) << c.name << ": a finished read never blocks uploads";
        if (std::string(c.name) == "another version") {
            EXPECT_EQ(r.cloud->Coin, 999);
            EXPECT_EQ(DataMgr::GetOnlineData()->Coin, 0) << "the player chooses; nothing is adopted here";
        }
        if (std::string(c.name) == "no document") {
            auto doc = store->Peek("Users", "fb-1");
            ASSERT_TRUE(doc);
            // The clock does not pass a full second during these few frames, so the version
            // written equals the present time.
            EXPECT_EQ((*doc)["DataVersion"], NowUnix());
            EXPECT_EQ(DataMgr::DataVersion(), NowUnix());
        }
    }
}

// The upload merges maps by key. The day 20260301 exists only in the cloud and stays, 20260302
// exists on both sides and takes the local value, and 20260310 is new. A list has no keys to merge
// by, so [7] replaces [1, 2, 3].
TEST_F(DataMgrCloudTest, AnUploadMergesDailyStatesTheLocalRecordLacks) {
    OnlineData older;
    older.DailyLevelState["20260301"] = DailyConfig{2, 3};
    older.DailyLevelState["20260302"] = DailyConfig{1, 0};
    older.AcquiredRebusIds = {1, 2, 3};
    cloud->Put("Users", "fb-1", older.ToCloudDocument());

    DataMgr::DailyLevelState()["20260302"] = DailyConfig{2, 1};
    DataMgr::DailyLevelState()["20260310"] = DailyConfig{1, 2};
    DataMgr::GetOnlineData()->AcquiredRebusIds = {7};
    EXPECT_TRUE(Await(DataMgr::SaveAsync()));

    Json doc = *cloud->Peek("Users", "fb-1");
    EXPECT_EQ(doc["DailyLevelState"], (Json{{"20260301", {{"levelState", 2}, {"SelectedThemeId", 3}}},
                                            {"20260302", {{"levelState", 2}, {"SelectedThemeId", 1}}},
                                            {"20260310", {{"levelState", 1}, {"SelectedThemeId", 2}}}}));
    EXPECT_EQ(doc["AcquiredRebusIds"], Json::array({7})) << "lists replace";
}

TEST_F(DataMgrCloudTest, AnUploadCarriesTheItemCountsAndStoresItsVersionWhenItCompletes) {
    // Three frames of delay leave time to look at the local record while the write is still under
    // way.
    cloud->SetLatencyFrames(3);
    ItemMgr::AddItem(EItemType::Coin, 75, ItemSource::InShopBuy, false, false, false);  // not saved yet
    auto upload = DataMgr::SaveAsync();
    EXPECT_EQ(DataMgr::DataVersion(), 0) << "the local record keeps its version until the write completes";
    EXPECT_TRUE(Await(upload));
    EXPECT_EQ(DataMgr::DataVersion(), NowUnix());
    // The version is written to the stored record as well, not only to the one in memory.
    EXPECT_EQ(Json::parse(PrefUtil::GetString(DataMgr::SaveKey))["DataVersion"], DataMgr::DataVersion());
    // The coins were added without a save, so the upload takes the counts from the item table and
    // not from the last stored record.
    EXPECT_EQ((*cloud->Peek("Users", "fb-1"))["Coin"], 75);
}

TEST_F(DataMgrCloudTest, UploadsAreRefusedWithoutLoginWhileOfflineAndWhileAReadRuns) {
    DataMgr::SetPlatformId(std::nullopt);
    EXPECT_FALSE(Await(DataMgr::SaveAsync()));
    EXPECT_EQ(DataMgr::DataVersion(), 0);
    // The refusal comes before the store is called, so nothing was sent.
    EXPECT_EQ(cloud->CallCount(LocalCloudStore::Op::SetMerge), 0);

    DataMgr::SetPlatformId("fb-1");
    DataMgr::IsOffline = true;
    EXPECT_FALSE(Await(DataMgr::SaveAsync()));
    EXPECT_FALSE(Await(DataMgr::DeleteAsync()));
    DataMgr::IsOffline = false;

    // The read is made to fail so that the last check shows the block being lifted on the failure
    // path too.
    cloud->FailNext(LocalCloudStore::Op::Get, LocalCloudStore::Failure::Fail);
    auto read = DataMgr::GetOnlineDataFromServer();
    EXPECT_TRUE(DataMgr::IsFetchingData());
    // Both calls must be refused while the read is still pending; no frames are run on purpose
    // before them.
    EXPECT_FALSE(Await(DataMgr::SaveAsync()));
    EXPECT_FALSE(Await(DataMgr::DeleteAsync()));
    RunUntilDone(read);
    EXPECT_TRUE(read.IsFaulted());
    EXPECT_TRUE(Await(DataMgr::SaveAsync())) << "allowed again once the failed read is over";
}

// Two failures reach the caller differently: a write that cannot start is logged and gives false,
// while one that starts and then fails throws from Result(). In both cases the version stays 0, so
// the record does not pass for uploaded.
TEST_F(DataMgrCloudTest, UploadFailures) {
    Engine::LogCapture log;
    cloud->FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Throw);
    EXPECT_FALSE(Await(DataMgr::SaveAsync())) << "a write that cannot start gives false";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1u);

    cloud->FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Fail);
    auto failed = DataMgr::SaveAsync();
    RunUntilDone(failed);
    EXPECT_THROW(failed.Result(), Platform::CloudError) << "a failed write fails the task";
    EXPECT_EQ(DataMgr::DataVersion(), 0);
}

TEST_F(DataMgrCloudTest, AReadWithoutLoginIdFailsWithItsMessage) {
    DataMgr::SetPlatformId("");
    auto read = DataMgr::GetOnlineDataFromServer();
    // The task is finished on return, without a frame, and carries the error until Result() throws
    // it.
    ASSERT_TRUE(read.IsDone());
    try {
        read.Result();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No UserID, Please set LoginUserID in DataMgr at first!!!");
    }
}

TEST_F(DataMgrCloudTest, DeleteNeedsTheNetworkAndRemovesTheDocument) {
    cloud->Put("Users", "fb-1", Json{{"Coin", 1}});
    cloud->SetOffline(true);
    EXPECT_FALSE(Await(DataMgr::DeleteAsync())) << "no network reachability";
    // Reachability is checked before the store is called, so the document is untouched.
    EXPECT_EQ(cloud->CallCount(LocalCloudStore::Op::Delete), 0);
    cloud->SetOffline(false);
    EXPECT_TRUE(Await(DataMgr::DeleteAsync()));
    EXPECT_FALSE(cloud->Peek("Users", "fb-1"));
}

// Sign-in dates are local calendar days and pay dates are UTC moments. The document holds both as
// UTC text, and reading must restore the kind, or the comparison with today's local date would be
// off by the time zone.
TEST_F(DataMgrCloudTest, DatesTravelAsUtcAndComeBackInTheirOwnKind) {
    clock->SetLocalOffsetMinutes(8 * 60);  // 17:00 local on 10 March
    DataMgr::SessionStart();
    auto localDay = DataMgr::LastSignDate();
    ASSERT_EQ(localDay, DateTime(2026, 3, 10, 0, 0, 0, Engine::DateTimeKind::Local));
    DataMgr::SetLastPayDate(Engine::Time::UtcNow());
    EXPECT_TRUE(Await(DataMgr::SaveAsync()));

    Json doc = *cloud->Peek("Users", "fb-1");
    // Local midnight of 10 March, eight hours ahead of UTC, is 16:00 UTC on 9 March.
    EXPECT_EQ(doc["LastSignDate"], "2026-03-09T16:00:00Z");
    EXPECT_EQ(doc["LastPayDate"], "2026-03-10T09:00:00Z");

    auto read = DataMgr::GetOnlineDataFromServer();
    auto back = Await(read);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->LastSignDate, localDay);
    EXPECT_EQ(back->LastSignDate.Kind(), Engine::DateTimeKind::Local);
    EXPECT_EQ(back->LastPayDate, DataMgr::LastPayDate());
    // Adopting the cloud copy on the same day counts no second sign-in day.
    DataMgr::SetOnlineData(back);
    // The adopted LastSignDate equals today's local date, so SignDays stays at 1.
    DataMgr::SessionStart();
    EXPECT_EQ(DataMgr::SignDays(), 1);
}
