#pragma once

#include <functional>
#include <vector>

#include "config/CityConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"
#include "modes/CityRules.h"
#include "modes/ThemedPuzzleProgressItem.h"

namespace Game {

class ThemedPuzzleLevelItem;

// One page of the city map: the city's picture, name and number, a tile per level, the progress bar
// with its two chests, and a locked city's lock text. After drawing it plays what follows a win
// (the finished tile turns over, its node fills, a chest opens or the city is unveiled) and then
// starts the map's callback with the chest the map is to grant.
class ThemedPuzzleCityItem final : public Engine::ComponentBase<ThemedPuzzleCityItem> {
public:
    // (chest to open, card index): the map's routine, started on this card.
    using Callback = std::function<Engine::Routine(ChestToOpen, int)>;
    static constexpr int MaxLevelCount = 8;

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void SetData(int index, ThemedPuzzleLevelState levelState, Callback callback);
    // Redraws the tiles ("RefreshLevelState").
    void RefreshLevelState();
    void OnChest1Click();
    void OnChest2Click();
    // A tile's routine, run on the tile's own component.
    Engine::Routine SetLevelItemDataCallBack(int levelId, bool turnedOver);
    void ReleaseResource() {}

    // Told instead of the map's callback when the card cannot finish its chain (the template holds
    // fewer tiles than the city has levels, or the city's row is missing).
    std::function<void(const std::string&)> onFailed;

    int CityIndex() const { return _cityIndex; }
    int LevelFinished() const { return _levelFinished; }
    ChestToOpen chestToOpen = ChestToOpen::None;
    bool playUnlockAnime = false;
    CityRules::Thresholds thresholds;
    int justFinishedLevelID = 0;
    const std::vector<ThemedPuzzleProgressItem*>& ProgressItems() const { return _progressItems; }

    // ---- set in the template
    Engine::Ref<Engine::Image> _cityPic, _lockImg, _lockedCityPic;
    Engine::Ref<Engine::GameObject> levelLayout;
    Engine::Ref<Engine::Text> cityNameText, cityProgressText, cityIDText;
    Engine::Ref<Engine::RectTransform> _chest1, _chest2;
    Engine::Ref<Engine::Animator> _chest1Animator, _chest2Animator;
    Engine::Ref<Engine::Button> _chest1Btn, _chest2Btn;
    Engine::Ref<Engine::GameObject> _progressGroup;
    Engine::Ref<Engine::Text> _lockedText;
    Engine::Ref<ThemedPuzzleProgressItem> _firstProgressItem, _lastProgressItem, _progressNodeTemplate;
    Engine::Ref<Engine::Transform> _progressLayout;

    static constexpr float kChestDelay = 0.5f;
    static constexpr float kChestOpenSeconds = 0.9f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kUnlockSeconds = 0.8f;

protected:
    void Awake() override;

private:
    void CheckAnimeState(ThemedPuzzleLevelState state);
    void UIInit();
    void SetText();
    void SetLockTextAndProgress();
    void IninProgressItems();
    void SetProgress();
    void SetChestState();
    bool SetLevelItems();
    void OnChestClick(int threshold);
    Engine::Routine ChecKLevelItem();
    Engine::Routine PlayChestOpenAnime();
    Engine::Routine PlayUnlockAnime();
    void SetImage();
    void Fail(const std::string& why);
    bool Locked() const;

    Config::CityConfig _cityConfig;
    int _cityIndex = 0;
    int _levelFinished = 0;
    int _levelCount = 0;
    int _levelFinishAniCount = 0;
    bool m_HasRow = false;
    Engine::NotCloned<Callback> afterSetData;
    Engine::NotCloned<Engine::AssetHandle<Engine::Sprite>> spriteHandle;
    Engine::NotCloned<std::vector<ThemedPuzzleProgressItem*>> _progressItems;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
};

}  // namespace Game
