#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "support/TempDir.h"
#include "engine/image/ImageCodec.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/net/WebRequestGetUtility.h"
#include "framework/net/WebRequestMgr.h"
#include "framework/net/WebRequestPostUtility.h"
#include "support/HttpTestServer.h"

using Engine::HttpResult;
using TestSupport::HttpTestServer;
using TestSupport::TickUntil;
using PostType = WebRequestPostUtility::RequestType;
using GetType = WebRequestGetUtility::RequestType;

namespace {

std::string PngBytes() {
    Engine::Texture2D t(3, 2);
    t.SetPixel(0, 0, {255, 0, 0, 255});
    auto png = Engine::ImageCodec::EncodePng(t);
    return std::string(png.begin(), png.end());
}

// Echoes what it got, and serves a few fixed paths.
HttpTestServer::Response Serve(const HttpTestServer::Request& r) {
    if (r.path == "/missing") return HttpTestServer::Response::Text(404, "nope");
    if (r.path == "/pic.png") return HttpTestServer::Response::Text(200, PngBytes(), "image/png");
    if (r.path == "/stall") {
        HttpTestServer::Response s = HttpTestServer::Response::Text(200, std::string(4000, 'x'));
        s.action = HttpTestServer::Action::StallMidBody;
        return s;
    }
    return HttpTestServer::Response::Text(200, r.method + " " + r.Header("Content-Type") + " " + r.body);
}

class WebRequestUtilityTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Time::SetClock(std::make_shared<Engine::ManualClock>()); }

    template <class T>
    T Await(const Engine::Task<T>& task) {
        EXPECT_TRUE(TickUntil([&] { return task.IsDone(); })) << "the request never ended";
        return task.Result();
    }

    HttpTestServer server{Serve};
};

}  // namespace

TEST_F(WebRequestUtilityTest, PostJsonActionSeesTheAnswerThenTheRequestIsReleased) {
    std::string seen;
    long status = 0;
    auto task = WebRequestPostUtility::Instance().PostJson(
        server.Url("/api"),
        [&](const WebRequestPtr& r) {
            seen = r->Text();
            status = r->ResponseCode();
        },
        R"({"a":1})", WebRequestPostUtility::Headers{{"X-B", "2"}, {"X-A", "1"}}, true);
    auto request = Await(task);
    EXPECT_EQ(seen, R"(POST application/json {"a":1})");
    EXPECT_EQ(status, 200);
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->IsDisposed());
    EXPECT_TRUE(request->Text().empty());
    EXPECT_TRUE(request->HasCertificateHandler());
    auto got = server.Requests().at(0);
    EXPECT_EQ(got.Header("X-A"), "1");
    EXPECT_EQ(got.Header("X-B"), "2");
}

TEST_F(WebRequestUtilityTest, PostJsonAsyncLeavesTheRequestReadable) {
    auto request = Await(WebRequestPostUtility::Instance().PostJsonAsync(server.Url("/api"), "[1]"));
    ASSERT_NE(request, nullptr);
    EXPECT_TRUE(request->Succeeded());
    EXPECT_FALSE(request->IsDisposed());
    EXPECT_EQ(request->Text(), "POST application/json [1]");
}

TEST_F(WebRequestUtilityTest, EachPostKindSendsItsBody) {
    WebForm form;
    form.AddField("k", "v w");
    WebForm multipart;
    multipart.AddField("k", "v");
    multipart.AddBinaryData("file", "bytes");
    struct Case {
        PostType type;
        WebRequestPostUtility::PostContent content;
        std::string expectedStart;
    };
    std::vector<Case> cases = {
        {PostType::TEXT_GET, {}, "GET  "},
        {PostType::POST_URLENCODED, "a=1", "POST application/x-www-form-urlencoded a=1"},
        {PostType::POST_JSON, "{}", "POST application/json {}"},
        {PostType::POST_XML, "<x/>", "POST text/xml <x/>"},
        {PostType::POST_FORM, form, "POST application/x-www-form-urlencoded k=v%20w"},
        {PostType::POST_FORM, multipart, "POST multipart/form-data"},
    };
    for (auto& c : cases) {
        auto r = Await(WebRequestPostUtility::Instance().Request(server.Url("/echo"), nullptr, c.type, std::nullopt,
                                                                 c.content, std::nullopt, false));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Text().substr(0, c.expectedStart.size()), c.expectedStart) << int(c.type);
    }
    auto dic = Await(WebRequestPostUtility::Instance().Request(server.Url("/echo"), nullptr, PostType::POST_DIC,
                                                               std::nullopt, std::nullopt,
                                                               std::map<std::string, std::string>{{"b", "2"}, {"a", "1"}},
                                                               false));
    EXPECT_EQ(dic->Text(), "POST application/x-www-form-urlencoded a=1&b=2");
}

TEST_F(WebRequestUtilityTest, FailuresReachTheActionLikeSuccesses) {
    int calls = 0;
    HttpResult result{};
    auto r = Await(WebRequestPostUtility::Instance().Request(
        server.Url("/missing"),
        [&](const WebRequestPtr& req) {
            ++calls;
            result = req->Result();
        },
        PostType::TEXT_GET, std::nullopt, std::nullopt, std::nullopt, false));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, HttpResult::ProtocolError);
    EXPECT_EQ(r->ResponseCode(), 404);
    EXPECT_EQ(r->Text(), "nope");

    HttpTestServer tls(Serve, {.tls = true});
    auto refused = Await(WebRequestPostUtility::Instance().PostJsonAsync(tls.Url("/api"), "{}"));
    EXPECT_EQ(refused->Result(), HttpResult::ConnectionError);
    EXPECT_TRUE(tls.Requests().empty());
}

