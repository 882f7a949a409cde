#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/Subscriptions.h"
#include "modes/CityRules.h"

namespace Game {

// A level tile of a city card: locked, unplayed, ongoing with its percentage, or completed; its
// button enters the level. Fields set in the template: _levelIDText, progressSlider, _progressBar,
// _levelImg, the four look holders _unplayed, _completed, _ongoing, _locked, completedMark,
// animator and button (the tile's own button).
class ThemedPuzzleLevelItem final : public Engine::ComponentBase<ThemedPuzzleLevelItem> {
public:
    // (level id, turned over): the card's routine, started on this tile once it is drawn.
    using Callback = std::function<Engine::Routine(int, bool)>;

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void SetData(int cityIndex, int levelId, Callback callback, bool justFinished);
    void OnClickLevel();
    int GetLevelProgress() const;
    void SetDataByProgress(int percent);
    CityRules::TileLook Look() const { return m_Look; }
    int LevelID() const { return _levelID; }

    static constexpr float kFlipDelay = 0.5f;
    static constexpr float kFlipSeconds = 0.4f;

    Engine::Ref<Engine::Text> _levelIDText;
    Engine::Ref<Engine::GameObject> progressSlider;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::Image> _levelImg;
    Engine::Ref<Engine::Image> _unplayed, _completed, _ongoing, _locked;
    Engine::Ref<Engine::GameObject> completedMark;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override;

private:
    Engine::Routine FlipLevel();
    bool CityLocked() const;

    int _cityIndex = 0;
    int _levelID = 0;
    CityRules::TileLook m_Look = CityRules::TileLook::Locked;
    Engine::NotCloned<Callback> afterSetData;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};

}  // namespace Game
