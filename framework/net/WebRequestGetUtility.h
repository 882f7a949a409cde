#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"
#include "framework/net/WebRequest.h"

// GETs for the picture loader: text, pictures, files and multipart POSTs. Like the POST utility it
// adds no queue, retry, time-out or logging.
class WebRequestGetUtility final : public Engine::ComponentBase<WebRequestGetUtility> {
public:
    enum class RequestType {
        TEXT_GET = 0,
        TEXTUREE_GET = 1,
        FILE = 2,
        ASSETBUNDEL = 3,
        POST = 4,
    };

    using Action = std::function<void(const WebRequestPtr&)>;

    static WebRequestGetUtility& Instance();

    // As WebRequestPostUtility::Request, without headers. A FILE download writes to filePath only
    // when it succeeds; an aborted or failed one leaves no file there. logException has no effect.
    Engine::Task<WebRequestPtr> Request(std::string url, Action action, RequestType type,
                                        std::vector<Engine::HttpMultipartSection> formData = {},
                                        std::string filePath = "", bool logException = true, bool autoDispose = true);
    Engine::Task<WebRequestPtr> Get(std::string url, Action action, RequestType type, std::string filePath = "",
                                    bool logException = true);
    Engine::Task<WebRequestPtr> GetTexture(std::string url, Action action);
    Engine::Task<WebRequestPtr> GetCacheAssetBundle(std::string url, Action action);
    // A text GET of a request the caller has made (its time-outs and size limit); the caller owns
    // the returned request.
    Engine::Task<WebRequestPtr> GetText(Engine::HttpRequest request);
    // The caller owns the returned request.
    Engine::Task<WebRequestPtr> GetBundle(std::string url, RequestType type, std::string filePath = "");
};
