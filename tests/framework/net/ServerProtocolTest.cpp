/*
 * Pins the JSON form of the server messages: requests are written and compared as exact text,
 * responses are parsed back into their types. Field names and order are therefore part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include "framework/net/ServerProtocol.h"

using namespace Framework;

TEST(ServerProtocol, RequestsCarryTheCodeAndPlatformInFieldOrder) {
    FBLoginRequest r(ServerCode::CreatFBAccount);
    r.deviceId = "dev";
    r.fbId = "fb1";
    // The base fields come first, then the request's own.
    EXPECT_EQ(Engine::Json(r).dump(), R"({"mId":111,"platform":"android","deviceId":"dev","fbId":"fb1"})");
    InitHeaderRequest h(ServerCode::InitHeader);
    EXPECT_EQ(Engine::Json(h).dump(), R"({"mId":110,"platform":"android","userName":"","deviceId":""})");
    // Without a code the platform stays empty; the requests above, built with one, have it filled
    // in.
    EXPECT_EQ(Engine::Json(BaseRequest()).dump(), R"({"mId":0,"platform":""})");
}

TEST(ServerProtocol, GenericResponseReadsItsData) {
    auto j = Engine::Json::parse(R"({"mId":110,"code":200,"data":{"passportId":"p","token":"t","userName":"u"}})");
    auto r = j.get<BaseResponse<InitHeaderResponse>>();
    EXPECT_EQ(r.code, 200);
    EXPECT_EQ(r.data.userName, "u");
    // A failed answer may carry no data. Parsing must not throw, and the fields keep their empty
    // defaults.
    auto empty = Engine::Json::parse(R"({"code":500})").get<BaseResponse<FBLoginResponse>>();
    EXPECT_EQ(empty.code, 500);
    EXPECT_EQ(empty.data.token, "");
}
