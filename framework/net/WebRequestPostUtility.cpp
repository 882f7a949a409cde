/*
 * Builds a request from a type and optional content, applies limits and headers, sends it and
 * passes the result to an action and to the awaiting caller. PostJson and PostJsonAsync are narrow
 * entries to Request, and Build picks the body encoding. Set-up has to come before the send,
 * because WebRequest throws on later changes to headers or time-outs. Who releases the request
 * depends on autoDispose.
 */
#include "framework/net/WebRequestPostUtility.h"

#include "engine/scene/GameObject.h"
#include "framework/net/WebRequestDispose.h"

namespace {
Engine::Ref<WebRequestPostUtility> s_Instance;
}

WebRequestPostUtility& WebRequestPostUtility::Instance() {
    // Only the first call, or one made when the reference yields nothing, goes on to create a new
    // object and store it.
    if (auto* u = s_Instance.Get()) return *u;
    auto* go = Engine::GameObject::Create("WebRequestPostUtility");
    auto* u = go->AddComponent<WebRequestPostUtility>();
    s_Instance = u;
    return *u;
}

WebRequestPtr WebRequestPostUtility::CreatPostRequest(std::string url, std::string data, std::string contentType) {
    return std::make_shared<WebRequest>(Engine::HttpRequest::Post(std::move(url), std::move(data), std::move(contentType)),
                                        WebRequest::Download::Buffer);
}

WebRequestPtr WebRequestPostUtility::Build(std::string url, RequestType type, const std::optional<PostContent>& content,
                                           const std::optional<std::map<std::string, std::string>>& dic) {
    // Missing content becomes an empty body. Content made from a WebForm also has an empty
    // stringContent, so sending it as POST_JSON posts no text.
    auto text = [&] { return content ? content->stringContent : std::string(); };
    switch (type) {
        case RequestType::TEXT_GET:
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Buffer);
        case RequestType::TEXTUREE_GET:
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Texture);
        case RequestType::ASSETBUNDEL:
            // There are no platform bundles here: the bundle is the body, kept in memory.
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Buffer);
        case RequestType::POST_FORM:
            // Reads formData and ignores stringContent. ToPost picks the encoding: two plain
            // fields go URL-encoded, while one added binary section makes the whole form
            // multipart.
            return std::make_shared<WebRequest>((content ? content->formData : WebForm()).ToPost(std::move(url)),
                                                WebRequest::Download::Buffer);
        case RequestType::POST_URLENCODED:
            return CreatPostRequest(std::move(url), text(), "application/x-www-form-urlencoded");
        case RequestType::POST_JSON: return CreatPostRequest(std::move(url), text(), "application/json");
        case RequestType::POST_XML: return CreatPostRequest(std::move(url), text(), "text/xml");
        case RequestType::POST_DIC: {
            // Copied into a list of pairs because PostForm takes that type; the fields go out in
            // the map's sorted key order. Without a dictionary the form is empty.
            Engine::HttpHeaders fields;
            if (dic)
                for (auto& [k, v] : *dic) fields.emplace_back(k, v);
            return std::make_shared<WebRequest>(Engine::HttpRequest::PostForm(std::move(url), std::move(fields)),
                                                WebRequest::Download::Buffer);
        }
    }
    // Reached only by a value outside the enum, which Request reports as a null result.
    return nullptr;
}

// The arguments are taken by value, so the coroutine owns them: the action is still alive after
// the await, even if the caller's copy is gone.
Engine::Task<WebRequestPtr> WebRequestPostUtility::Request(std::string url, Action action, RequestType type,
                                                           std::optional<Headers> headers,
                                                           std::optional<PostContent> postContent,
                                                           std::optional<std::map<std::string, std::string>> dic,
                                                           bool autoDispose, std::optional<Limits> limits) {
    WebRequestPtr request = Build(std::move(url), type, postContent, dic);
    if (!request) co_return nullptr;
    // Without limits the request keeps the time-outs it was built with.
    if (limits) request->SetTimeouts(limits->connectSeconds, limits->totalSeconds);
    // A header name occurs at most once here, as the map holds one value per key.
    if (headers)
        for (auto& [name, value] : *headers) request->SetRequestHeader(name, value);
    request->SetCertificateHandler(WebCertificateHandler());
    co_await request->SendWebRequest(request);
    {
        // The guard is declared before the action runs, so its destructor also covers a throwing
        // action. By the time the caller's await returns, an auto-disposed request has lost its
        // body, but its result, status code and error can still be read.
        DisposeAfter release(request, autoDispose);
        // An empty std::function would throw when called, and PostJsonAsync passes none.
        if (action) action(request);
    }
    co_return request;
}

Engine::Task<WebRequestPtr> WebRequestPostUtility::PostJson(std::string url, Action action, std::string json,
                                                            std::optional<Headers> headers, bool autoDispose,
                                                            std::optional<Limits> limits) {
    // The explicit PostContent fills stringContent, the member that POST_JSON reads; the
    // dictionary is left out because only POST_DIC uses it.
    return Request(std::move(url), std::move(action), RequestType::POST_JSON, std::move(headers),
                   PostContent(std::move(json)), std::nullopt, autoDispose, limits);
}

Engine::Task<WebRequestPtr> WebRequestPostUtility::PostJsonAsync(std::string url, std::string json,
                                                                 std::optional<Headers> headers) {
    // The false turns automatic release off: with no action, the caller's read after the await is
    // the only one, and disposing of the request falls to the caller. No limits are passed.
    return Request(std::move(url), nullptr, RequestType::POST_JSON, std::move(headers), PostContent(std::move(json)),
                   std::nullopt, false);
}
