/*
 * Serves scripted HTTP answers over real loopback sockets, so a client goes through a true
 * connection and, if asked, a true TLS handshake. The constructor binds a port and starts an
 * accept thread, which gives each connection a thread of its own to read one request, record it,
 * run the handler and carry out the chosen action. One mutex guards what those threads share with
 * the test; the listening socket, port and TLS context are set before the accept thread starts.
 * TickUntil stands apart from the server and runs engine frames while a test waits for the
 * network.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace TestSupport {
namespace {

// A code not listed still gets a phrase: 418 goes out as "HTTP/1.1 418 Status".
const char* Reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 201: return "Created";
        case 204: return "No Content";
        case 301: return "Moved Permanently";
        case 302: return "Found";
        case 304: return "Not Modified";
        case 400: return "Bad Request";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        case 502: return "Bad Gateway";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

// The sizes are compared first because string views need not end in a null; a.size() then bounds
// both reads.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("HttpTestServer: ") + what);
}

// A self-signed certificate that is its own CA, issued for one host name or IP address.
struct Certificate {
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;

    explicit Certificate(const std::string& host) {
        key = EVP_EC_gen("P-256");
        Require(key, "cannot make a key");
        cert = X509_new();
        // The version field counts from zero: 2 means X.509 v3, the version that allows the
        // extensions added below.
        X509_set_version(cert, 2);
        uint32_t serial = 0;
        RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial);
        // The mask keeps 31 bits, so the serial is never negative.
        ASN1_INTEGER_set(X509_get_serialNumber(cert), long(serial & 0x7fffffff));
        // Offsets in seconds from now: valid from an hour ago until a day ahead.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own CA.
        X509_set_issuer_name(cert, name);

        in_addr ip{};
        std::string san = (inet_pton(AF_INET, host.c_str(), &ip) == 1 ? "IP:" : "DNS:") + host;
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        // The certificate stands as both issuer and subject here. The "hash" key identifier is
        // computed from its public key, so the key must be set before this loop.
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (auto [nid, value] : {std::pair{NID_basic_constraints, std::string("critical,CA:TRUE")},
                                  std::pair{NID_key_usage, std::string("critical,digitalSignature,keyCertSign")},
                                  std::pair{NID_subject_key_identifier, std::string("hash")},
                                  std::pair{NID_subject_alt_name, san}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
            Require(ext, "cannot make a certificate extension");
            // X509_add_ext stores a copy, so ext is still ours to free.
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers every field and extension set above.
        Require(X509_sign(cert, key, EVP_sha256()) > 0, "cannot sign the certificate");
    }
    ~Certificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    Certificate(const Certificate&) = delete;
    Certificate& operator=(const Certificate&) = delete;
};

// One accepted connection, plain or TLS.
class Connection {
public:
    // Borrows fd: neither this class nor SSL_free closes it, Serve does.
    Connection(int fd, SSL_CTX* tls) : m_Fd(fd) {
        if (tls) {
            m_Ssl = SSL_new(tls);
            SSL_set_fd(m_Ssl, fd);
        }
    }
    ~Connection() {
        if (m_Ssl) {
            // The TLS goodbye is sent only on a connection that finished its handshake and was not
            // abandoned.
            if (m_Open) SSL_shutdown(m_Ssl);
            SSL_free(m_Ssl);
        }
        ERR_clear_error();
    }
    bool Handshake() {
        // A plain connection has no handshake and counts as open at once.
        m_Open = !m_Ssl || SSL_accept(m_Ssl) == 1;
        return m_Open;
    }
    long Read(char* buf, size_t n) {
        if (m_Ssl) return SSL_read(m_Ssl, buf, int(n));
        return long(::recv(m_Fd, buf, n, 0));
    }
    bool Write(std::string_view data) {
        // One call may take only part of the data, so the loop drops what was sent and goes on
        // with the rest.
        while (!data.empty()) {
            long n = m_Ssl ? SSL_write(m_Ssl, data.data(), int(data.size()))
                           : long(::send(m_Fd, data.data(), data.size(), MSG_NOSIGNAL));
            if (n <= 0) return false;
            data.remove_prefix(size_t(n));
        }
        return true;
    }
    // Blocks until the peer closes or the server shuts the socket down.
    void Hold() {
        char buf[512];
        while (Read(buf, sizeof buf) > 0) {
        }
    }
    // Makes the destructor skip the TLS goodbye, so the client sees the stream cut off rather than
    // properly ended.
    void Abandon() { m_Open = false; }

private:
    int m_Fd;
    SSL* m_Ssl = nullptr;
    bool m_Open = false;
};

// Reads one request; false when the connection ended first or the request is not HTTP.
bool ReadRequest(Connection& c, HttpTestServer::Request& req) {
    std::string data;
    char buf[4096];
    size_t headerEnd;
    // The blank line can arrive split over two reads, so the whole buffer is searched again after
    // each one. A head still unfinished past 1 MiB is refused.
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > (1u << 20)) return false;
        long n = c.Read(buf, sizeof buf);
        if (n <= 0) return false;
        data.append(buf, size_t(n));
    }
    std::string_view head(data.data(), headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string_view requestLine = head.substr(0, lineEnd);
    // The path lies between the first and last space: "GET /a?x=1 HTTP/1.1" gives "/a?x=1". A line
    // with a single space has sp1 equal to sp2 and is refused.
    size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
    if (sp1 == std::string_view::npos || sp2 == sp1) return false;
    req.method = std::string(requestLine.substr(0, sp1));
    req.path = std::string(requestLine.substr(sp1 + 1, sp2 - sp1 - 1));
    size_t pos = lineEnd == std::string_view::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t end = head.find("\r\n", pos);
        // The last header has no line break of its own, as head stops just before the blank line.
        if (end == std::string_view::npos) end = head.size();
        std::string_view line = head.substr(pos, end - pos);
        if (size_t colon = line.find(':'); colon != std::string_view::npos)
            req.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        pos = end + 2;
    }
    // Such a client holds its body back until it gets this interim reply, so it must go out before
    // the body is read.
    if (EqualsNoCase(req.Header("Expect"), "100-continue") && !c.Write("HTTP/1.1 100 Continue\r\n\r\n")) return false;
    size_t length = 0;
    if (auto cl = req.Header("Content-Length"); !cl.empty()) length = std::stoul(cl);
    // The reads for the head may already have brought in part of the body, or all of it.
    req.body = data.substr(headerEnd + 4);
    while (req.body.size() < length) {
        long n = c.Read(buf, sizeof buf);
        if (n <= 0) return false;
        req.body.append(buf, size_t(n));
    }
    // Drops bytes past the declared length; without a Content-Length the body ends up empty.
    req.body.resize(length);
    return true;
}

std::string ResponseHead(const HttpTestServer::Response& r) {
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
    head += "Content-Type: " + r.contentType + "\r\n";
    // Counts the full body even when StallMidBody sends half of it, which is what leaves the
    // client waiting for more.
    head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    head += "Connection: close\r\n";
    for (auto& [name, value] : r.headers) head += name + ": " + value + "\r\n";
    return head + "\r\n";
}

}  // namespace

std::string HttpTestServer::Request::Header(std::string_view name) const {
    for (auto& [n, v] : headers)
        if (EqualsNoCase(n, name)) return v;
    return {};
}

HttpTestServer::Response HttpTestServer::Response::Text(int status, std::string body, std::string contentType) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

HttpTestServer::Response HttpTestServer::Response::File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("no file to serve at " + path);
    std::string body(std::istreambuf_iterator<char>(in), {});
    return Text(200, std::move(body), path.ends_with(".png") ? "image/png" : "text/plain");
}

struct HttpTestServer::Impl {
    Options options;
    int listenFd = -1;
    int port = 0;
    SSL_CTX* tls = nullptr;
    std::filesystem::path folder;
    std::string caFile;
    std::thread acceptThread;

    // Guards the fields below. Serve and Answer also take it, so it must not be held while joining
    // their threads.
    mutable std::mutex mutex;
    Handler handler;
    std::vector<Request> requests;
    // Sockets whose Serve has not finished yet; the destructor shuts these down to wake their
    // threads.
    std::vector<int> openFds;
    std::vector<std::thread> connections;
    bool stopping = false;

    void AcceptLoop() {
        for (;;) {
            // Blocks without the lock, so connection threads and the test can go on using the
            // shared state meanwhile.
            int fd = ::accept(listenFd, nullptr, nullptr);
            std::lock_guard lock(mutex);
            // Checked under the lock the destructor sets it under: a new socket is either listed
            // in time for the shutdown sweep or closed here.
            if (stopping) {
                if (fd >= 0) ::close(fd);
                return;
            }
            if (fd < 0) continue;
            openFds.push_back(fd);
            connections.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Serve(int fd) {
        {
            // The inner scope ends the Connection before the descriptor is closed, since its
            // destructor may still write the TLS goodbye.
            Connection c(fd, tls);
            Request req;
            if (c.Handshake() && ReadRequest(c, req)) Answer(c, req);
        }
        std::lock_guard lock(mutex);
        // Unlisting and closing happen under one lock, so the destructor cannot shut down a
        // descriptor number that has since been reused.
        std::erase(openFds, fd);
        ::close(fd);
    }

    void Answer(Connection& c, const Request& req) {
        Handler h;
        {
            std::lock_guard lock(mutex);
            // Recorded before any answer goes out, so a test that has its response also finds the
            // request in Requests().
            requests.push_back(req);
            // The copy runs outside the lock: a slow handler does not hold up other connections,
            // and a handler may itself call Requests() or SetHandler() without deadlock.
            h = handler;
        }
        Response r = Response::Text(200, "OK");
        if (h) {
            // An exception leaving a thread's function would end the process, so a standard one
            // becomes a 500 with its message as the body.
            try {
                r = h(req);
            } catch (const std::exception& e) {
                r = Response::Text(500, e.what());
            }
        }
        switch (r.action) {
            case Action::Respond:
                c.Write(ResponseHead(r) + r.body);
                break;
            case Action::Stall:
                c.Hold();
                c.Abandon();
                break;
            case Action::StallMidBody:
                // With the body "abcdef" the client is promised 6 bytes and gets "abc".
                c.Write(ResponseHead(r) + r.body.substr(0, r.body.size() / 2));
                c.Hold();
                c.Abandon();
                break;
            case Action::Drop:
                c.Abandon();
                break;
        }
    }
};

HttpTestServer::HttpTestServer(Handler handler, Options options) : m_Impl(std::make_unique<Impl>()) {
    auto& s = *m_Impl;
    s.options = std::move(options);
    s.handler = std::move(handler);
    // A TLS write to a client that has gone must not kill the test process.
    std::signal(SIGPIPE, SIG_IGN);

    if (s.options.tls) {
        // Needed only during set-up: the TLS context takes its own references to the certificate
        // and key.
        Certificate cert(s.options.certificateHost);
        std::string templ = (std::filesystem::temp_directory_path() / "clueway-https-XXXXXX").string();
        // mkdtemp replaces the X's in templ itself, so the folder's name is known only after this
        // call.
        Require(::mkdtemp(templ.data()), "cannot make a temporary folder");
        s.folder = templ;
        s.caFile = (s.folder / "ca.pem").string();
        FILE* f = std::fopen(s.caFile.c_str(), "w");
        // Only the certificate goes to disk; the private key stays in memory.
        Require(f && PEM_write_X509(f, cert.cert) == 1, "cannot write the certificate");
        std::fclose(f);
        s.tls = SSL_CTX_new(TLS_server_method());
        Require(s.tls && SSL_CTX_use_certificate(s.tls, cert.cert) == 1 && SSL_CTX_use_PrivateKey(s.tls, cert.key) == 1,
                "cannot set up TLS");
    }

    s.listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    Require(s.listenFd >= 0, "cannot make a socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    addr.sin_port = 0;
    Require(::bind(s.listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0, "cannot bind");
    // From here the system queues incoming connections, so a client can connect before the accept
    // thread first runs.
    Require(::listen(s.listenFd, 64) == 0, "cannot listen");
    socklen_t len = sizeof addr;
    ::getsockname(s.listenFd, reinterpret_cast<sockaddr*>(&addr), &len);
    s.port = ntohs(addr.sin_port);
    // Started last, because the thread reads listenFd and tls without the lock. The reference
    // stays valid, as Impl lives on the heap until the destructor has joined the thread.
    s.acceptThread = std::thread([&s] { s.AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    auto& s = *m_Impl;
    std::vector<std::thread> connections;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        // Shutting the sockets down wakes the blocked accept and every blocked read.
        ::shutdown(s.listenFd, SHUT_RDWR);
        for (int fd : s.openFds) ::shutdown(fd, SHUT_RDWR);
    }
    // Joined before the connection threads: once it has ended, nothing can add to the list.
    s.acceptThread.join();
    {
        std::lock_guard lock(s.mutex);
        // Moved out so the joins run without the lock, which each Serve needs in order to finish.
        connections = std::move(s.connections);
    }
    for (auto& t : connections) t.join();
    ::close(s.listenFd);
    // Freed only after the joins, as connections use the context until they end.
    if (s.tls) SSL_CTX_free(s.tls);
    if (!s.folder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(s.folder, ec);
    }
}

int HttpTestServer::Port() const { return m_Impl->port; }

std::string HttpTestServer::Url(std::string_view path) const {
    std::string url = (m_Impl->tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_Impl->port);
    // Url("missing") and Url("/missing") give the same address, and an empty path gives the root.
    if (path.empty() || path.front() != '/') url += '/';
    return url + std::string(path);
}

const std::string& HttpTestServer::CaFile() const { return m_Impl->caFile; }

std::vector<HttpTestServer::Request> HttpTestServer::Requests() const {
    // Returns a copy made under the lock, since connection threads may append at any moment.
    std::lock_guard lock(m_Impl->mutex);
    return m_Impl->requests;
}

void HttpTestServer::SetHandler(Handler handler) {
    std::lock_guard lock(m_Impl->mutex);
    // A request whose handler Answer has already copied still finishes with the old one.
    m_Impl->handler = std::move(handler);
}

bool TickUntil(const std::function<bool()>& done, double realSeconds) {
    // Measured on the real clock: the sockets work in real time, while the manual clock moves a
    // fixed step each pass however long the wait was.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Engine::HttpClient::WaitForActivity(20);
        // The clock moves before the frame runs, in the same order as FrameStepper::Step.
        if (auto* manual = Engine::Time::Manual()) manual->Advance(1.0 / 60);
        Engine::FrameLoop::Tick();
    }
    return true;
}

}  // namespace TestSupport
