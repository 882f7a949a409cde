/*
 * Runs ImageDownloader against a local HTTP server and a temporary cache folder. URLs are queued
 * and handled one at a time: a cached file is answered without a request, otherwise the picture is
 * fetched, retried up to the given count, and stored under a hash of its URL. Results arrive
 * through two events, which the fixture records as picture widths and error texts. The server
 * makes a picture's width equal to the length of its path, so a width tells which URL was
 * answered. Tests tick until the downloader is idle, then compare these records with the server's
 * request log.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "support/TempDir.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/Md5.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/image/ImageDownloader.h"
#include "support/HttpTestServer.h"

using TestSupport::HttpTestServer;
using TestSupport::TickUntil;

namespace {

// Encodes a picture one pixel high; its width is the only thing that tells it from another.
std::string Png(int width) {
    auto png = Engine::ImageCodec::EncodePng(Engine::Texture2D(width, 1));
    return std::string(png.begin(), png.end());
}

// Paths starting with "/pic" get a picture as wide as the path is long: "/pic/a.png" has 10
// characters, so 10 pixels. The other answers are a page that is no picture, a stall, and 404.
HttpTestServer::Response Serve(const HttpTestServer::Request& r) {
    if (r.path.rfind("/pic", 0) == 0) return HttpTestServer::Response::Text(200, Png(int(r.path.size())), "image/png");
    if (r.path == "/html.png") return HttpTestServer::Response::Text(200, "<html>sorry</html>", "text/html");
    if (r.path == "/stall.png") return HttpTestServer::Response::Stall();
    return HttpTestServer::Response::Text(404, "nope");
}

class ImageDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetClock(std::make_shared<Engine::ManualClock>()); }

    // Records what the downloader reports.
    void Listen(ImageDownloader& d) {
        // A null texture is recorded as -1, which can't be mistaken for a real width.
        d.OnImageDownloaded().Add([this](Engine::TexturePtr t) { widths.push_back(t ? t->Width() : -1); });
        d.OnErrorMessage().Add([this](std::string m) { errors.push_back(std::move(m)); });
    }
    // Ticks until the queue is idle; false means it was still busy when the time ran out.
    bool Drain(ImageDownloader& d, double seconds = 20) {
        return TickUntil([&] { return !d.IsDownloading(); }, seconds);
    }
    // Counts exact path matches, so each retry of a URL adds one.
    size_t RequestsFor(const std::string& path) {
        size_t n = 0;
        for (auto& r : server.Requests()) n += r.path == path;
        return n;
    }

    TempDir dir;
    HttpTestServer server{Serve};
    std::vector<int> widths;
    std::vector<std::string> errors;
};

}  // namespace

TEST_F(ImageDownloaderTest, CachedUrlsAreAnsweredInOrderWithoutARequest) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    // The widths are deliberately unsorted, so the comparison below also proves the order of the
    // answers.
    for (int w : {4, 2, 7}) {
        std::string url = server.Url("/cached" + std::to_string(w) + ".png");
        // Writing straight to CachePath puts the file where the downloader looks for it, without a
        // download.
        std::ofstream(d.CachePath(url), std::ios::binary) << Png(w);
    }
    for (int w : {4, 2, 7}) d.DownloadImage(server.Url("/cached" + std::to_string(w) + ".png"));
    ASSERT_TRUE(Drain(d));
    EXPECT_EQ(widths, (std::vector<int>{4, 2, 7}));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(ImageDownloaderTest, DownloadsOnceThenReadsTheCacheFile) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    std::string url = server.Url("/pic/a.png");
    d.DownloadImage(url);
    ASSERT_TRUE(Drain(d));
    ASSERT_EQ(widths.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(dir / (Engine::Md5::Hex(url) + ".png")));
    auto back = d.GetImageFromUrl(url);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Width(), widths[0]);
    // The second call is answered from the file: the widths grow to two while the requests stay at
    // one.
    d.DownloadImage(url);
    Drain(d);
    EXPECT_EQ(RequestsFor("/pic/a.png"), 1u);
    EXPECT_EQ(widths.size(), 2u);
}

TEST_F(ImageDownloaderTest, AnAlwaysFailingUrlIsTriedThreeTimesReportedOnceAndTheQueueGoesOn) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    d.DownloadImage(server.Url("/gone.png"));
    d.DownloadImage(server.Url("/pic/next.png"));
    ASSERT_TRUE(Drain(d));
    // The 3 given to the constructor counts all attempts, not extra ones after the first. The
    // error is raised once, after the last of them.
    EXPECT_EQ(RequestsFor("/gone.png"), 3u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Download Failed: HTTP/1.1 404 Not Found");
    EXPECT_EQ(widths.size(), 1u);  // the next URL only
    EXPECT_FALSE(d.IsDownloading());
}

TEST_F(ImageDownloaderTest, AnAnswerThatIsNotAPictureIsNeverCached) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    std::string url = server.Url("/html.png");
    d.DownloadImage(url);
    ASSERT_TRUE(Drain(d));
    // Status 200 is not enough: a body that can't be decoded is a failed attempt and is retried
    // like a 404.
    EXPECT_EQ(RequestsFor("/html.png"), 3u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a picture"), std::string::npos);
    EXPECT_TRUE(widths.empty());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));  // no cache file, no temporary left
    Engine::LogCapture log;
    EXPECT_EQ(d.GetImageFromUrl(url), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Image not found in cache. Consider downloading it first."));
}

TEST_F(ImageDownloaderTest, ZeroRetriesSkipsEveryUncachedUrl) {
    // With zero attempts an uncached URL is dropped without a request, a picture or an error.
    ImageDownloader d(0, dir.Path());
    Listen(d);
    d.DownloadImage(server.Url("/pic/x.png"));
    Drain(d);
    // The condition is never true, so this just lets 0.2 s pass for anything late to show up.
    TickUntil([] { return false; }, 0.2);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(widths.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(ImageDownloaderTest, UrlsQueuedWhileRunningAreServedInTurnOneAtATime) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    d.DownloadImage(server.Url("/pic/1.png"));
    EXPECT_TRUE(d.IsDownloading());
    d.DownloadImage(server.Url("/pic/22.png"));
    d.DownloadImage(server.Url("/pic/333.png"));
    size_t maxInFlight = 0;
    ASSERT_TRUE(TickUntil([&] {
        // Sampled at each tick. A peak of exactly 1 shows both that a request was seen and that no
        // two were seen together.
        maxInFlight = std::max(maxInFlight, Engine::HttpClient::InFlightCount());
        return !d.IsDownloading();
    }));
    EXPECT_EQ(maxInFlight, 1u);
    auto w = [](const char* p) { return int(std::string(p).size()); };
    // The path lengths are 10, 11 and 12, so the widths must rise in the order of queueing.
    EXPECT_EQ(widths, (std::vector<int>{w("/pic/1.png"), w("/pic/22.png"), w("/pic/333.png")}));
}

TEST_F(ImageDownloaderTest, CacheFileNameHashesTheExactUtf8Text) {
    std::string base = "http://host/a/";
    EXPECT_EQ(ImageDownloader::CacheFileName(base + "pic.png"), Engine::Md5::Hex(base + "pic.png") + ".png");
    struct Case {
        std::string url, extension;
    };
    // The extension starts at the last dot of the last path segment and keeps a query string. A
    // lone final dot gives none, and neither does a dot in the host or a folder.
    for (const Case& c : {Case{"http://h/a/b", ""}, Case{"http://h/x.", ""}, Case{"http://h/p.png?x=1", ".png?x=1"},
                          Case{"http://h.com/dir.d/file", ""}, Case{"http://h/a.tar.gz", ".gz"}}) {
        EXPECT_EQ(ImageDownloader::CacheFileName(c.url), Engine::Md5::Hex(c.url) + c.extension) << c.url;
    }
    EXPECT_NE(ImageDownloader::CacheFileName("http://h/Pic.png"), ImageDownloader::CacheFileName("http://h/pic.png"));
    // Letters outside ASCII are hashed as their bytes: these two never share a file.
    EXPECT_NE(ImageDownloader::CacheFileName("http://h/\xC3\xA9.png"), ImageDownloader::CacheFileName("http://h/\xC3\xA8.png"));
    // The well-known MD5 of "abc", in lower-case hex.
    EXPECT_EQ(ImageDownloader::GetHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(ImageDownloaderTest, AUrlWhoseExtensionIsNotAPlainFileNameIsRefused) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    // The text after the last dot holds a backslash, so no cache path is made. The server would
    // answer this path, since it starts with "/pic"; the single request counted below therefore
    // belongs to ok.png.
    std::string url = server.Url("/pic.x\\..\\y");
    EXPECT_TRUE(d.CachePath(url).empty());
    d.DownloadImage(url);
    d.DownloadImage(server.Url("/pic/ok.png"));
    ASSERT_TRUE(Drain(d));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(widths.size(), 1u);
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ImageDownloaderTest, AStalledConnectionFailsInsteadOfHoldingTheQueue) {
    // One attempt, so the stall is waited out once before the queue moves on.
    ImageDownloader d(1, dir.Path());
    d.SetStallLimits(5, 1);  // this server never answers: give up after 1 s without data
    Listen(d);
    d.DownloadImage(server.Url("/stall.png"));
    d.DownloadImage(server.Url("/pic/after.png"));
    ASSERT_TRUE(Drain(d, 15));
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(widths.size(), 1u);
}

TEST_F(ImageDownloaderTest, AListenerThatThrowsDoesNotCountAsAFailure) {
    ImageDownloader d(3, dir.Path());
    Listen(d);
    // Added after the recording listener, so the width is noted before the throw. Two requests for
    // two URLs show that the exception caused no retry.
    d.OnImageDownloaded().Add([](Engine::TexturePtr) { throw std::runtime_error("listener bug"); });
    d.DownloadImage(server.Url("/pic/a.png"));
    d.DownloadImage(server.Url("/pic/b.png"));
    ASSERT_TRUE(Drain(d));
    EXPECT_EQ(widths.size(), 2u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(ImageDownloaderTest, DestroyedMidDownloadRaisesNothingMore) {
    auto d = std::make_unique<ImageDownloader>(3, dir.Path());
    Listen(*d);
    d->DownloadImage(server.Url("/pic/a.png"));
    d->DownloadImage(server.Url("/pic/b.png"));
    // Destroyed while work is queued. The fixture's vectors outlive the downloader, so a late
    // event would show up in widths.
    d.reset();
    // Wait for the open request to end first, as its completion is the moment a late event could
    // come.
    TickUntil([] { return Engine::HttpClient::InFlightCount() == 0; });
    TickUntil([] { return false; }, 0.2);
    EXPECT_TRUE(widths.empty());
    // The first request may or may not have reached the server by then; the second URL must not be
    // asked for.
    EXPECT_LE(server.Requests().size(), 1u);
}
