#pragma once

#include "board/BaseKeyBoard.h"

namespace Engine {
class Button;
}

// The phone keyboard: the base keyboard and the button that reports a problem with the focused
// word's clue.
class ThemedPuzzleKeyBoard : public Engine::ComponentBase<ThemedPuzzleKeyBoard, BaseKeyBoard> {
public:
    void Init() override;
    // Opens the word report for the focused word; nothing without one.
    void ClickFeedback();

    // Fields of BaseKeyBoard and "feedbackBtn" (path of the report button).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::Button> feedbackBtn;

protected:
    void Awake() override;
    void OnDestroy() override;
};
