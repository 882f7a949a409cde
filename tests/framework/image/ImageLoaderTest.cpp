/*
 * Covers the loading layers from the single loader up to the batch. ImageLoader tries memory, then
 * the file cache, then the network, as a routine run by a host component. ImageQueuedLoader limits
 * how many such routines run at once, and ImageBatchLoader gathers the answers for a list of URLs
 * into one result. The fixture shares one memory cache and one storage cache with the loaders it
 * makes, so tests can fill the caches beforehand and inspect them afterwards. The last test checks
 * the manager that owns both caches.
 */
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/image/ImageCodec.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/AppPaths.h"
#include "framework/image/ImageBatchLoader.h"
#include "framework/image/ImageCacheManager.h"
#include "framework/image/ImageLoader.h"
#include "framework/image/ImageQueuedLoader.h"
#include "support/HttpTestServer.h"

using TestSupport::HttpTestServer;
using TestSupport::TickUntil;

namespace {

// An empty component; it exists to have routines started on it.
struct Host : Engine::ComponentBase<Host> {};

Engine::TexturePtr Tex(int width) { return std::make_shared<Engine::Texture2D>(width, 1); }

// As wide as the path is long, so "/pic/n" gives 6 pixels; a path without that prefix gets 404.
HttpTestServer::Response Serve(const HttpTestServer::Request& r) {
    if (r.path.rfind("/pic", 0) == 0) {
        auto png = Engine::ImageCodec::EncodePng(Engine::Texture2D(int(r.path.size()), 1));
        return HttpTestServer::Response::Text(200, std::string(png.begin(), png.end()), "image/png");
    }
    return HttpTestServer::Response::Text(404, "nope");
}

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Loaders made here share the fixture's caches, so a picture stored by one is a hit for
    // another.
    std::shared_ptr<ImageLoader> MakeLoader() { return std::make_shared<ImageLoader>(memory, storage); }

    TempDir dir;
    HttpTestServer server{Serve};
    std::shared_ptr<MemoryCache> memory = std::make_shared<MemoryCache>(100);
    std::shared_ptr<StorageCache> storage = std::make_shared<StorageCache>(dir.Path());
    Host* host = nullptr;
};

}  // namespace

TEST_F(ImageLoaderTest, MemoryThenFileThenNetwork) {
    auto loader = MakeLoader();
    std::vector<int> got;
    // Null is recorded as -1, so a failed load still counts as an answer.
    auto record = [&](Engine::TexturePtr t) { got.push_back(t ? t->Width() : -1); };

    memory->Set("m", Tex(1));
    host->StartRoutine(loader->LoadImage("http://unused/", "m", record));
    storage->Set("s", *Tex(2));
    host->StartRoutine(loader->LoadImage("http://unused/", "s", record));
    EXPECT_EQ(got, (std::vector<int>{1, 2}));  // both within the first step
    // A file hit is copied into memory, so the next load of "s" needn't read the disk.
    EXPECT_TRUE(memory->Contains("s"));

    host->StartRoutine(loader->LoadImage(server.Url("/pic/n"), "n", record));
    // The network load has started but can't have answered yet, unlike the two cache hits.
    EXPECT_EQ(got.size(), 2u);
    ASSERT_TRUE(TickUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got[2], int(std::string("/pic/n").size()));
    EXPECT_TRUE(memory->Contains("n"));
    EXPECT_NE(storage->Get("n"), nullptr);

    host->StartRoutine(loader->LoadImage(server.Url("/gone"), "g", record));
    ASSERT_TRUE(TickUntil([&] { return got.size() == 4; }));
    EXPECT_EQ(got[3], -1);
    // An empty URL with an uncached key ends without calling back, so the count stays at 4. The
    // two requests are for "n" and one for the missing picture, which is not retried.
    host->StartRoutine(loader->LoadImage("", "e", record));
    TickUntil([] { return false; }, 0.1);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ImageLoaderTest, GetImageDoesNotCopyAFileHitIntoMemory) {
    auto loader = MakeLoader();
    storage->Set("k", *Tex(3));
    // GetImage reads both caches but leaves them as they are, whereas LoadImage copies a file hit
    // into memory.
    ASSERT_NE(loader->GetImage("k"), nullptr);
    EXPECT_FALSE(memory->Contains("k"));
    EXPECT_EQ(loader->GetImage("none"), nullptr);
}

