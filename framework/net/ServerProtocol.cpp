#include "framework/net/ServerProtocol.h"

namespace Framework {

namespace {

// Absent members keep their defaults, as a lenient reader of the server's answers should.
template <class V>
void Read(const Engine::Json& j, const char* key, V& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->template get<V>();
}

}  // namespace

BaseRequest::BaseRequest(ServerCode code) : mId(int(code)), platform("android") {}

void to_json(Engine::Json& j, const BaseRequest& r) {
    j = Engine::Json::object();
    j["mId"] = r.mId;
    j["platform"] = r.platform;
}
void from_json(const Engine::Json& j, BaseRequest& r) {
    Read(j, "mId", r.mId);
    Read(j, "platform", r.platform);
}

void to_json(Engine::Json& j, const FBLoginRequest& r) {
    to_json(j, static_cast<const BaseRequest&>(r));
    j["deviceId"] = r.deviceId;
    j["fbId"] = r.fbId;
}
void from_json(const Engine::Json& j, FBLoginRequest& r) {
    from_json(j, static_cast<BaseRequest&>(r));
    Read(j, "deviceId", r.deviceId);
    Read(j, "fbId", r.fbId);
}

void to_json(Engine::Json& j, const InitHeaderRequest& r) {
    to_json(j, static_cast<const BaseRequest&>(r));
    j["userName"] = r.userName;
    j["deviceId"] = r.deviceId;
}
void from_json(const Engine::Json& j, InitHeaderRequest& r) {
    from_json(j, static_cast<BaseRequest&>(r));
    Read(j, "userName", r.userName);
    Read(j, "deviceId", r.deviceId);
}

void to_json(Engine::Json& j, const BaseResponse<>& r) {
    j = Engine::Json::object();
    j["mId"] = r.mId;
    j["code"] = r.code;
}
void from_json(const Engine::Json& j, BaseResponse<>& r) {
    Read(j, "mId", r.mId);
    Read(j, "code", r.code);
}

void to_json(Engine::Json& j, const FBLoginResponse& r) {
    j = Engine::Json::object();
    j["passportId"] = r.passportId;
    j["token"] = r.token;
}
void from_json(const Engine::Json& j, FBLoginResponse& r) {
    Read(j, "passportId", r.passportId);
    Read(j, "token", r.token);
}

void to_json(Engine::Json& j, const InitHeaderResponse& r) {
    j = Engine::Json::object();
    j["passportId"] = r.passportId;
    j["token"] = r.token;
    j["userName"] = r.userName;
}
void from_json(const Engine::Json& j, InitHeaderResponse& r) {
    Read(j, "passportId", r.passportId);
    Read(j, "token", r.token);
    Read(j, "userName", r.userName);
}

}  // namespace Framework
