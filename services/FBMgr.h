#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/SocialNetwork.h"

// The social-network login: logs the player in with read permissions, hands the user id to the
// account link and fetches the profile picture's address.
class FBMgr {
public:
    using LoginCallback = std::function<void(std::optional<std::string> userId)>;

    static inline const std::vector<std::string> readPermissions{"public_profile", "email"};
    // What the profile request asks for: the id and the picture, nothing more of the player.
    static constexpr const char* ProfilePath = "/me?fields=id,picture.width(120).height(120)";

    // Initialises the service unless it already is; on completion activates the app and logs the
    // app event "fb_mobile_activate_app".
    static void Init();
    // The callback gets the user id, or none when the login did not succeed (an empty id counts as
    // a failure). A success fetches the profile.
    static void SocialLogin(LoginCallback callback);
    static void GetPlayerInfo();

    // Profile queries repeated after an error (once per process).
    static inline int restartCount = 0;
    static constexpr bool changeName = false;

private:
    static void RequestProfile(const std::string& token);
    static void OnProfile(std::optional<Platform::SocialGraphAnswer> answer);
};
