#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform {

// The game-services platform's interactive sign-in.
class GameServices {
public:
    // The player's id on success; none when the sign-in failed or was refused.
    using Callback = std::function<void(bool success, std::optional<std::string> playerId)>;

    virtual ~GameServices() = default;
    virtual void Authenticate(Callback callback) = 0;

    // The process-wide service; one that refuses every sign-in (the desktop has none).
    static GameServices& Get();
    static void Install(std::unique_ptr<GameServices> service);
};

// A scripted service for tests: answers at once and counts the sign-ins.
class ScriptedGameServices final : public GameServices {
public:
    bool success = true;
    std::optional<std::string> playerId = "gs-player-1";
    int authenticateCount = 0;

    void Authenticate(Callback callback) override {
        ++authenticateCount;
        if (callback) callback(success, playerId);
    }
};

}  // namespace Platform
