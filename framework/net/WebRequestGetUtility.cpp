/*
 * Turns a request type into a WebRequest, sends it and hands the finished request to an action and
 * to the awaiting caller. Get, GetTexture, GetCacheAssetBundle and GetBundle only choose arguments
 * for Request, which builds, sends, calls the action and then releases. GetText takes a ready-made
 * request and so bypasses the type table. The component itself is created on first use and found
 * again through one static reference.
 */
#include "framework/net/WebRequestGetUtility.h"

#include "engine/scene/GameObject.h"
#include "framework/net/WebRequestDispose.h"

namespace {

Engine::Ref<WebRequestGetUtility> s_Instance;

WebRequestPtr Build(std::string url, WebRequestGetUtility::RequestType type,
                    std::vector<Engine::HttpMultipartSection> formData, std::string filePath) {
    using T = WebRequestGetUtility::RequestType;
    // The form data is used only by POST and the file path only by FILE; other types ignore them.
    // A value outside the enum matches no case and falls through to the null return.
    switch (type) {
        case T::TEXT_GET:
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Buffer);
        case T::TEXTUREE_GET:
            // The Texture mode is what makes WebRequest decode the body; with Buffer, Texture()
            // would stay null.
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Texture);
        case T::FILE:
            return std::make_shared<WebRequest>(Engine::HttpRequest::GetToFile(std::move(url), std::move(filePath)),
                                                WebRequest::Download::File);
        case T::ASSETBUNDEL:
            // There is no platform bundle cache here: the bundle is the body, kept in memory.
            return std::make_shared<WebRequest>(Engine::HttpRequest::Get(std::move(url)), WebRequest::Download::Buffer);
        case T::POST:
            return std::make_shared<WebRequest>(Engine::HttpRequest::PostMultipart(std::move(url), std::move(formData)),
                                                WebRequest::Download::Buffer);
    }
    return nullptr;
}

}  // namespace

WebRequestGetUtility& WebRequestGetUtility::Instance() {
    // Reuses the component while the reference still yields one; otherwise a new object is made
    // and remembered.
    if (auto* u = s_Instance.Get()) return *u;
    auto* go = Engine::GameObject::Create("WebRequestGetUtility");
    auto* u = go->AddComponent<WebRequestGetUtility>();
    s_Instance = u;
    return *u;
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::Request(std::string url, Action action, RequestType type,
                                                          std::vector<Engine::HttpMultipartSection> formData,
                                                          std::string filePath, bool /*logException*/,
                                                          bool autoDispose) {
    WebRequestPtr request = Build(std::move(url), type, std::move(formData), std::move(filePath));
    // Ends before anything is sent, and the action is not called.
    if (!request) co_return nullptr;
    request->SetCertificateHandler(WebCertificateHandler());
    co_await request->SendWebRequest(request);
    {
        // Released when this block ends, even if the action throws, and before the task completes.
        // With autoDispose an awaiting caller therefore gets a request whose Text is empty and
        // Texture null, though ResponseCode and Error remain; the action must copy what it needs.
        DisposeAfter release(request, autoDispose);
        if (action) action(request);
    }
    co_return request;
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::Get(std::string url, Action action, RequestType type,
                                                      std::string filePath, bool logException) {
    // Passes no form sections and always releases, so the body can be read only inside the action.
    return Request(std::move(url), std::move(action), type, {}, std::move(filePath), logException, true);
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::GetTexture(std::string url, Action action) {
    return Request(std::move(url), std::move(action), RequestType::TEXTUREE_GET, {}, "", true, true);
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::GetCacheAssetBundle(std::string url, Action action) {
    return Request(std::move(url), std::move(action), RequestType::ASSETBUNDEL, {}, "", true, true);
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::GetBundle(std::string url, RequestType type, std::string filePath) {
    // There is no action to read the body, so automatic release is off and the content survives
    // until the caller disposes of it.
    return Request(std::move(url), nullptr, type, {}, std::move(filePath), true, false);
}

Engine::Task<WebRequestPtr> WebRequestGetUtility::GetText(Engine::HttpRequest request) {
    // The request is sent with the caller's own settings, and the Buffer mode leaves the body
    // undecoded. Nothing is released here.
    auto web = std::make_shared<WebRequest>(std::move(request), WebRequest::Download::Buffer);
    web->SetCertificateHandler(WebCertificateHandler());
    co_await web->SendWebRequest(web);
    co_return web;
}
