#pragma once

#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"
#include "framework/BaseScene.h"
#include "framework/BaseUI.h"

#include "board/ThemedPuzzleGameManager.h"

// The level scene's full-screen UI: it makes the level controller's view and starts it.
class ThemedPuzzleGameUI : public Framework::BaseUI {
public:
    static constexpr const char* kManagerView = "ThemedPuzzle/ThemedPuzzleGameManager";
    static constexpr const char* kPadManagerView = "ThemedPuzzlePad/ThemedPuzzlePadGameManager";

    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleGameUI"; }
    void OnCreatedAsync(const Framework::Args& args) override;
    void OnDestroy() override;

    // Null until the controller's view exists, and when it could not be made.
    ThemedPuzzleGameManager* themedPuzzleGameManager() const { return m_Manager.Get(); }

private:
    Engine::Task<void> CreateManager();
    // While the screen is up, the developer option "ShowLevelRebus" shows this controller's pictures.
    void OfferLevelRebus();

    Engine::Ref<ThemedPuzzleGameManager> m_Manager;
};

// The level scene.
class ThemedPuzzleScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleScene"; }
    Framework::UIType BaseUIType() const override { return Framework::UIType::Of<ThemedPuzzleGameUI>(); }
    void OnCreatedAsync(const Framework::Args& args) override;
};
