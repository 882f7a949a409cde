/*
 * Logs the player in, gives the user id to the caller and then fetches the address of the profile
 * picture, which ends up in DataMgr. The profile part runs from GetPlayerInfo through
 * RequestProfile to OnProfile, with the platform service calling back in between. Its failures do
 * not reach the login callback, which has already been called by then.
 */
#include "services/FBMgr.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "framework/DataMgr.h"
#include "platform/SocialEvents.h"

void FBMgr::Init() {
    auto& social = Platform::SocialNetwork::Get();
    if (social.IsInitialized()) return;
    social.Init([] {
        Platform::SocialNetwork::Get().ActivateApp();
        Platform::SocialEvents::Get().LogAppEvent("fb_mobile_activate_app");
    });
}

void FBMgr::SocialLogin(LoginCallback callback) {
    Platform::SocialNetwork::Get().LogInWithReadPermissions(
        readPermissions, [callback = std::move(callback)](const Platform::SocialLoginResult& result) {
            auto& social = Platform::SocialNetwork::Get();
            auto token = social.CurrentAccessToken();
            // The reported status alone is not enough: the service must also say it is logged in
            // and hold a token with a user id, since that id is what the caller receives.
            if (result.status != Platform::SocialLoginResult::Status::LoggedIn || !social.IsLoggedIn() || !token ||
                token->userId.empty()) {
                if (result.status == Platform::SocialLoginResult::Status::LoggedIn)
                    Engine::Log::Error("social login: logged in without a user id; taken as a failed login");
                if (callback) callback(std::nullopt);
                return;
            }
            // The caller gets the id first, so it does not wait for the picture.
            if (callback) callback(token->userId);
            GetPlayerInfo();
        });
}

void FBMgr::GetPlayerInfo() {
    auto& social = Platform::SocialNetwork::Get();
    auto token = social.CurrentAccessToken();
    if (!token) return;
    // A token that expires at this very moment already counts as expired. The refreshed token is
    // used straight from the callback.
    if (token->expiry <= Engine::Time::UtcNow()) {
        social.RefreshCurrentAccessToken([](std::optional<Platform::SocialAccessToken> fresh) {
            if (!fresh) {
                Engine::Log::Warning("social profile: the access token could not be refreshed");
                return;
            }
            RequestProfile(fresh->tokenString);
        });
        return;
    }
    RequestProfile(token->tokenString);
}

void FBMgr::RequestProfile(const std::string& token) {
    Platform::SocialNetwork::Get().GraphRequest(ProfilePath, token, &FBMgr::OnProfile);
}

void FBMgr::OnProfile(std::optional<Platform::SocialGraphAnswer> answer) {
    if (!answer) return;
    if (answer->error) {
        // The error text may quote the request; only that one failed is logged.
        Engine::Log::Warning("social profile: the request failed");
        // The first error raises the count from 0 to 1 and starts again at GetPlayerInfo, which
        // also renews an expired token. A second error finds 1 and stops, so the retries cannot
        // loop.
        if (restartCount == 0) {
            restartCount = 1;
            GetPlayerInfo();
        }
        return;
    }
    const Engine::Json& body = answer->body;
    if (!body.is_object()) {
        Engine::Log::Warning("social profile: the answer is not an object; ignored");
        return;
    }
    auto picture = body.find("picture");
    if (picture == body.end()) return;
    // Points into the answer's body, so it is valid only within this function. The expected shape
    // is picture, then data, then url as a string; any other shape leaves it null.
    const Engine::Json* url = nullptr;
    if (picture->is_object()) {
        auto data = picture->find("data");
        if (data != picture->end() && data->is_object()) {
            auto u = data->find("url");
            if (u != data->end() && u->is_string()) url = &*u;
        }
    }
    if (!url) {
        Engine::Log::Warning("social profile: the picture has no address; ignored");
        return;
    }
    // Without online data there is no record to hold the address, so it is dropped.
    if (Framework::DataMgr::GetOnlineData()) Framework::DataMgr::SetPlayerImageUrl(url->get<std::string>());
}
