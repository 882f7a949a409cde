#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/BaseScene.h"
#include "framework/BaseWindow.h"

namespace Game {

// A window that no feature opens: it finds its back button and wires nothing to it.
class GameUI : public Framework::BaseWindow {
public:
    std::string ResPath() const override { return "Game/GameUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;

    Engine::Button* backBtn() const { return m_BackBtn.Get(); }

private:
    Engine::Ref<Engine::Button> m_BackBtn;
};

// A scene that no feature enters. Its address names a scene file, not a view template, so a change
// to it fails (logged) in this asset system.
class GameScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "Game/GameScene"; }
    Framework::UIType BaseUIType() const override { return Framework::UIType::Of<GameUI>(); }
    // Registers the level popup checks.
    void OnCreatedAsync(const Framework::Args& args) override;
};

}  // namespace Game
