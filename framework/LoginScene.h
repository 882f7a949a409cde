#pragma once

#include "framework/BaseScene.h"

namespace Game {

// The start screen of a returning player who is not logged in.
class LoginScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "Login/LoginScene"; }
    Framework::UIType BaseUIType() const override;
    // Starts the level downloads of the current and the next city and reports the funnel step.
    void OnCreatedAsync(const Framework::Args& args) override;
};

}  // namespace Game
