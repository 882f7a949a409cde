#pragma once

#include "framework/BaseScene.h"
#include "framework/BaseUI.h"

// The level scene's full-screen UI.
// NOTE: minimal for now: only its view. The level controller fills this class in.
class ThemedPuzzleGameUI : public Framework::BaseUI {
public:
    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleGameUI"; }
};

// The level scene.
// NOTE: minimal for now: its view, its full-screen UI and the popup scene it registers. The level
// scene fills this class in.
class ThemedPuzzleScene : public Framework::BaseScene {
public:
    std::string ResPath() const override { return "ThemedPuzzle/ThemedPuzzleScene"; }
    Framework::UIType BaseUIType() const override { return Framework::UIType::Of<ThemedPuzzleGameUI>(); }
    void OnCreatedAsync(const Framework::Args& args) override;
};
