#pragma once

#include "framework/BaseScene.h"

// The home scene: the home UI and, on arrival, the home popup queue.
class HomeScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "Home/HomeScene"; }
    Framework::UIType BaseUIType() const override;
    void OnCreatedAsync(const Framework::Args& args) override;

    // From a level back home with the level look; the game mode becomes None and a country just
    // reached is announced. Fire and forget.
    static void GameToHome();
    // True from the start of GameToHome until its new-country window is open: the popup queue
    // waits, so that its windows come after that one.
    static bool IsReturningHome() { return s_Returning; }

private:
    static inline bool s_Returning = false;
};
