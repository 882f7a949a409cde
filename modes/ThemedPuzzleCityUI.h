#pragma once

#include <string>
#include <typeindex>

#include "engine/anim/Animator.h"
#include "engine/input/EventHandlers.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/BaseWindow.h"
#include "framework/GameTypes.h"
#include "framework/events/Subscriptions.h"
#include "framework/ui/InfiniteListControl.h"
#include "modes/WinRules.h"

namespace Game {

class ThemedPuzzleCityItem;

// The city map's pager: one card per city, turned by the arrows, the marker and swipes, and the
// flow after a card has drawn (the chest through the reward dialog, the next city after a finished
// city, the new-country window after a finished country, the travel funds, the first-visit
// tutorial). Fields set in the template: leftNavigation, rightNavigation, mapLocation, closeButton,
// listControl and _boolAnimator.
class ThemedPuzzleCityDialog final : public Engine::ComponentBase<ThemedPuzzleCityDialog>, public Engine::IDragHandler,
                                     public Engine::IEndDragHandler {
public:
    static constexpr const char* kCardAddress = "City/ThemedPuzzleCityItem";
    static constexpr const char* kScrollPath = "Content/Scroll View";

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void Init();
    void GotoCity(int index);
    void LeftClick() { GotoCity(_currentCityIndex - 1); }
    void RightClick() { GotoCity(_currentCityIndex + 1); }
    void MapLocationClick();
    void OnCloseClick();
    // The drag is the dialog's own (its scroll view takes none); only its end turns a page.
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& data) override;
    void UpdateNavigation();
    void SetMapLocation();
    void UpdateDialogInfo() {
        UpdateNavigation();
        SetMapLocation();
    }
    bool ShowFanPageFollowDialog() { return false; }

    Engine::GameObject* OnSetupCell(int index);
    void OnCellEnqueue(Engine::GameObject* cell);
    Engine::Routine SetCityItemDataCallBack(ChestToOpen chest, int index);
    void OpenRewardDialog(ChestToOpen chest);
    void CommonRewardDialogCloseCallBack(std::type_index closed);
    void FirstShowCityGui();
    void SubsidyDialog(ChestToOpen chest);

    int CurrentCityIndex() const { return _currentCityIndex; }
    bool IsGuiding() const { return isGuiding; }
    ThemedPuzzleLevelState LevelState() const { return _levelState; }
    static constexpr float slideThreshold = 10.f;

    Engine::Ref<Engine::GameObject> leftNavigation, rightNavigation, mapLocation;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<InfiniteListControl> listControl;
    Engine::Ref<Engine::Animator> _boolAnimator;
    Engine::Ref<Engine::GameObject> cityPlayItemObj;
    Engine::Ref<ThemedPuzzleCityItem> cityItem;
    Engine::Ref<Engine::ScrollRect> scroll;

protected:
    void OnDestroy() override;

private:
    Engine::Routine LoadCityItemObj();
    Engine::Routine UnlockNextCity();
    void SetData(Engine::GameObject* view, int index);
    // A failure exit: the map lets go of input and closes.
    void Fail(const std::string& why);
    static void Block();
    int CityCount() const;

    int _currentCityIndex = 0;
    ThemedPuzzleLevelState _levelState = ThemedPuzzleLevelState::None;
    bool isGuiding = false;
    bool m_Failed = false;
    Engine::Ref<Engine::GameObject> _cityItemObj;
    Engine::NotCloned<Framework::Subscriptions> m_Wiring;
    Engine::NotCloned<Framework::Subscriptions> m_RewardClosed;
};

// The city map window. Args: none, or one (of any value) to skip its opening animation.
class ThemedPuzzleCityUI : public Framework::BaseWindow {
public:
    static constexpr Framework::ChildPath<ThemedPuzzleCityDialog> kDialog{"ThemedPuzzleCityDialog"};
    static constexpr auto kPaths = std::tuple{kDialog};

    std::string ResPath() const override { return "City/ThemedPuzzleCityUI"; }
    bool showBanner() const override { return false; }
    void OnCreatedAsync(const Framework::Args& args) override;

    ThemedPuzzleCityDialog* dialog = nullptr;
};

}  // namespace Game
