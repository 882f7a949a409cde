/*
 * Exercises the local cloud store: how a patch merges into a document, when an operation
 * completes, what survives reopening, and how failures, hangs and offline mode reach the caller.
 * Operations return tasks that finish on the main thread, so a test has to run frames through
 * Frame or Finish before it can see a result. Peek, Put and CallCount go to the store directly and
 * need no frames. The seed import is tested on the same kind of in-memory store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/MainThread.h"
#include "platform/CloudStore.h"
#include "platform/Network.h"

using Engine::Json;
using Platform::CloudStore;
using Platform::LocalCloudStore;

namespace {

// Runs whatever was posted to the main thread; without this call no completion arrives during a
// test.
void Frame() { Engine::MainThread::RunPosted(); }

// Runs frames until the task is done, ten at most by default, so a task that never ends can't keep
// the loop going. Result throws the task's failure again, which the EXPECT_THROW checks around
// this helper rely on.
template <class T>
T Finish(const Engine::Task<T>& task, int maxFrames = 10) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
    return task.Result();
}
void Finish(const Engine::Task<void>& task, int maxFrames = 10) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Frame();
    // There is no value to return; the call is made so that a failed task throws here as well.
    task.Result();
}

}  // namespace

TEST(CloudStoreMerge, MapsMergeAndEverythingElseReplaces) {
    struct Case {
        const char* name;
        const char* stored;
        const char* patch;
        const char* expected;
    };
    // Merging goes on only where both sides hold a map, at any depth: in the nested case d1 keeps
    // t as 2 while s becomes 5, and d2 is added beside it. A null in the patch is stored as a
    // value and does not remove the field.
    const Case cases[] = {
        {"new field added", R"({"a":1})", R"({"b":2})", R"({"a":1,"b":2})"},
        {"scalar replaced", R"({"a":1})", R"({"a":"x"})", R"({"a":"x"})"},
        {"array replaced, not merged", R"({"a":[1,2,3]})", R"({"a":[9]})", R"({"a":[9]})"},
        {"null replaces", R"({"a":{"x":1}})", R"({"a":null})", R"({"a":null})"},
        {"nested maps merge", R"({"m":{"d1":{"s":1,"t":2}}})", R"({"m":{"d1":{"s":5},"d2":{"s":3}}})",
         R"({"m":{"d1":{"s":5,"t":2},"d2":{"s":3}}})"},
        {"map replaces a scalar", R"({"a":3})", R"({"a":{"x":1}})", R"({"a":{"x":1}})"},
    };
    for (const auto& c : cases) {
        Json target = Json::parse(c.stored);
        CloudStore::MergeInto(target, Json::parse(c.patch));
        EXPECT_EQ(target, Json::parse(c.expected)) << c.name;
    }
}

TEST(LocalCloudStore, CompletesOnTheMainThreadAfterItsLatency) {
    auto store = LocalCloudStore::Open(":memory:");
    // With a latency of three, two frames leave the write pending and the third completes it and
    // makes the document visible.
    store->SetLatencyFrames(3);
    auto write = store->SetMerge("Users", "p1", Json{{"Coin", 5}});
    EXPECT_FALSE(write.IsDone()) << "a completion is never inline";
    Frame();
    Frame();
    EXPECT_FALSE(write.IsDone());
    EXPECT_FALSE(store->Peek("Users", "p1")) << "the write reaches the store when it completes";
    Frame();
    EXPECT_TRUE(write.IsDone());
    EXPECT_EQ(*store->Peek("Users", "p1"), (Json{{"Coin", 5}}));
}

TEST(LocalCloudStore, GetDeleteAndReadAllOfACollection) {
    auto store = LocalCloudStore::Open(":memory:");
    // A document that doesn't exist is an empty result, not a failed task.
    EXPECT_FALSE(Finish(store->Get("Users", "nobody"))) << "no such document";

    Finish(store->SetMerge("EmailPlayer/u1/list", "m2", Json{{"title", "b"}}));
    Finish(store->SetMerge("EmailPlayer/u1/list", "m1", Json{{"title", "a"}}));
    // The same kind of list for another user, which must not turn up when u1's list is read.
    Finish(store->SetMerge("EmailPlayer/u2/list", "m9", Json{{"title", "other"}}));
    // A second write to m2 adds status beside the title and does not move m2 behind m1 in the
    // order.
    Finish(store->SetMerge("EmailPlayer/u1/list", "m2", Json{{"status", 2}}));

    auto all = Finish(store->GetAll("EmailPlayer/u1/list"));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, "m2") << "first-written order";
    EXPECT_EQ(all[0].data, (Json{{"title", "b"}, {"status", 2}}));
    EXPECT_EQ(all[1].id, "m1");

    Finish(store->Delete("EmailPlayer/u1/list", "m2"));
    // Deleting an id that isn't there completes without an error.
    Finish(store->Delete("EmailPlayer/u1/list", "missing"));
    EXPECT_FALSE(Finish(store->Get("EmailPlayer/u1/list", "m2")));
    EXPECT_EQ(Finish(store->GetAll("EmailPlayer/u1/list")).size(), 1u);
}

TEST(LocalCloudStore, KeepsItsDocumentsInItsOwnFile) {
    auto dir = std::filesystem::path(testing::TempDir()) / "cloud-store-file";
    // Clears anything left by an earlier run, which could otherwise satisfy the read below.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string path = (dir / "cloud.sqlite").string();
    {
        // The store is closed at the end of this block, so the second one can only get the
        // document from the file.
        auto store = LocalCloudStore::Open(path);
        ASSERT_TRUE(store);
        Finish(store->SetMerge("Users", "p1", Json{{"LevelId", 7}, {"Name", "it's \"quoted\""}}));
    }
    auto reopened = LocalCloudStore::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(*Finish(reopened->Get("Users", "p1")), (Json{{"LevelId", 7}, {"Name", "it's \"quoted\""}}));
    std::filesystem::remove_all(dir);
}

TEST(LocalCloudStore, FailuresCanBeInjectedPerCall) {
    auto store = LocalCloudStore::Open(":memory:");
    // Throw raises the error from the call itself, before there is a task; Fail, used below,
    // returns a task that fails once it is finished.
    store->FailNext(LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Throw, "cannot start");
    EXPECT_THROW(store->SetMerge("Users", "p1", Json{{"a", 1}}), Platform::CloudError);

    store->FailNext(LocalCloudStore::Op::Get, LocalCloudStore::Failure::Fail, "read failed");
    auto failed = store->Get("Users", "p1");
    EXPECT_THROW(Finish(failed), Platform::CloudError);

    // Each injection is used once.
    Finish(store->SetMerge("Users", "p1", Json{{"a", 1}}));
    EXPECT_TRUE(Finish(store->Get("Users", "p1")));
    // Calls that fail are counted too: one failed read and one good one.
    EXPECT_EQ(store->CallCount(LocalCloudStore::Op::Get), 2);
}

TEST(LocalCloudStore, FailuresCanBeAimedAtOneCollectionAndACallCanHang) {
    auto store = LocalCloudStore::Open(":memory:");
    // The failure waits for its own collection, so the read of another list passes without using
    // it up.
    store->FailNextOn("EmailSystem/android/1", LocalCloudStore::Op::GetAll, LocalCloudStore::Failure::Fail);
    EXPECT_TRUE(Finish(store->GetAll("EmailPlayer/u/list")).empty()) << "another collection is not hit";
    EXPECT_THROW(Finish(store->GetAll("EmailSystem/android/1")), Platform::CloudError);
    EXPECT_TRUE(Finish(store->GetAll("EmailSystem/android/1")).empty()) << "used once";

    store->FailNextOn("EmailPlayer/u/list", LocalCloudStore::Op::SetMerge, LocalCloudStore::Failure::Hang);
    auto hung = store->SetMerge("EmailPlayer/u/list", "m1", Json{{"status", 3}});
    // Three times the frames Finish allows by default, with the task still open and nothing
    // written.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(hung.IsDone()) << "a hung call never completes";
    EXPECT_FALSE(store->Peek("EmailPlayer/u/list", "m1"));
}

TEST(CloudSeed, AddsOnlyDocumentsNotYetStoredAndPutsTheUserIdIntoPaths) {
    auto store = LocalCloudStore::Open(":memory:");
    store->Put("EmailPlayer/dev-1/list", "kept", Json{{"title", "mine"}});
    std::string error;
    // The seed maps a collection path to its documents by id, and {UserID} in a path is replaced
    // with the given id.
    const char* seed = R"({
      "EmailSystem/android/1.1.9": {"b1": {"title": "news"}},
      "EmailPlayer/{UserID}/list": {"kept": {"title": "seeded"}, "p1": {"title": "gift"}, "bad": 3}})";
    // Two are added, b1 and p1: "kept" is already stored, and "bad" is a number where a document
    // has to be an object.
    EXPECT_EQ(Platform::CloudSeed::Import(*store, seed, "dev-1", error), 2) << error;
    EXPECT_EQ(store->Peek("EmailPlayer/dev-1/list", "kept")->at("title"), "mine") << "stored documents stay";
    EXPECT_TRUE(store->Peek("EmailPlayer/dev-1/list", "p1"));
    EXPECT_TRUE(store->Peek("EmailSystem/android/1.1.9", "b1"));

    // An id that could reach another collection adds no player mail.
    auto other = LocalCloudStore::Open(":memory:");
    EXPECT_EQ(Platform::CloudSeed::Import(*other, seed, "a/b", error), 1);
    // A seed that isn't an object returns -1, which keeps a refused seed apart from one that adds
    // nothing.
    EXPECT_EQ(Platform::CloudSeed::Import(*other, "[1]", "dev-1", error), -1);
}

TEST(LocalCloudStore, OfflineFailsEveryOperationAndNetworkReachabilityFollows) {
    auto store = LocalCloudStore::Open(":memory:");
    Finish(store->SetMerge("Users", "p1", Json{{"a", 1}}));
    // The switch also drives what Network reports, so it is turned back on before the final reads.
    store->SetOffline(true);
    EXPECT_FALSE(Platform::Network::IsReachable());
    EXPECT_THROW(Finish(store->Get("Users", "p1")), Platform::CloudError);
    EXPECT_THROW(Finish(store->SetMerge("Users", "p1", Json{{"a", 2}})), Platform::CloudError);
    EXPECT_THROW(Finish(store->Delete("Users", "p1")), Platform::CloudError);
    store->SetOffline(false);
    EXPECT_TRUE(Platform::Network::IsReachable());
    // The value is still 1, so neither the failed write nor the failed delete left a trace.
    EXPECT_EQ(*Finish(store->Get("Users", "p1")), (Json{{"a", 1}}));
}

TEST(LocalCloudStore, AStoreClosedBeforeItsCompletionFailsTheTask) {
    auto store = LocalCloudStore::Open(":memory:");
    auto read = store->Get("Users", "p1");
    // The read is still waiting when the store goes away; its task outlives the store and has to
    // fail instead of staying open for good.
    store.reset();
    EXPECT_THROW(Finish(read), Platform::CloudError);
}

TEST(LocalCloudStore, AFileThatIsNotADatabaseIsRefused) {
    auto dir = std::filesystem::path(testing::TempDir()) / "cloud-store-bad";
    std::filesystem::create_directories(dir);
    auto path = dir / "not-a-db.sqlite";
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fputs("this is not a database, just some text long enough to fill a header page.......", f);
        // Closed before Open is called, so that the whole text is on disk by then.
        std::fclose(f);
    }
    EXPECT_FALSE(LocalCloudStore::Open(path.string()));
    std::filesystem::remove_all(dir);
}
