/*
 * Describes the messages exchanged with the game server as plain structs. Each struct lists its
 * JSON keys once in VisitFields, and both writing and reading run through that list. Requests
 * inherit the message id and platform, while responses wrap a payload of type T beside an id and a
 * status code. The conversion functions at the end are found by the JSON library through the
 * types' namespace.
 */
#pragma once

#include <string>

#include "engine/json/Json.h"
#include "framework/JsonField.h"

// The game server's message ids and request/response records. Serialised as JSON objects whose
// keys are the field names; answers are read leniently (an absent or null member keeps its default).
namespace Framework {

// These numbers travel in the mId of a request, so changing one changes the message on the wire;
// the order of the lines has no meaning.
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

    // Self is deduced as const when writing and non-const when reading, so one function serves
    // both directions. A new member must be added here too, or it is neither sent nor read.
    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("mId", r.mId);
        v("platform", r.platform);
    }
};

struct FBLoginRequest : BaseRequest {
    std::string deviceId;
    std::string fbId;

    FBLoginRequest() = default;
    explicit FBLoginRequest(ServerCode code) : BaseRequest(code) {}

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        // The derived VisitFields hides the inherited one, so the base fields must be visited
        // explicitly; without this call mId and platform would be missing from the object.
        BaseRequest::VisitFields(r, v);
        v("deviceId", r.deviceId);
        v("fbId", r.fbId);
    }
};

struct InitHeaderRequest : BaseRequest {
    std::string userName;
    std::string deviceId;

    InitHeaderRequest() = default;
    explicit InitHeaderRequest(ServerCode code) : BaseRequest(code) {}

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        BaseRequest::VisitFields(r, v);
        v("userName", r.userName);
        v("deviceId", r.deviceId);
    }
};

// BaseResponse<> is the plain response; BaseResponse<T> adds its `data`.
template <class T = void>
struct BaseResponse;

// Must stand before the general template below, which derives from it and so needs it complete.
template <>
struct BaseResponse<void> {
    int mId = 0;
    int code = 0;  // 200 means success

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("mId", r.mId);
        v("code", r.code);
    }
};

template <class T>
struct BaseResponse : BaseResponse<void> {
    // The braces value-initialise it, so a numeric T starts at 0 instead of an indeterminate value
    // when the answer has no data.
    T data{};

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        BaseResponse<void>::VisitFields(r, v);
        // T needs JSON conversions of its own, since the whole payload sits under this one key,
        // next to mId and code rather than merged with them.
        v("data", r.data);
    }
};

// A payload only: it has no mId or code, so it fits as the T of BaseResponse.
struct FBLoginResponse {
    std::string passportId;
    std::string token;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("passportId", r.passportId);
        v("token", r.token);
    }
};

struct InitHeaderResponse {
    std::string passportId;
    std::string token;
    std::string userName;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("passportId", r.passportId);
        v("token", r.token);
        v("userName", r.userName);
    }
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

// For BaseResponse<> the non-template overload above is the better match, so this one handles the
// responses that carry data.
template <class T>
void to_json(Engine::Json& j, const BaseResponse<T>& r) {
    JsonField::WriteFields(j, r);
}

// A missing `data` (or null) leaves the default value of T.
template <class T>
void from_json(const Engine::Json& j, BaseResponse<T>& r) {
    JsonField::ReadFieldsLenient(j, r);
}

}  // namespace Framework
