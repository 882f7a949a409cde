#pragma once

#include <functional>
#include <optional>
#include <string>

// The game-services sign-in. Nothing in the game calls it yet.
class GoogleMgr {
public:
    static void Init() {}
    // Asks the platform to authenticate the player interactively; the callback gets the player's
    // id on a success with an id, else none.
    static void GoogleLogin(std::function<void(std::optional<std::string> playerId)> callback);
};
