#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"
#include "framework/net/WebForm.h"
#include "framework/net/WebRequest.h"

// Every JSON POST of the game goes through here. The layer adds no queue, retry, time-out or
// logging: each call sends one request and hands the finished request to the caller, who judges
// its result.
class WebRequestPostUtility final : public Engine::ComponentBase<WebRequestPostUtility> {
public:
    enum class RequestType {
        TEXT_GET = 0,
        TEXTUREE_GET = 1,
        ASSETBUNDEL = 2,
        POST_FORM = 3,
        POST_URLENCODED = 4,
        POST_JSON = 5,
        POST_XML = 6,
        POST_DIC = 7,
    };

    struct PostContent {
        PostContent() = default;
        PostContent(WebForm form) : formData(std::move(form)) {}
        PostContent(std::string text) : stringContent(std::move(text)) {}
        PostContent(const char* text) : stringContent(text) {}
        WebForm formData;
        std::string stringContent;
    };

    using Headers = std::map<std::string, std::string>;
    // Optional time-outs of one request, in seconds (0: none).
    struct Limits {
        double connectSeconds = 0;
        double totalSeconds = 0;
    };
    using Action = std::function<void(const WebRequestPtr&)>;

    // The one utility, on its own object that outlives scene changes; made on first use.
    static WebRequestPostUtility& Instance();

    // Sends one request and ends with it once it has ended, whatever its result; the action (when
    // given) sees it first. With autoDispose the request is released after the action. A type
    // outside the table sends nothing and ends at once with null. Anything thrown while building,
    // setting headers or by the action faults the task.
    Engine::Task<WebRequestPtr> Request(std::string url, Action action, RequestType type,
                                        std::optional<Headers> headers = std::nullopt,
                                        std::optional<PostContent> postContent = std::nullopt,
                                        std::optional<std::map<std::string, std::string>> dic = std::nullopt,
                                        bool autoDispose = true, std::optional<Limits> limits = std::nullopt);
    Engine::Task<WebRequestPtr> PostJson(std::string url, Action action, std::string json,
                                         std::optional<Headers> headers = std::nullopt, bool autoDispose = true,
                                         std::optional<Limits> limits = std::nullopt);
    // The caller owns the returned request and reads it after the await.
    Engine::Task<WebRequestPtr> PostJsonAsync(std::string url, std::string json,
                                              std::optional<Headers> headers = std::nullopt);
    // A POST whose body is the UTF-8 text sent as it is, with the content type; not yet sent.
    static WebRequestPtr CreatPostRequest(std::string url, std::string data, std::string contentType);

private:
    static WebRequestPtr Build(std::string url, RequestType type, const std::optional<PostContent>& content,
                               const std::optional<std::map<std::string, std::string>>& dic);
};
