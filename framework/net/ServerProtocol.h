#pragma once

#include <string>

#include "engine/json/Json.h"

// The game server's message ids and request/response records. Serialised as JSON objects whose
// keys are the field names.
namespace Framework {

enum class ServerCode {
    InitHeader = 110,
    CreatFBAccount = 111,
    ForceUpdate = 106,
    ChangePlayerInfo = 114,
    DataSync = 116,
    GetEmail = 117,
    ChangeEmail = 118,
    RequestChoiceThemeData = 103,
    RequestShowThemeData = 104,
};

struct BaseRequest {
    int mId = 0;
    std::string platform;

    BaseRequest() = default;
    explicit BaseRequest(ServerCode code);
};

struct FBLoginRequest : BaseRequest {
    std::string deviceId;
    std::string fbId;

    FBLoginRequest() = default;
    explicit FBLoginRequest(ServerCode code) : BaseRequest(code) {}
};

struct InitHeaderRequest : BaseRequest {
    std::string userName;
    std::string deviceId;

    InitHeaderRequest() = default;
    explicit InitHeaderRequest(ServerCode code) : BaseRequest(code) {}
};

// BaseResponse<> is the plain response; BaseResponse<T> adds its `data`.
template <class T = void>
struct BaseResponse;

template <>
struct BaseResponse<void> {
    int mId = 0;
    int code = 0;  // 200 means success
};

template <class T>
struct BaseResponse : BaseResponse<void> {
    T data{};
};

struct FBLoginResponse {
    std::string passportId;
    std::string token;
};

struct InitHeaderResponse {
    std::string passportId;
    std::string token;
    std::string userName;
};

void to_json(Engine::Json& j, const BaseRequest& r);
void from_json(const Engine::Json& j, BaseRequest& r);
void to_json(Engine::Json& j, const FBLoginRequest& r);
void from_json(const Engine::Json& j, FBLoginRequest& r);
void to_json(Engine::Json& j, const InitHeaderRequest& r);
void from_json(const Engine::Json& j, InitHeaderRequest& r);
void to_json(Engine::Json& j, const BaseResponse<>& r);
void from_json(const Engine::Json& j, BaseResponse<>& r);
void to_json(Engine::Json& j, const FBLoginResponse& r);
void from_json(const Engine::Json& j, FBLoginResponse& r);
void to_json(Engine::Json& j, const InitHeaderResponse& r);
void from_json(const Engine::Json& j, InitHeaderResponse& r);

template <class T>
void to_json(Engine::Json& j, const BaseResponse<T>& r) {
    to_json(j, static_cast<const BaseResponse<>&>(r));
    j["data"] = r.data;
}

// A missing `data` (or null) leaves the default value of T.
template <class T>
void from_json(const Engine::Json& j, BaseResponse<T>& r) {
    from_json(j, static_cast<BaseResponse<>&>(r));
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) r.data = it->template get<T>();
}

}  // namespace Framework
