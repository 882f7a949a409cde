#pragma once

#include <string>

#include "board/GameEntity.h"
#include "engine/scene/Object.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class BaseWord;

// The clue bar: the focused word's clue with its length hint, and the previous and next buttons.
class BaseQuestionDisplay : public Engine::ComponentBase<BaseQuestionDisplay, GameEntity> {
public:
    virtual void Init();
    virtual void OnWordChanged(BaseWord* word);
    virtual void OnClickPrev();
    virtual void OnClickNext();
    virtual void OnGameCompleted() {}
    // A completed word closes what shows its picture; the phone's bar closes its picture box.
    virtual void OnCompleteOneWord(BaseWord* /*word*/) {}

    // The clue text with its length hint, as the bar shows it for the word in the game mode.
    static std::string ClueText(const BaseWord* word, GameMode mode);
    BaseWord* CurWord() const { return curWord; }

    // Fields: "quesText", "questionText", "leftBtn", "rightBtn", "answerImage" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void ChangeWord(bool next);

    Engine::Ref<Engine::Text> quesText;
    Engine::Ref<Engine::Text> questionText;
    Engine::Ref<Engine::Button> leftBtn;
    Engine::Ref<Engine::Button> rightBtn;
    Engine::Ref<Engine::Image> answerImage;
    BaseWord* curWord = nullptr;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