TEST_F(ImageLoaderTest, QueuedLoaderBoundsConcurrentLoads) {
    ImageQueuedLoader queued(MakeLoader(), host, 2);
    int done = 0;
    // Five loads with a limit of 2: two start at once and three wait, until a finished load frees
    // its place.
    for (int i = 0; i < 5; ++i) queued.LoadImage(server.Url("/pic/" + std::to_string(i)), [&](Engine::TexturePtr t) {
        done += t != nullptr;
    });
    EXPECT_EQ(queued.CurrentLoadCount(), 2);
    EXPECT_EQ(queued.PendingCount(), 3u);
    size_t maxInFlight = 0;
    ASSERT_TRUE(TickUntil([&] {
        maxInFlight = std::max(maxInFlight, Engine::HttpClient::InFlightCount());
        return done == 5;
    }));
    EXPECT_LE(maxInFlight, 2u);
    EXPECT_EQ(queued.CurrentLoadCount(), 0);
    // Cached under a key that is a plain file name, so the second round needs no network.
    EXPECT_NE(storage->Get(ImageQueuedLoader::KeyOf(server.Url("/pic/0"))), nullptr);
    queued.LoadImage(server.Url("/pic/0"), [&](Engine::TexturePtr t) { done += t != nullptr; });
    // The cached picture is answered inside the call, so done goes from 5 to 6 without a tick.
    EXPECT_EQ(done, 6);
    EXPECT_EQ(server.Requests().size(), 5u);
}

TEST_F(ImageLoaderTest, QueuedLoaderWithoutAHostFailsInsteadOfHanging) {
    ImageQueuedLoader queued(MakeLoader(), host, 1);
    // Without its host no routine can run, so each load must answer null at once and give its
    // place back. With a limit of 1, a place kept by the first load would leave the other two
    // waiting.
    Engine::Object::Destroy(host->GetGameObject());
    int nulls = 0;
    for (int i = 0; i < 3; ++i) queued.LoadImage(server.Url("/pic/x"), [&](Engine::TexturePtr t) { nulls += !t; });
    EXPECT_EQ(nulls, 3);
    EXPECT_EQ(queued.CurrentLoadCount(), 0);
}

TEST_F(ImageLoaderTest, BatchLoadsEachUrlOnceAndAnswersOnce) {
    // The limit of 10 is above the batch size, so queueing plays no part in the result.
    auto queued = std::make_shared<ImageQueuedLoader>(MakeLoader(), host, 10);
    ImageBatchLoader batch(queued);
    int calls = 0;
    ImageBatchLoader::Result result;
    std::string a = server.Url("/pic/a"), bad = server.Url("/gone");
    // The repeated URL is fetched once, which makes two requests for three entries. The failed one
    // still counts towards finishing but is left out of the result.
    batch.LoadImages({a, a, bad}, [&](const ImageBatchLoader::Result& r) {
        ++calls;
        result = r;
    });
    ASSERT_TRUE(TickUntil([&] { return calls > 0; }));
    // Keeps ticking after the first answer, so a second one would be caught.
    TickUntil([] { return false; }, 0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result.size(), 1u);
    EXPECT_TRUE(result.count(a));
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ImageLoaderTest, BatchOfCachedUrlsAnswersOnceWithAll) {
    auto queued = std::make_shared<ImageQueuedLoader>(MakeLoader(), host, 10);
    // Stored under KeyOf, the key the queued loader derives from a URL; under the bare URL it
    // would be missed.
    memory->Set(ImageQueuedLoader::KeyOf("u1"), Tex(1));
    memory->Set(ImageQueuedLoader::KeyOf("u2"), Tex(2));
    ImageBatchLoader batch(queued);
    std::vector<size_t> answers;
    batch.LoadImages({"u1", "u2"}, [&](const ImageBatchLoader::Result& r) { answers.push_back(r.size()); });
    batch.LoadImages({}, [&](const ImageBatchLoader::Result& r) { answers.push_back(r.size()); });
    // Cached answers arrive while the batch is still being started, yet it must wait for both: one
    // answer of size 2, not an early one of size 1. An empty list answers at once with an empty
    // result.
    EXPECT_EQ(answers, (std::vector<size_t>{2, 0}));
}

TEST(ImageCacheManager, MakesItsFolderUnderThePersistentDataPath) {
    TempDir dir;
    // Set before Instance is asked for, since the manager makes its folder under this path.
    Framework::AppPaths::SetPersistentDataPath(dir.Path());
    auto& m = ImageCacheManager::Instance();
    EXPECT_TRUE(std::filesystem::is_directory(dir / "ImageStorage"));
    EXPECT_EQ(m.GetMemoryCache()->Capacity(), 100);
    m.GetMemoryCache()->Set("k", std::make_shared<Engine::Texture2D>(1, 1));
    m.GetStorageCache()->Set("k", Engine::Texture2D(1, 1));
    m.GetStorageCache()->Set("j", Engine::Texture2D(1, 1));
    // Removes the key from memory and storage together; "j" stays until everything is cleared.
    m.RemoveCacheForKey("k");
    EXPECT_FALSE(m.GetMemoryCache()->Contains("k"));
    EXPECT_EQ(m.GetStorageCache()->Get("k"), nullptr);
    m.ClearAllCaches();
    EXPECT_EQ(m.GetStorageCache()->Get("j"), nullptr);
}
