/*
 * Builds an unsent GET and sends form POSTs, leaving the parsing of the answer to the Post
 * template, which awaits SendPost.
 */
#include "framework/net/WebRequestMgr.h"

namespace Framework {

Engine::HttpRequest WebRequestMgr::Get(std::string url) { return Engine::HttpRequest::Get(std::move(url)); }

Engine::Task<Engine::HttpResponse> WebRequestMgr::SendPost(std::string url, std::string data, int timeout) {
    auto request = Engine::HttpRequest::Post(std::move(url), std::move(data), "application/x-www-form-urlencoded");
    // Limits the whole transfer, not only the connection.
    request.WithTimeout(timeout);
    return Engine::HttpClient::SendAsync(std::move(request));
}

}  // namespace Framework
