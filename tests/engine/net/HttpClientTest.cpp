/*
 * Runs the HTTP client against small servers on the local machine and checks what reaches the
 * server and what comes back to the caller. A request is handed to Send or SendAsync, frames are
 * then ticked until the answer arrives, and the callback or task delivers it in one of those
 * frames. The fixture supplies a manual clock and a fresh folder for downloads. The tests cover
 * bodies and headers, kinds of failure, downloads to a file, aborting, waiting for libcurl to
 * open, and certificate checks.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/net/CurlLibrary.h"
#include "engine/runtime/LazyLibrary.h"
#include "support/HttpTestServer.h"

namespace fs = std::filesystem;
using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;
using TestSupport::HttpTestServer;
using TestSupport::TickUntil;

namespace {

// Each test gets its own temporary folder, so a test can list it and be sure that what it finds
// came from its own requests.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        // mkdtemp overwrites the six X characters in place with a unique ending, so it needs a
        // writable string, and the folder is known only after the call.
        std::string templ = (fs::temp_directory_path() / "clueway-http-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(templ.data()));
        folder = templ;
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure there instead of throwing out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    // Sends and runs frames until the callback has run.
    HttpResponse Run(HttpRequest request) {
        // The callback fills this local by reference, which works because the function goes on
        // ticking until the value is there. If the wait gives up, a default response is returned,
        // so the caller's checks fail normally instead of reading an empty optional.
        std::optional<HttpResponse> got;
        HttpClient::Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(TickUntil([&] { return got.has_value(); })) << "the request never ended";
        return got.value_or(HttpResponse{});
    }

    // The order of the names is whatever the file system gives, so sort them before comparing more
    // than one.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        return names;
    }

    // Binary mode and the stream copy keep zero bytes. A file that can't be opened reads as an
    // empty string.
    static std::string ReadFile(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path folder;
};

// Delivery must wait for a later frame so that a caller can finish its own setup after Send
// without its callback cutting in. The frame counter is taken before the call and inside the
// callback to prove it.
TEST_F(HttpClientTest, GetDeliversBodyInALaterFrameWithHeadersInOrder) {
    HttpTestServer server([](const HttpTestServer::Request& req) {
        return HttpTestServer::Response::Text(200, "hello " + req.path, "application/octet-stream");
    });
    std::optional<HttpResponse> got;
    int frameOfCall = int(Engine::Time::FrameCount());
    int frameOfAnswer = -1;
    // The empty header value is deliberate: libcurl reads a plain "X-Two:" as an order to drop
    // that header, so an empty one must be passed to it in another form to reach the server.
    HttpClient::Send(HttpRequest::Get(server.Url("/a?b=1")).WithHeader("X-One", "1").WithHeader("X-Two", ""),
                     [&](const HttpResponse& r) {
                         got = r;
                         frameOfAnswer = int(Engine::Time::FrameCount());
                     });
    EXPECT_FALSE(got) << "a callback must never run inside Send";
    ASSERT_TRUE(TickUntil([&] { return got.has_value(); }));
    EXPECT_GT(frameOfAnswer, frameOfCall);
    EXPECT_EQ(got->result, HttpResult::Success);
    EXPECT_EQ(got->statusCode, 200);
    EXPECT_EQ(got->error, "");
    EXPECT_EQ(got->body, "hello /a?b=1");
    // By the time the callback has run, the request no longer counts as in flight.
    EXPECT_EQ(HttpClient::InFlightCount(), 0u);

    auto reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    std::vector<std::string> mine;
    // The request also carries headers the test did not set, such as Host, so only the X- ones are
    // compared, in the order they arrived.
    for (auto& [n, v] : reqs[0].headers)
        if (n.starts_with("X-")) mine.push_back(n + "=" + v);
    EXPECT_EQ(mine, (std::vector<std::string>{"X-One=1", "X-Two="}));
}

TEST_F(HttpClientTest, TaskApiResolvesOnTheMainThread) {
    HttpTestServer server([](const auto&) { return HttpTestServer::Response::Text(201, "made"); });
    auto task = HttpClient::SendAsync(HttpRequest::Post(server.Url("/t"), "{}", "application/json"));
    // Even a very quick server can't complete the task here, since no frame has been ticked since
    // SendAsync.
    EXPECT_FALSE(task.IsDone());
    ASSERT_TRUE(TickUntil([&] { return task.IsDone(); }));
    HttpResponse r = task.Result();
    EXPECT_EQ(r.result, HttpResult::Success);
    EXPECT_EQ(r.statusCode, 201);
    EXPECT_EQ(r.body, "made");
}

TEST_F(HttpClientTest, PostBodiesArriveAsSent) {
    HttpTestServer server;
    // With one body part the whole body must equal it; with several, each must occur somewhere.
    // The form case shows the escaping: a space becomes %20, not a plus, & becomes %26, and é
    // becomes its two UTF-8 bytes, %C3%A9. The file part is built with an explicit length of 6
    // because it holds a zero byte that would otherwise end the string early.
    struct Case {
        HttpRequest request;
        std::string contentTypePrefix;
        std::vector<std::string> bodyParts;
    } cases[] = {
        {HttpRequest::Post(server.Url("/raw"), R"({"mId":102})", "application/json"), "application/json",
         {R"({"mId":102})"}},
        {HttpRequest::Post(server.Url("/xml"), "<a/>", "text/xml"), "text/xml", {"<a/>"}},
        {HttpRequest::PostForm(server.Url("/form"), {{"a", "1"}, {"b c", "x y&z=é"}}),
         "application/x-www-form-urlencoded",
         {"a=1&b%20c=x%20y%26z%3D%C3%A9"}},
        {HttpRequest::PostMultipart(server.Url("/multi"), {{"field", "plain value", "", ""},
                                                           {"file", std::string("\x01\x02\0bin", 6), "pic.png", "image/png"}}),
         "multipart/form-data; boundary=",
         {"name=\"field\"", "plain value", "name=\"file\"; filename=\"pic.png\"", "Content-Type: image/png",
          std::string("\x01\x02\0bin", 6)}},
    };
    for (auto& c : cases) {
        std::string url = c.request.url;
        HttpResponse r = Run(c.request);
        EXPECT_EQ(r.result, HttpResult::Success) << url << ": " << r.error;
        auto req = server.Requests().back();
        EXPECT_EQ(req.method, "POST") << url;
        EXPECT_TRUE(req.Header("Content-Type").starts_with(c.contentTypePrefix)) << url << ": " << req.Header("Content-Type");
        for (auto& part : c.bodyParts) EXPECT_NE(req.body.find(part), std::string::npos) << url << " lacks " << part;
        // A multipart body also holds boundary lines that the test can't predict, so an exact
        // comparison is made only for the other cases.
        if (c.bodyParts.size() == 1) {
            EXPECT_EQ(req.body, c.bodyParts[0]) << url;
        }
        // libcurl may add "Expect: 100-continue" to a POST and then hold the body back for a
        // reply, which costs time with servers that ignore it.
        EXPECT_EQ(req.Header("Expect"), "") << url;
    }
}

TEST_F(HttpClientTest, FailureKinds) {
    // An answer with an error status keeps its status and body and counts as ProtocolError. When
    // no usable answer arrives, the status is 0 and the body empty.
    HttpTestServer server([](const HttpTestServer::Request& req) {
        if (req.path == "/missing") return HttpTestServer::Response::Text(404, "no such page");
        if (req.path == "/broken") return HttpTestServer::Response::Text(500, "oops");
        if (req.path == "/stall") return HttpTestServer::Response::Stall();
        if (req.path == "/slow") return HttpTestServer::Response::Text(200, std::string(4000, 'x'));
        return HttpTestServer::Response::Drop();
    });
    // A port nobody listens on: bound, then closed.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed port lets the system pick a free one on bind, and getsockname then reads back
    // which it was. Once the socket is closed, a connection to that port is refused.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    std::string refused = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    // The fragments are matched with case, so "onnect" fits both "Connect" and "connect".
    struct Case {
        HttpRequest request;
        HttpResult result;
        long status;
        std::string error;  // a fragment of the error text
        std::string body;
    } cases[] = {
        {HttpRequest::Get(server.Url("/missing")), HttpResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "no such page"},
        {HttpRequest::Post(server.Url("/broken"), "x", "text/plain"), HttpResult::ProtocolError, 500, "500", "oops"},
        {HttpRequest::Get(refused), HttpResult::ConnectionError, 0, "onnect", ""},
        {HttpRequest::Get(server.Url("/drop")), HttpResult::ConnectionError, 0, "reply", ""},
        {HttpRequest::Get(server.Url("/stall")).WithTimeout(0.3), HttpResult::ConnectionError, 0, "timed out", ""},
        // Only the web: no other scheme is fetched, whatever URL a server hands out.
        {HttpRequest::Get("file:///etc/passwd"), HttpResult::ConnectionError, 0, "file", ""},
        // Header text that would smuggle a second header in is refused before anything is sent.
        {HttpRequest::Get(server.Url("/never")).WithHeader("X-A", "1\r\nX-Injected: 1"), HttpResult::DataProcessingError, 0,
         "invalid request header", ""},
    };
    for (auto& c : cases) {
        std::string url = c.request.url;
        HttpResponse r = Run(c.request);
        EXPECT_EQ(r.result, c.result) << url << ": " << r.error;
        EXPECT_EQ(r.statusCode, c.status) << url;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << url << ": " << r.error;
        EXPECT_EQ(r.body, c.body) << url;
    }
    // The bad header must be caught on the client's side: had the request gone out, the server
    // would have recorded this path.
    for (auto& req : server.Requests()) EXPECT_NE(req.path, "/never");
}

TEST_F(HttpClientTest, LowSpeedLimitEndsAStalledBody) {
    HttpTestServer server([](const auto&) {
        // One byte, then nothing: the rate falls under the limit at once.
        auto r = HttpTestServer::Response::Text(200, "xx");
        // StallMidBody sends half of the body, here one of the two bytes.
        r.action = HttpTestServer::Action::StallMidBody;
        return r;
    });
    // No total timeout is set, so the stall has to be ended by the speed limit: less than one byte
    // a second for one second. The connect timeout no longer matters once the connection stands.
    HttpResponse r = Run(HttpRequest::Get(server.Url("/")).WithLowSpeedLimit(1, 1).WithConnectTimeout(5));
    EXPECT_EQ(r.result, HttpResult::ConnectionError);
    EXPECT_NE(r.error.find("too slow"), std::string::npos) << r.error;
}

// A download goes to a temporary file first and takes the target's place only after success, so a
// reader of the target never meets a partial file or the text of an error page.
TEST_F(HttpClientTest, GetToFileReplacesTheTargetOnlyOnSuccess) {
    HttpTestServer server([](const HttpTestServer::Request& req) {
        if (req.path == "/missing") return HttpTestServer::Response::Text(404, "not here");
        if (req.path == "/drop") return HttpTestServer::Response::Drop();
        return HttpTestServer::Response::Text(200, std::string("\x89PNG\0data", 9), "image/png");
    });
    fs::path target = folder / "pic.png";

    HttpResponse ok = Run(HttpRequest::GetToFile(server.Url("/pic.png"), target.string()));
    EXPECT_EQ(ok.result, HttpResult::Success) << ok.error;
    // The bytes went to the file, so the body in the response stays empty.
    EXPECT_EQ(ok.body, "");
    EXPECT_EQ(ReadFile(target), std::string("\x89PNG\0data", 9));

    // Both failures are tried twice: with a target that doesn't exist, which must not be created,
    // and with the good file from above, which must keep its bytes.
    for (const char* path : {"/missing", "/drop"}) {
        fs::path other = folder / "other.png";
        HttpResponse bad = Run(HttpRequest::GetToFile(server.Url(path), other.string()));
        EXPECT_NE(bad.result, HttpResult::Success) << path;
        EXPECT_FALSE(fs::exists(other)) << path;
        // A failed refresh keeps the file already there.
        bad = Run(HttpRequest::GetToFile(server.Url(path), target.string()));
        EXPECT_NE(bad.result, HttpResult::Success) << path;
        EXPECT_EQ(ReadFile(target), std::string("\x89PNG\0data", 9)) << path;
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"pic.png"}) << "a temporary file was left behind";

    // A missing parent folder is a local failure, not a network one, hence DataProcessingError,
    // and the error names the path.
    HttpResponse noFolder = Run(HttpRequest::GetToFile(server.Url("/pic.png"), (folder / "no/such/dir.png").string()));
    EXPECT_EQ(noFolder.result, HttpResult::DataProcessingError);
    EXPECT_NE(noFolder.error.find("no/such/dir.png"), std::string::npos) << noFolder.error;
}

TEST_F(HttpClientTest, AbortEndsTheRequestAndLeavesNoFile) {
    HttpTestServer server([](const auto&) {
        auto r = HttpTestServer::Response::Text(200, std::string(100000, 'x'));
        // The transfer stops halfway through its 100,000 bytes and can't complete, so the abort is
        // sure to meet a running request.
        r.action = HttpTestServer::Action::StallMidBody;
        return r;
    });
    fs::path target = folder / "big.bin";
    std::optional<HttpResponse> got;
    auto id = HttpClient::Send(HttpRequest::GetToFile(server.Url("/big"), target.string()),
                               [&](const HttpResponse& r) { got = r; });
    // Wait until half the body has been written to the temporary file.
    ASSERT_TRUE(TickUntil([&] {
        for (auto& e : fs::directory_iterator(folder))
            if (fs::file_size(e.path()) > 0) return true;
        return false;
    }));
    EXPECT_TRUE(HttpClient::Abort(id));
    // The id is spent as soon as the first Abort succeeds, even though the callback has yet to
    // run. An unknown id, tried at the end, is also answered with false.
    EXPECT_FALSE(HttpClient::Abort(id));
    EXPECT_FALSE(got) << "the abort is delivered in a frame, not inside Abort";
    ASSERT_TRUE(TickUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->result, HttpResult::ConnectionError);
    EXPECT_EQ(got->error, "Request aborted");
    // The partly written temporary file must be gone by the time the abort has been reported.
    EXPECT_TRUE(FolderEntries().empty());
    EXPECT_FALSE(HttpClient::Abort(12345));
}

TEST_F(HttpClientTest, RequestsSentBeforeTheLibraryOpensWaitForItWithoutStoppingTheGame) {
    // Each test runs in its own process, where nothing has opened libcurl yet.
    if (Engine::CurlLibrary::Settled()) GTEST_SKIP() << "libcurl was opened earlier in this process";
    HttpTestServer server([](const HttpTestServer::Request& req) { return HttpTestServer::Response::Text(200, req.path); });
    // Holding the background work keeps libcurl unopened for as long as the test wants. It must
    // come before the first Send, which could otherwise start the opening.
    Engine::LazyLibrary::HoldBackground();
    std::vector<std::string> ended;
    // One string per ended request, the body on success and the error otherwise, records both the
    // outcome and the order of arrival.
    auto keep = [&](const HttpResponse& r) { ended.push_back(r.Succeeded() ? r.body : r.error); };
    HttpClient::Send(HttpRequest::Get(server.Url("/a")), keep);
    auto b = HttpClient::Send(HttpRequest::Get(server.Url("/b")), keep);
    HttpClient::Send(HttpRequest::Get(server.Url("/c")), keep);
    for (int i = 0; i < 5; ++i) Engine::FrameLoop::Tick();
    EXPECT_FALSE(Engine::CurlLibrary::Settled()) << "a request made the game's thread open the library";
    EXPECT_TRUE(ended.empty());
    // Requests that are still waiting for the library count as in flight.
    EXPECT_EQ(HttpClient::InFlightCount(), 3u);
    EXPECT_TRUE(HttpClient::Abort(b)) << "a request not yet started can be aborted";
    // One frame is enough to report the abort, although the library is still closed.
    Engine::FrameLoop::Tick();
    EXPECT_EQ(ended, std::vector<std::string>{"Request aborted"});

    Engine::LazyLibrary::ReleaseBackground();
    ASSERT_TRUE(TickUntil([&] { return ended.size() == 3; }));
    // The abort is known to come first, so sorting starts after it; /a and /c may finish in either
    // order.
    std::sort(ended.begin() + 1, ended.end());  // transfers run side by side
    EXPECT_EQ(ended, (std::vector<std::string>{"Request aborted", "/a", "/c"}));
}

// Three steps separate the two checks behind a TLS connection: an unknown issuer fails, the same
// server passes once its CA file is added, and a certificate from a known issuer still fails when
// it names another host.
TEST_F(HttpClientTest, CertificatesAreVerified) {
    HttpTestServer good([](const auto&) { return HttpTestServer::Response::Text(200, "secure"); }, {.tls = true});
    HttpTestServer wrongHost([](const auto&) { return HttpTestServer::Response::Text(200, "secure"); },
                             {.tls = true, .certificateHost = "other.example"});

    HttpResponse untrusted = Run(HttpRequest::Get(good.Url("/")));
    EXPECT_EQ(untrusted.result, HttpResult::ConnectionError);
    EXPECT_NE(untrusted.error.find("certificate"), std::string::npos) << untrusted.error;

    // The extra CA file is a setting of the client as a whole, not of one request, and takes
    // effect for the next request.
    HttpClient::SetExtraCaFile(good.CaFile());
    HttpResponse trusted = Run(HttpRequest::Get(good.Url("/")));
    EXPECT_EQ(trusted.result, HttpResult::Success) << trusted.error;
    EXPECT_EQ(trusted.body, "secure");

    // Trusted, but issued for another host.
    HttpClient::SetExtraCaFile(wrongHost.CaFile());
    HttpResponse mismatch = Run(HttpRequest::Get(wrongHost.Url("/")));
    EXPECT_EQ(mismatch.result, HttpResult::ConnectionError);
    EXPECT_NE(mismatch.error.find("127.0.0.1"), std::string::npos) << mismatch.error;
}

}  // namespace
