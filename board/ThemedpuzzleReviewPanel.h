#pragma once

#include <string>

#include "board/GameEntity.h"
#include "engine/scene/Object.h"
#include "framework/events/Subscriptions.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

// The panel of a won level under review: its play time and the way on to the next level.
class ThemedpuzzleReviewPanel : public Engine::ComponentBase<ThemedpuzzleReviewPanel, GameEntity> {
public:
    void Show();
    // The play time of the progress record.
    void SetTime();
    void OnClickNextLevelBtn();
    // "--:--" for no time; otherwise whole minutes (more than two digits past 99) and seconds.
    static std::string GetTimeStr(float seconds);

    // Fields: "timeText", "nextLevelBtn" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Button> nextLevelBtn;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};
