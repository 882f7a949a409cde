#pragma once

#include "framework/BaseScene.h"

// The home scene.
// NOTE: minimal for now: its view, its full-screen UI and what it does when created (screen
// position Home, the home popup checks). The home screen fills this class in.
class HomeScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "Home/HomeScene"; }
    Framework::UIType BaseUIType() const override;
    void OnCreatedAsync(const Framework::Args& args) override;

    // From a level back home with the level look; the game mode becomes None.
    static void GameToHome();
};
