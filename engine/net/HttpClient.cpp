/*
 * Runs HTTP requests on one libcurl multi handle, driven from the frame loop. Send turns a request
 * into a Transfer, which waits in a queue while libcurl is still being opened, then runs, and
 * finally yields a response. Pump moves the transfers on and is the one place where callbacks run,
 * so neither Send nor Abort calls back into its caller. Failed starts and aborts take the same way
 * out, through the list of ended transfers. The shared state has no lock, so these functions
 * belong on the thread that runs Pump.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>

#include "engine/net/CurlLibrary.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"

namespace Engine {

// ---------------------------------------------------------------------------------------------
// Request building

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// A filePath sends the answer to disk: Finish then fills in no response body, and the target is
// written only if the request succeeds.
HttpRequest HttpRequest::GetToFile(std::string url, std::string filePath) {
    HttpRequest r = Get(std::move(url));
    r.filePath = std::move(filePath);
    return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.bodyKind = BodyKind::Raw;
    r.body = std::move(body);
    r.contentType = std::move(contentType);
    return r;
}

HttpRequest HttpRequest::PostForm(std::string url, HttpHeaders fields) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.bodyKind = BodyKind::UrlEncodedForm;
    r.formFields = std::move(fields);
    return r;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpMultipartSection> sections) {
    HttpRequest r;
    r.method = HttpMethod::Post;
    r.url = std::move(url);
    r.bodyKind = BodyKind::Multipart;
    r.multipart = std::move(sections);
    return r;
}

// Names and values are not checked until Configure; an invalid one gives a DataProcessingError
// response instead of failing here. Repeated names are all kept.
HttpRequest& HttpRequest::WithHeader(std::string name, std::string value) {
    headers.emplace_back(std::move(name), std::move(value));
    return *this;
}
HttpRequest& HttpRequest::WithTimeout(double seconds) {
    timeoutSeconds = seconds;
    return *this;
}
HttpRequest& HttpRequest::WithConnectTimeout(double seconds) {
    connectTimeoutSeconds = seconds;
    return *this;
}
// Both numbers have to be above zero, or Configure leaves the check off.
HttpRequest& HttpRequest::WithLowSpeedLimit(long bytesPerSecond, long seconds) {
    lowSpeed = LowSpeedLimit{bytesPerSecond, seconds};
    return *this;
}

HttpRequest& HttpRequest::WithMaxBodyBytes(size_t bytes) {
    maxBodyBytes = bytes;
    return *this;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Transfers

struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    HttpClient::Callback done;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    curl_mime* mime = nullptr;
    std::string postBody;  // libcurl reads the body from here while the transfer runs
    std::string received;
    std::string statusLine;
    std::string caFile;
    // GET to a file
    FILE* file = nullptr;
    std::string tempPath;
    std::string writeError;
    size_t bodyBytes = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Set when the transfer ended without libcurl finishing it (abort, failed start).
    std::optional<HttpResponse> endedEarly;

    // The easy handle goes before the form and the header list, because it still refers to them.
    ~Transfer() {
        DiscardFile();
        // A transfer that never started made none of these; libcurl may not even be open.
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headerList) curl_slist_free_all(headerList);
    }

    // Can be called repeatedly: both members are reset, and an empty tempPath means there is
    // nothing to remove. The target file is not touched.
    void DiscardFile() {
        if (file) std::fclose(file);
        file = nullptr;
        if (!tempPath.empty()) ::unlink(tempPath.c_str());
        tempPath.clear();
    }
};

// A transfer sits in at most one of the three lists: queued until libcurl has opened, running
// while the multi handle has it, ended when its response only awaits delivery.
struct ClientState {
    CURLM* multi = nullptr;
    // Sent before libcurl had opened: they start, in order, once it has.
    std::vector<std::unique_ptr<Transfer>> queued;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running;
    std::vector<std::unique_ptr<Transfer>> ended;  // delivered by the next Pump
    HttpRequestId nextId = 1;
    int frameHandler = 0;
    bool loadAsked = false;
    std::string extraCaFile;
};

ClientState& State() {
    static ClientState s;
    return s;
}

ClientState& Started() {
    auto& s = State();
    // Registered once, on the first Send; a frameHandler of 0 means not yet.
    if (!s.frameHandler) s.frameHandler = FrameLoop::AddHandler(FrameStage::Network, [] { HttpClient::Pump(); });
    return s;
}

// libcurl (and OpenSSL through it) is set up while this object is built, so its exit handlers are
// registered after the client's state and run first: the transfers and cached connections are
// freed before OpenSSL cleans itself up.
struct CurlSetUp {
    CurlSetUp() {
        if (!CurlLibrary::Available()) {
            Log::Error("HttpClient: libcurl cannot be opened (" + CurlLibrary::Error() +
                       "); every request fails as a connection error. Install libcurl4.");
            return;
        }
        // libcurl wants its global setup before other calls. After the early return above, multi
        // stays null, which Start reads as no library.
        curl_global_init(CURL_GLOBAL_DEFAULT);
        State().multi = curl_multi_init();
    }
    // Follows the order libcurl requires: handles leave the multi, are cleaned up with their
    // transfers, then the multi goes, and the global state last. Ended transfers may own easy
    // handles too. No callback runs for what is dropped here.
    ~CurlSetUp() {
        auto& s = State();
        if (!s.multi) return;
        for (auto& [id, t] : s.running) curl_multi_remove_handle(s.multi, t->easy);
        s.running.clear();
        s.ended.clear();
        curl_multi_cleanup(s.multi);
        s.multi = nullptr;
        curl_global_cleanup();
    }
};

// Whether libcurl has opened (or failed to); sets it up the first time. Never waits for the
// library unless wait: a request sent while it opens is queued instead.
bool CurlSettled(ClientState& s, bool wait = false) {
    // A result of true does not mean that libcurl is usable: after a failed opening, multi is null
    // and Start ends the request with an error. The load is asked for once, however many requests
    // arrive meanwhile.
    if (!wait && !CurlLibrary::Settled()) {
        if (!std::exchange(s.loadAsked, true)) CurlLibrary::LoadAhead();
        return false;
    }
    static CurlSetUp setUp;
    return true;
}

// Refuses the bytes that would take the body past the request's limit; libcurl then ends the
// transfer with a write error.
bool OverLimit(Transfer& t, size_t more) {
    // The limit is inclusive: with 10 bytes allowed and 8 received, 2 more pass and 3 more are
    // refused. Counting here also covers answers that do not state their length ahead.
    if (!t.request.maxBodyBytes || t.bodyBytes + more <= *t.request.maxBodyBytes) {
        t.bodyBytes += more;
        return false;
    }
    t.writeError = "the answer is larger than the limit of " + std::to_string(*t.request.maxBodyBytes) + " bytes";
    return true;
}

// Returning a count other than the one offered makes libcurl stop the transfer, so 0 refuses the
// piece.
size_t WriteToMemory(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (OverLimit(*t, size * count)) return 0;
    t->received.append(data, size * count);
    return size * count;
}

size_t WriteToFile(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (OverLimit(*t, n)) return 0;
    // fwrite may only buffer the bytes, so a full disk can show up here or at the fclose in
    // Finish.
    if (std::fwrite(data, 1, n, t->file) != n) {
        t->writeError = "cannot write '" + t->tempPath + "': " + std::strerror(errno);
        return 0;  // libcurl ends the transfer with a write error
    }
    return n;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its own status line; the last one counts.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.remove_suffix(1);
        t->statusLine = std::string(line);
    }
    return size * count;
}

// Called while libcurl sets up the TLS context; adds the file's certificates to that context's
// store, beside the ones libcurl loads itself. A file that cannot be loaded fails the transfer
// rather than letting it go on without the extra CA.
CURLcode AddExtraCa(CURL*, void* sslCtx, void* user) {
    auto* t = static_cast<Transfer*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslCtx));
    if (X509_STORE_load_file(store, t->caFile.c_str()) != 1) {
        Log::Error("HttpClient: cannot load the CA file '" + t->caFile + "'; check the setting.");
        return CURLE_SSL_CACERT_BADFILE;
    }
    return CURLE_OK;
}

// A line break would end the header early and turn the rest into another one. In a name, a colon
// or blank would blur where the name ends. Empty values are allowed.
bool ValidHeader(const std::string& name, const std::string& value) {
    if (name.empty() || name.find_first_of(":\r\n \t") != std::string::npos) return false;
    return value.find_first_of("\r\n") == std::string::npos;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    for (auto& [n, v] : headers)
        if (n.size() == name.size() && strncasecmp(n.data(), name.data(), n.size()) == 0) return true;
    return false;
}

// Pairs keep their order: "a" with "1 2" and "b" with an empty value give "a=1%202&b=". Text that
// cannot be escaped is written as empty. The escaped copies come from libcurl, hence curl_free.
std::string UrlEncodeForm(CURL* easy, const HttpHeaders& fields) {
    std::string out;
    for (auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        char* n = curl_easy_escape(easy, name.data(), int(name.size()));
        char* v = curl_easy_escape(easy, value.data(), int(value.size()));
        out += n ? n : "";
        out += '=';
        out += v ? v : "";
        curl_free(n);
        curl_free(v);
    }
    return out;
}

// At least a millisecond: libcurl reads 0 as "no limit".
long Millis(double seconds) { return std::max(1L, long(seconds * 1000.0 + 0.5)); }

// Sets the transfer up; returns an error text when the request cannot be sent.
std::string Configure(Transfer& t) {
    HttpRequest& r = t.request;
    CURL* e = t.easy;
    // libcurl keeps raw pointers to t from here on, so the Transfer must not move in memory; its
    // unique_ptr can still change hands. Pump uses this one to get from a finished handle back to
    // its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    if (curl_easy_setopt(e, CURLOPT_URL, r.url.c_str()) != CURLE_OK) return "malformed URL '" + r.url + "'";
    // Nothing but the web: a URL from a server or a level file must not reach file:// or other schemes.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!t.caFile.empty()) {
        curl_easy_setopt(e, CURLOPT_SSL_CTX_FUNCTION, AddExtraCa);
        curl_easy_setopt(e, CURLOPT_SSL_CTX_DATA, &t);
        // A shared cached store would keep (or miss) the extra CA across setting changes.
        curl_easy_setopt(e, CURLOPT_CA_CACHE_TIMEOUT, 0L);
    }
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, ReadHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Set only when given and positive, otherwise libcurl's default holds. 1.5 seconds becomes
    // 1500 ms, and 0.0002 is raised to 1 ms rather than 0.
    if (r.timeoutSeconds && *r.timeoutSeconds > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(*r.timeoutSeconds));
    if (r.connectTimeoutSeconds && *r.connectTimeoutSeconds > 0)
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(*r.connectTimeoutSeconds));
    // Lets libcurl refuse an answer whose declared length is over the limit; OverLimit counts what
    // really arrives.
    if (r.maxBodyBytes) curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(*r.maxBodyBytes));
    if (r.lowSpeed && r.lowSpeed->bytesPerSecond > 0 && r.lowSpeed->seconds > 0) {
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, r.lowSpeed->bytesPerSecond);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, r.lowSpeed->seconds);
    }

    for (auto& [name, value] : r.headers) {
        if (!ValidHeader(name, value)) return "invalid request header '" + name + "'";
        // "Name;" is libcurl's spelling of a header sent with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // No "Expect: 100-continue" round trip before larger bodies: servers that ignore it cost a second.
    t.headerList = curl_slist_append(t.headerList, "Expect:");

    if (r.method == HttpMethod::Post) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        std::string contentType;
        switch (r.bodyKind) {
            case HttpRequest::BodyKind::None:
            case HttpRequest::BodyKind::Raw:
                t.postBody = r.body;
                contentType = r.contentType;
                break;
            case HttpRequest::BodyKind::UrlEncodedForm:
                t.postBody = UrlEncodeForm(e, r.formFields);
                contentType = "application/x-www-form-urlencoded";
                break;
            case HttpRequest::BodyKind::Multipart:
                t.mime = curl_mime_init(e);
                for (auto& s : r.multipart) {
                    curl_mimepart* part = curl_mime_addpart(t.mime);
                    curl_mime_name(part, s.name.c_str());
                    curl_mime_data(part, s.data.data(), s.data.size());
                    if (!s.fileName.empty()) curl_mime_filename(part, s.fileName.c_str());
                    if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
                }
                curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);
                break;
        }
        // Multipart requests skip this: libcurl writes their Content-Type itself, because it picks
        // the boundary.
        if (!t.mime) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.postBody.data());
            // The explicit size lets the body contain zero bytes; without it libcurl would measure
            // only up to the first one.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t.postBody.size()));
            if (!contentType.empty() && !HasHeader(r.headers, "Content-Type")) {
                if (!ValidHeader("Content-Type", contentType)) return "invalid content type";
                t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + contentType).c_str());
            }
        }
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
    // libcurl stores this pointer and does not copy the list, so t keeps the list until its handle
    // is cleaned up.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    if (!r.filePath.empty()) {
        // Beside the target, so the final rename stays on one file system and is atomic.
        std::string templ = r.filePath + ".part-XXXXXX";
        int fd = ::mkstemp(templ.data());
        if (fd < 0) return "cannot create a file beside '" + r.filePath + "': " + std::strerror(errno);
        // Recorded before fdopen, so that if the stream cannot be opened EndEarly still finds the
        // file and removes it.
        t.tempPath = templ;
        t.file = ::fdopen(fd, "wb");
        if (!t.file) {
            ::close(fd);
            return "cannot open '" + t.tempPath + "': " + std::strerror(errno);
        }
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteToFile);
    } else {
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteToMemory);
    }
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    return {};
}

// Turns libcurl's outcome into a response. A transfer can succeed for libcurl and still be a
// ProtocolError: a 404 gives its status line, such as "HTTP/1.1 404 Not Found", as the error, or
// "HTTP 404" if no such line was seen.
HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    r.statusCode = status;
    if (code == CURLE_OK) {
        if (status >= 400) {
            r.result = HttpResult::ProtocolError;
            r.error = t.statusLine.empty() ? "HTTP " + std::to_string(status) : t.statusLine;
        } else {
            r.result = HttpResult::Success;
        }
    } else if (code == CURLE_FILESIZE_EXCEEDED) {
        r.result = HttpResult::DataProcessingError;
        r.error = "the answer is larger than the limit of " + std::to_string(t.request.maxBodyBytes.value_or(0)) + " bytes";
    } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
        r.result = HttpResult::DataProcessingError;
        // The most specific text comes first: the write callback's own reason, then libcurl's
        // detail for this transfer, then the general text for the code.
        r.error = !t.writeError.empty() ? t.writeError : t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    } else {
        r.result = HttpResult::ConnectionError;
        r.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
    }

    if (t.file) {
        // Closing writes out what is still buffered, so a failure here means the file may be
        // incomplete and must not reach the target.
        bool closed = std::fclose(t.file) == 0;
        t.file = nullptr;
        if (r.Succeeded() && !closed) {
            r.result = HttpResult::DataProcessingError;
            r.error = "cannot write '" + t.tempPath + "': " + std::strerror(errno);
        }
        if (r.Succeeded()) {
            // Until this rename an existing target keeps its old content. Afterwards tempPath is
            // cleared, so DiscardFile has nothing left to remove.
            if (std::rename(t.tempPath.c_str(), t.request.filePath.c_str()) == 0) {
                t.tempPath.clear();
            } else {
                r.result = HttpResult::DataProcessingError;
                r.error = "cannot move the download to '" + t.request.filePath + "': " + std::strerror(errno);
            }
        }
        t.DiscardFile();  // removes the temporary file unless it became the target
    } else if (r.result != HttpResult::DataProcessingError) {
        // Error answers keep their body, and a broken connection keeps what had arrived; a body
        // that was over the limit or could not be processed is dropped.
        r.body = std::move(t.received);
    }
    return r;
}

// Stores the response for the next Pump instead of calling back now. The temporary file goes at
// once, while any libcurl handles stay with the transfer until it is delivered.
void EndEarly(ClientState& s, std::unique_ptr<Transfer> t, HttpResult result, std::string error) {
    t->DiscardFile();
    HttpResponse r;
    r.result = result;
    r.error = std::move(error);
    t->endedEarly = std::move(r);
    s.ended.push_back(std::move(t));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Client

namespace {

// Nothing goes out on the network until the next curl_multi_perform in Pump; a failure on the way
// becomes a response through EndEarly.
void Start(ClientState& s, std::unique_ptr<Transfer> t) {
    const HttpRequestId id = t->id;
    if (!s.multi) {
        EndEarly(s, std::move(t), HttpResult::ConnectionError, "libcurl is not available: " + CurlLibrary::Error());
        return;
    }
    t->easy = curl_easy_init();
    std::string problem = t->easy ? Configure(*t) : "cannot create a transfer";
    if (!problem.empty()) {
        EndEarly(s, std::move(t), HttpResult::DataProcessingError, std::move(problem));
        return;
    }
    if (CURLMcode mc = curl_multi_add_handle(s.multi, t->easy); mc != CURLM_OK) {
        EndEarly(s, std::move(t), HttpResult::ConnectionError, curl_multi_strerror(mc));
        return;
    }
    s.running.emplace(id, std::move(t));
}

void StartQueued(ClientState& s) {
    auto queued = std::move(s.queued);
    s.queued.clear();
    for (auto& t : queued) Start(s, std::move(t));
}

}  // namespace

HttpRequestId HttpClient::Send(HttpRequest request, Callback done) {
    auto& s = Started();
    auto t = std::make_unique<Transfer>();
    t->id = s.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    // Copied per request, so a later SetExtraCaFile affects only requests sent after it.
    t->caFile = s.extraCaFile;
    HttpRequestId id = t->id;
    // Earlier requests still queued go first.
    if (!s.queued.empty() || !CurlSettled(s)) {
        s.queued.push_back(std::move(t));
        return id;
    }
    Start(s, std::move(t));
    return id;
}

// The task also completes normally for failed requests, so the response's result has to be looked
// at. Since callbacks wait for Pump, *id is set before the task can complete.
Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, HttpRequestId* id) {
    CompletionSource<HttpResponse> source;
    HttpRequestId started = Send(std::move(request), [source](const HttpResponse& r) mutable { source.SetResult(r); });
    if (id) *id = started;
    return source.GetTask();
}

// An aborted request still gets its callback, at the next Pump, as a ConnectionError. False means
// that the id is unknown, already delivered or only awaiting delivery.
bool HttpClient::Abort(HttpRequestId id) {
    auto& s = State();
    if (auto q = std::find_if(s.queued.begin(), s.queued.end(), [id](const auto& t) { return t->id == id; });
        q != s.queued.end()) {
        std::unique_ptr<Transfer> t = std::move(*q);
        s.queued.erase(q);
        EndEarly(s, std::move(t), HttpResult::ConnectionError, "Request aborted");
        return true;
    }
    auto it = s.running.find(id);
    if (it == s.running.end()) return false;
    std::unique_ptr<Transfer> t = std::move(it->second);
    s.running.erase(it);
    // The multi has to give up the handle before the transfer, and the handle with it, is
    // destroyed.
    curl_multi_remove_handle(s.multi, t->easy);
    EndEarly(s, std::move(t), HttpResult::ConnectionError, "Request aborted");
    return true;
}

size_t HttpClient::InFlightCount() {
    auto& s = State();
    return s.queued.size() + s.running.size() + s.ended.size();
}

void HttpClient::SetExtraCaFile(std::string path) { State().extraCaFile = std::move(path); }
const std::string& HttpClient::ExtraCaFile() { return State().extraCaFile; }

void HttpClient::Pump() {
    auto& s = State();
    if (!s.queued.empty() && CurlSettled(s)) StartQueued(s);
    // Requests refused before they started are delivered even when libcurl never opened.
    if (s.running.empty() && s.ended.empty()) return;

    // Responses are collected here first, with their transfers out of the shared lists, so a
    // callback that sends, aborts or even pumps again changes nothing the last loop walks over.
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
    for (auto& t : s.ended) {
        HttpResponse r = std::move(*t->endedEarly);
        finished.emplace_back(std::move(t), std::move(r));
    }
    s.ended.clear();

    if (!s.running.empty()) {
        int active = 0;
        curl_multi_perform(s.multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* raw = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
            CURLcode code = msg->data.result;  // read before the handle leaves the multi
            curl_multi_remove_handle(s.multi, msg->easy_handle);
            auto it = raw ? s.running.find(raw->id) : s.running.end();
            if (it == s.running.end()) continue;
            std::unique_ptr<Transfer> t = std::move(it->second);
            s.running.erase(it);
            HttpResponse r = Finish(*t, code);
            finished.emplace_back(std::move(t), std::move(r));
        }
    }

    // Callbacks run last, when the client's state is settled: they may send or abort requests.
    for (auto& [t, response] : finished) {
        if (!t->done) continue;
        try {
            t->done(response);
        } catch (...) {
            // One failing callback is logged, and the others still run.
            Log::Exception(std::current_exception());
        }
    }
}

// Only waits: a Pump has to follow for anything to be started or delivered. While requests are
// queued it blocks until the library has opened or failed, whatever timeoutMs says.
void HttpClient::WaitForActivity(int timeoutMs) {
    auto& s = State();
    if (!s.queued.empty()) {
        // What the requests wait for is the library.
        CurlSettled(s, true);
        return;
    }
    // Ended transfers can be delivered already, so waiting would only delay them.
    if (!s.multi || s.running.empty() || !s.ended.empty()) return;
    curl_multi_poll(s.multi, nullptr, 0, timeoutMs, nullptr);
}

}  // namespace Engine
