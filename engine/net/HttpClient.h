#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/Task.h"

namespace Engine {

// How a finished request ended.
enum class HttpResult {
    Success = 1,
    ConnectionError = 2,      // no answer: refused, unresolved, timed out, TLS or certificate failure, aborted
    ProtocolError = 3,        // the server answered with an error status (400 and above)
    DataProcessingError = 4,  // the answer could not be handled: the file could not be written, a bad request
};

enum class HttpMethod { Get, Post };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One section of a multipart form. A section with a file name is sent as a file upload.
struct HttpMultipartSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

// A request, built with the factories and adjusted with the With... setters:
//   HttpClient::Send(HttpRequest::Post(url, json, "application/json").WithTimeout(10), done);
// Redirects are followed; only http and https URLs are fetched; certificates are always verified.
struct HttpRequest {
    enum class BodyKind { None, Raw, UrlEncodedForm, Multipart };

    static HttpRequest Get(std::string url);
    // The body goes to a temporary file beside filePath that replaces filePath only on success; on
    // any failure, or when aborted, the temporary file is removed and filePath is left untouched.
    static HttpRequest GetToFile(std::string url, std::string filePath);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, HttpHeaders fields);
    static HttpRequest PostMultipart(std::string url, std::vector<HttpMultipartSection> sections);

    HttpRequest& WithHeader(std::string name, std::string value);
    // Limits of the whole transfer and of the connection phase, in seconds; none by default, and
    // zero or less also means none.
    HttpRequest& WithTimeout(double seconds);
    HttpRequest& WithConnectTimeout(double seconds);
    // Aborts when fewer than bytesPerSecond arrive for `seconds` in a row.
    HttpRequest& WithLowSpeedLimit(long bytesPerSecond, long seconds);
    // Stops the transfer as soon as the body grows past `bytes` (or announces more): it then ends
    // with DataProcessingError saying so, and no body.
    HttpRequest& WithMaxBodyBytes(size_t bytes);

    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;  // sent in this order
    BodyKind bodyKind = BodyKind::None;
    std::string body;         // Raw
    std::string contentType;  // Raw
    HttpHeaders formFields;   // UrlEncodedForm, names and values are encoded by the client
    std::vector<HttpMultipartSection> multipart;
    std::string filePath;  // non-empty: GET to this file
    std::optional<double> timeoutSeconds;
    std::optional<double> connectTimeoutSeconds;
    struct LowSpeedLimit {
        long bytesPerSecond = 0;
        long seconds = 0;
    };
    std::optional<LowSpeedLimit> lowSpeed;
    std::optional<size_t> maxBodyBytes;
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long statusCode = 0;  // 0 when no answer came
    std::string error;    // empty on success; the status line ("HTTP/1.1 404 Not Found") for a protocol error
    std::string body;     // bytes as received; empty for a GET to a file

    bool Succeeded() const { return result == HttpResult::Success; }
};

using HttpRequestId = uint64_t;

// The engine's HTTP client over libcurl. Transfers advance in the frame loop's Network stage, so
// callbacks and task completions always run on the main thread, in a later frame than the call.
// Main thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts a request; `done` (may be empty) runs once when it ends, whatever the result. A request
    // that cannot be started (a bad header, an unwritable file) ends in the next frame as well.
    static HttpRequestId Send(HttpRequest request, Callback done);
    // The same as a task; `id`, when given, receives the id for Abort.
    static Task<HttpResponse> SendAsync(HttpRequest request, HttpRequestId* id = nullptr);
    // Stops a request in flight. It then ends in the next frame with ConnectionError "Request aborted".
    // False when the id is unknown or has already ended.
    static bool Abort(HttpRequestId id);
    static size_t InFlightCount();

    // An extra trusted CA certificate file (PEM), added to the system's roots; empty for none.
    static void SetExtraCaFile(std::string path);
    static const std::string& ExtraCaFile();

    // Advances transfers and delivers finished ones. The frame loop calls it; public for tools.
    static void Pump();
    // Blocks up to timeoutMs until a transfer has something to do (tests and headless tools, which
    // tick frames faster than real time). Returns at once when nothing is in flight.
    static void WaitForActivity(int timeoutMs);
};

}  // namespace Engine
