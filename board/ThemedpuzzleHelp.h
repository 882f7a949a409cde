#pragma once

#include "board/GameEntity.h"
#include "engine/scene/Object.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
}
class ThemedPuzzleGameManager;

// The level screen's help: a menu button that folds out a row of buttons (back to the home screen,
// mail to support, how to play) over a cover.
class ThemedpuzzleHelp : public Engine::ComponentBase<ThemedpuzzleHelp, GameEntity> {
public:
    void OnClickSettingBtn();
    void OnClickEmailBtn();
    // Leaves the level once, however often it is pressed.
    void OnClickBackBtn();
    void OnClickQuestionMarkBtn();

    ThemedPuzzleGameManager* _GameManager() const;
    bool IsRowShown() const;

    // Fields of GameEntity and "Mask", "buttonArryObj", "settingBtn", "emailBtn", "backBtn",
    // "questionMarkBtn" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> Mask;
    Engine::Ref<Engine::GameObject> buttonArryObj;
    Engine::Ref<Engine::Button> settingBtn;
    Engine::Ref<Engine::Button> emailBtn;
    Engine::Ref<Engine::Button> backBtn;
    Engine::Ref<Engine::Button> questionMarkBtn;
    bool m_Leaving = false;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
