#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A small HTTP/1.1 server for tests, on 127.0.0.1 and an ephemeral port, plain or over TLS with a
// self-signed certificate made at start. One request a connection ("Connection: close"); request
// bodies must carry a Content-Length (libcurl's always do).
//
//   TestSupport::HttpTestServer server([](const auto& req) {
//       if (req.path == "/missing") return TestSupport::HttpTestServer::Response::Text(404, "nope");
//       return TestSupport::HttpTestServer::Response::Text(200, "hello");
//   });
//   Engine::HttpClient::Send(Engine::HttpRequest::Get(server.Url("/hello")), done);
//   TestSupport::TickUntil([&] { return finished; });
//
// HTTPS: construct with Options{.tls = true}; give the client server.CaFile() with
// Engine::HttpClient::SetExtraCaFile, or leave it out to see the certificate refused.
//
// NOTE: the handler runs on a server thread, one per connection; guard whatever it shares with the
// test. Requests() is safe to read from the test at any time.
namespace TestSupport {

struct HttpTestServerOptions {
    bool tls = false;
    // The name the certificate is issued for (an IP address or a DNS name); another name than
    // 127.0.0.1 makes the certificate wrong for the URL the server gives.
    std::string certificateHost = "127.0.0.1";
};

class HttpTestServer {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    struct Request {
        std::string method;  // "GET", "POST"
        std::string path;    // with the query, as sent: "/api?x=1"
        Headers headers;     // as sent, in order
        std::string body;

        // The first header of that name (any case), or "" when absent.
        std::string Header(std::string_view name) const;
    };

    enum class Action {
        Respond,      // send the response and close
        Stall,        // read the request, never answer; hold the connection until the client gives up
        StallMidBody, // send the headers and half of the body, then stall
        Drop,         // close the connection without a word
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        Headers headers;  // extra response headers
        Action action = Action::Respond;

        static Response Text(int status, std::string body, std::string contentType = "text/plain");
        // 200 with the file's bytes, read now (a missing file throws here, in the test, not on the
        // server thread); "image/png" for a .png, "text/plain" otherwise.
        static Response File(const std::string& path);
        static Response Stall() { return Response{.action = Action::Stall}; }
        static Response Drop() { return Response{.action = Action::Drop}; }
    };

    using Handler = std::function<Response(const Request&)>;

    using Options = HttpTestServerOptions;

    // Without a handler every request gets 200 "OK".
    explicit HttpTestServer(Handler handler = {}, Options options = {});
    // Closes every connection (stalled ones too) and joins the server threads.
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int Port() const;
    // "http://127.0.0.1:<port>/path" (https with TLS).
    std::string Url(std::string_view path = "/") const;
    // PEM file of the certificate (TLS only), removed with the server.
    const std::string& CaFile() const;
    // Every request received so far, in arrival order.
    std::vector<Request> Requests() const;
    // Replaces the handler for later requests.
    void SetHandler(Handler handler);

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// Runs frames (advancing the manual clock by 1/60 s when one is installed), waiting for HTTP activity
// between them instead of sleeping, until done() holds or `realSeconds` of wall time pass (a safety
// net for a broken test, not a test time-out). Returns done().
bool TickUntil(const std::function<bool()>& done, double realSeconds = 20.0);

}  // namespace TestSupport
