/*
 * Carries one HTTP exchange from set-up to release. Headers and time-outs are accepted until
 * SendWebRequest marks the request as sent; it then awaits the transfer, decodes the body for a
 * texture download and finally marks the request done. Abort works through the id that the client
 * stores during the send.
 */
#include "framework/net/WebRequest.h"

#include <stdexcept>

#include "engine/image/ImageCodec.h"

WebRequest::WebRequest(Engine::HttpRequest request, Download download)
    : m_Request(std::move(request)), m_Download(download) {}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (m_Sent) throw std::logic_error("WebRequest: headers must be set before the request is sent");
    m_Request.WithHeader(std::move(name), std::move(value));
}

void WebRequest::SetTimeouts(double connectSeconds, double totalSeconds) {
    if (m_Sent) throw std::logic_error("WebRequest: time-outs must be set before the request is sent");
    m_Request.WithConnectTimeout(connectSeconds).WithTimeout(totalSeconds);
}

void WebRequest::SetCertificateHandler(WebCertificateHandler handler) {
    handler.Attach(m_Request);
    m_HasCertificateHandler = true;
}

// self is held in the coroutine frame, so the object, whose members are used after the await,
// outlives a caller that drops its own pointer.
Engine::Task<std::shared_ptr<WebRequest>> WebRequest::SendWebRequest(std::shared_ptr<WebRequest> self) {
    if (m_Sent) throw std::logic_error("WebRequest: a request is sent only once");
    m_Sent = true;
    m_Response = co_await Engine::HttpClient::SendAsync(m_Request, &m_Id);
    // With the id back at 0, a later Abort or Dispose no longer addresses a finished transfer.
    m_Id = 0;
    if (m_Download == Download::Texture && m_Response.Succeeded()) {
        std::string why;
        if (auto texture = Engine::ImageCodec::Decode(m_Response.body, &why)) {
            m_Texture = std::make_shared<Engine::Texture2D>(std::move(*texture));
        } else {
            // An answer that is not a picture is a failed picture download, not a blank success.
            m_Response.result = Engine::HttpResult::DataProcessingError;
            m_Response.error = "the response is not a picture: " + why;
        }
    }
    // Set after decoding, so a caller that sees IsDone also sees the final texture or error.
    m_Done = true;
    co_return self;
}

void WebRequest::Abort() {
    if (m_Id) Engine::HttpClient::Abort(m_Id);
}

void WebRequest::Dispose() {
    Abort();
    m_Disposed = true;
    m_Response.body.clear();
    // Clearing alone usually keeps the string's buffer; this asks for the memory back.
    m_Response.body.shrink_to_fit();
    // Drops only this reference; a caller that kept the texture pointer still has the picture.
    m_Texture.reset();
}