TEST_F(WebRequestUtilityTest, UnknownTypeSendsNothing) {
    int calls = 0;
    auto task = WebRequestPostUtility::Instance().Request(server.Url("/echo"), [&](auto&) { ++calls; }, PostType(42));
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), nullptr);
    auto get = WebRequestGetUtility::Instance().Request(server.Url("/echo"), [&](auto&) { ++calls; }, GetType(9));
    EXPECT_TRUE(get.IsDone());
    EXPECT_EQ(get.Result(), nullptr);
    TickUntil([] { return false; }, 0.2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequestUtilityTest, AThrowingActionFaultsTheTask) {
    auto task = WebRequestPostUtility::Instance().PostJson(
        server.Url("/api"), [](auto&) { throw std::runtime_error("caller bug"); }, "{}");
    EXPECT_TRUE(TickUntil([&] { return task.IsDone(); }));
    EXPECT_TRUE(task.IsFaulted());
}

TEST_F(WebRequestUtilityTest, TextureGetDecodesAndRefusesWhatIsNotAPicture) {
    Engine::TexturePtr texture;
    Await(WebRequestGetUtility::Instance().GetTexture(server.Url("/pic.png"),
                                                      [&](const WebRequestPtr& r) { texture = r->Texture(); }));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    auto bad = Await(WebRequestGetUtility::Instance().GetBundle(server.Url("/page"), GetType::TEXTUREE_GET));
    EXPECT_EQ(bad->Result(), HttpResult::DataProcessingError);
    EXPECT_EQ(bad->Texture(), nullptr);
}

TEST_F(WebRequestUtilityTest, FileDownloadWritesOnlyOnSuccess) {
    TempDir dir;
    auto ok = Await(WebRequestGetUtility::Instance().GetBundle(server.Url("/pic.png"), GetType::FILE,
                                                                (dir / "a.png").string()));
    EXPECT_TRUE(ok->Succeeded());
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png"));

    auto missing = Await(WebRequestGetUtility::Instance().GetBundle(server.Url("/missing"), GetType::FILE,
                                                                     (dir / "b.png").string()));
    EXPECT_EQ(missing->Result(), HttpResult::ProtocolError);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.png"));
}

TEST_F(WebRequestUtilityTest, AbortedFileDownloadLeavesNoFile) {
    TempDir dir;
    auto request = std::make_shared<WebRequest>(Engine::HttpRequest::GetToFile(server.Url("/stall"), (dir / "c").string()),
                                                WebRequest::Download::File);
    auto task = request->SendWebRequest(request);
    TickUntil([&] { return !server.Requests().empty(); });
    TickUntil([] { return false; }, 0.3);  // part of the body arrives
    request->Abort();
    Await(task);
    EXPECT_EQ(request->Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(WebRequestUtilityTest, MultipartPostOfTheGetUtility) {
    auto r = Await(WebRequestGetUtility::Instance().Request(server.Url("/up"), nullptr, GetType::POST,
                                                            {{"f", "data", "f.bin", "application/octet-stream"}}, "",
                                                            true, false));
    EXPECT_EQ(r->Text().substr(0, 24), "POST multipart/form-data");
    EXPECT_NE(r->Text().find("data"), std::string::npos);
}

TEST_F(WebRequestUtilityTest, UtilitiesLiveOnTheirOwnObjects) {
    auto& post = WebRequestPostUtility::Instance();
    EXPECT_EQ(&post, &WebRequestPostUtility::Instance());
    EXPECT_EQ(post.GetGameObject()->Name(), "WebRequestPostUtility");
    EXPECT_EQ(post.GetGameObject()->Parent(), nullptr);
    EXPECT_EQ(WebRequestGetUtility::Instance().GetGameObject()->Name(), "WebRequestGetUtility");
}

TEST_F(WebRequestUtilityTest, ServerManagerPostReadsDataOnCode200Only) {
    std::string answer;
    std::mutex m;
    server.SetHandler([&](const HttpTestServer::Request&) {
        std::lock_guard lock(m);
        return HttpTestServer::Response::Text(200, answer, "application/json");
    });
    auto set = [&](std::string a) {
        std::lock_guard lock(m);
        answer = std::move(a);
    };
    set(R"({"mId":1,"code":200,"data":{"passportId":"p","token":"t"}})");
    EXPECT_EQ(Await(Framework::WebRequestMgr::Post<Framework::FBLoginResponse>(server.Url("/api"), "x=1", 5)).token, "t");
    set(R"({"mId":1,"code":500,"data":{"passportId":"p","token":"t"}})");
    EXPECT_EQ(Await(Framework::WebRequestMgr::Post<Framework::FBLoginResponse>(server.Url("/api"), "x=1", 5)).token, "");
    set(R"({"mId":1,"code":200})");
    EXPECT_EQ(Await(Framework::WebRequestMgr::Post<Framework::FBLoginResponse>(server.Url("/api"), "x=1", 5)).token, "");
    set("not json");
    auto faulted = Framework::WebRequestMgr::Post<Framework::FBLoginResponse>(server.Url("/api"), "x=1", 5);
    EXPECT_TRUE(TickUntil([&] { return faulted.IsDone(); }));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_EQ(Await(Framework::WebRequestMgr::Post<Framework::FBLoginResponse>("http://127.0.0.1:1/x", "", 5)).token, "");
}
