#pragma once

#include "board/GameEntity.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"
#include "framework/events/Subscriptions.h"

class BaseWord;
class ThemedPuzzleCellManager;
namespace Engine {
class Button;
}  // namespace Engine

// The try-another-word tip of the first levels: after 40 s on a vertical word, or at the fifth wrong
// entry in its group, a tip whose button moves the focus to a word that helps the group.
class TryOtherWord : public Engine::ComponentBase<TryOtherWord, GameEntity> {
public:
    virtual void Init();
    virtual void OnWordChange(BaseWord* word);
    // A fully entered word judged wrong, with the word the player was typing in.
    void AddWrongCount(BaseWord* wrongWord);
    void ShowGuide();
    void Show();
    void Hide();
    void OnClick();
    // Off for good: the level is won or in review.
    void Stop();
    bool IsCurrentWord(BaseWord* currentWord, BaseWord* wrongWord) const;
    BaseWord* GetNextTarget(BaseWord* currentWord);

    bool IsShown() const { return m_isShown; }
    bool InShowLevel() const { return m_inShowLevel; }
    int WrongCount() const { return m_wrongCount; }
    bool CountingDown() const { return m_CountDown.IsRunning(); }

    Engine::Ref<Engine::GameObject> m_mask;
    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::GameObject> m_content;

    // Fields: "tipMask", "button", "content" (paths); "mask" is the part's cover.
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Routine CountDown();
    void RestartCountDown();

    ThemedPuzzleCellManager* m_cellManager = nullptr;
    int m_wrongCount = 0;
    bool m_inShowLevel = false;
    bool m_isShown = false;
    Engine::RoutineHandle m_CountDown;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
