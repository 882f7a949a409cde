#pragma once

#include "engine/runtime/Routine.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
struct ThemedPuzzleQuestion;
class ThemedPuzzleNormalWord;
class ThemedPuzzlePadGameManager;

// One entry of the tablet's side list of clues: its number and clue, the highlight of the current
// entry and the completion mark. A tap selects the entry's word.
class PadQuestionItem : public Engine::ComponentBase<PadQuestionItem> {
public:
    static constexpr Engine::Color selectedColor{219 / 255.f, 72 / 255.f, 93 / 255.f, 1};

    void Init(ThemedPuzzleQuestion* question, ThemedPuzzlePadGameManager* controller);
    void InitClue();
    void OnClick();
    // Highlights the entry and scrolls it to the middle of the list.
    void SetSelected();
    void SetUnselected();
    void SetCompleted();
    Engine::Routine MoveToCenter();

    ThemedPuzzleQuestion* Question() const { return question; }
    ThemedPuzzleNormalWord* Word() const { return _word; }
    Engine::Text* ClueText() const;
    Engine::Image* Highlight() const;
    bool IsCompleted() const;

    // Fields: "clueText", "imgSelect", "imgComplete", "button" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Text> _clueText;
    Engine::Ref<Engine::Image> imgSelect;
    Engine::Ref<Engine::Image> _imgComplete;
    Engine::Ref<Engine::Button> m_Button;
    ThemedPuzzleQuestion* question = nullptr;
    ThemedPuzzlePadGameManager* gameManager = nullptr;
    ThemedPuzzleNormalWord* _word = nullptr;
    Engine::Ref<Engine::RectTransform> _content;
    Engine::Ref<Engine::RectTransform> _viewport;
    Engine::NotCloned<Engine::Tween> m_Scroll;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
