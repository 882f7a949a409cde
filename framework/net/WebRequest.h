#pragma once

#include <memory>
#include <string>

#include "engine/image/Texture2D.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Task.h"
#include "framework/net/WebCertificateHandler.h"

// One request of the HTTP utilities: what is sent and, once it has ended, how it ended. Callers
// judge the result themselves (Result, ResponseCode, Error, Text). Dispose releases the response;
// reading afterwards gives empty values.
class WebRequest {
public:
    enum class Download {
        Buffer,   // the body is kept in memory
        Texture,  // the body is decoded as a picture too
        File,     // the body goes to a file (HttpRequest::filePath)
    };

    WebRequest(Engine::HttpRequest request, Download download);

    const std::string& Url() const { return m_Request.url; }
    const Engine::HttpRequest& Request() const { return m_Request; }
    // For the utilities' header step, before sending.
    void SetRequestHeader(std::string name, std::string value);
    void SetCertificateHandler(WebCertificateHandler handler);
    // Connection and whole-transfer limits in seconds (0: none); before sending.
    void SetTimeouts(double connectSeconds, double totalSeconds);
    bool HasCertificateHandler() const { return m_HasCertificateHandler; }

    // Sends once; the task ends with this request when the transfer has ended, whatever the result.
    Engine::Task<std::shared_ptr<WebRequest>> SendWebRequest(std::shared_ptr<WebRequest> self);
    // Stops a request in flight; it then ends with a connection error ("Request aborted").
    void Abort();

    bool IsDone() const { return m_Done; }
    Engine::HttpResult Result() const { return m_Response.result; }
    bool Succeeded() const { return m_Done && m_Response.Succeeded(); }
    long ResponseCode() const { return m_Response.statusCode; }
    const std::string& Error() const { return m_Response.error; }
    // The response body (bytes as received).
    const std::string& Text() const { return m_Response.body; }
    // The decoded picture of a texture download that succeeded; null otherwise.
    Engine::TexturePtr Texture() const { return m_Texture; }

    void Dispose();
    bool IsDisposed() const { return m_Disposed; }

private:
    Engine::HttpRequest m_Request;
    Download m_Download;
    Engine::HttpResponse m_Response;
    Engine::TexturePtr m_Texture;
    Engine::HttpRequestId m_Id = 0;
    bool m_HasCertificateHandler = false;
    bool m_Sent = false;
    bool m_Done = false;
    bool m_Disposed = false;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;
