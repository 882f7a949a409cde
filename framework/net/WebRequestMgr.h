#pragma once

#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Task.h"
#include "framework/net/ServerProtocol.h"

namespace Framework {

// The game server's request helpers (no feature sends these).
class WebRequestMgr {
public:
    // A plain GET of the URL, not sent.
    static Engine::HttpRequest Get(std::string url);

    // POSTs `data` as a URL-encoded form body with a time-out of `timeout` seconds. The `data` of
    // the answer when the request succeeded and its code is 200; the default T otherwise. A body
    // that is not JSON faults the task.
    template <class T>
    static Engine::Task<T> Post(std::string url, std::string data, int timeout);

private:
    static Engine::Task<Engine::HttpResponse> SendPost(std::string url, std::string data, int timeout);
};

template <class T>
Engine::Task<T> WebRequestMgr::Post(std::string url, std::string data, int timeout) {
    Engine::HttpResponse response = co_await SendPost(std::move(url), std::move(data), timeout);
    if (!response.Succeeded()) co_return T{};
    auto answer = Engine::JsonInput::Parse(response.body, Engine::JsonKind::ServerAnswer, "game server answer")
                      .template get<BaseResponse<T>>();
    if (answer.code != 200) co_return T{};
    co_return answer.data;
}

}  // namespace Framework
