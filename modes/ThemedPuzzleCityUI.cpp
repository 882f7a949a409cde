/*
 * Runs the city map: it loads one card as a template, lets a list control fill its cells with
 * copies, and moves between cities by arrows, swipe or the locate button. Input is blocked from
 * Init until the card of the shown city has played its chain and started SetCityItemDataCallBack,
 * or until Fail closes the map. That callback grants a due chest through the reward dialog, whose
 * closing may lead on to the next city or to the world unlock. The dialog shares _currentCityIndex
 * and _levelState between these steps, so both must be set before cells are drawn.
 */
#include "modes/ThemedPuzzleCityUI.h"

#include <cmath>

#include "board/GuideSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/LoadContext.h"
#include "features/CommonRewardDialog.h"
#include "features/ShopSystem.h"
#include "features/SubsidyDialog.h"
#include "framework/CommonUtil.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/LocalData.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "framework/sound/SoundMgr.h"
#include "modes/CityRules.h"
#include "modes/ThemedPuzzleCityItem.h"
#include "modes/ThemedPuzzleSystem.h"
#include "modes/ThemedPuzzleWorldUnlock.h"
#include "services/BQReport.h"

namespace Game {

void ThemedPuzzleCityUI::OnCreatedAsync(const Framework::Args& args) {
    BQReport::SetGamePosition(GamePosition::City);
    if (args.size() == 1)
        if (auto* a = animator()) a->SetTrigger("idle");
    dialog = Child(kDialog);
    if (!dialog) return;
    // Scaled before Init, so the cards are created under a dialog that already has its final size.
    if (Framework::CommonUtil::IsPad()) dialog->GetTransform()->SetLocalScale({1.18f, 1.18f, 1});
    dialog->Init();
}

// ---- the dialog ----------------------------------------------------------------------------------

void ThemedPuzzleCityDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(leftNavigation, *this, json, "leftNavigation");
    context.Link(rightNavigation, *this, json, "rightNavigation");
    context.Link(mapLocation, *this, json, "mapLocation");
    context.Link(closeButton, *this, json, "closeButton");
    context.Link(listControl, *this, json, "listControl");
    context.Link(_boolAnimator, *this, json, "_boolAnimator");
}

void ThemedPuzzleCityDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(leftNavigation), map.Remap(rightNavigation), map.Remap(mapLocation), map.Remap(closeButton);
    map.Remap(listControl), map.Remap(_boolAnimator), map.Remap(cityPlayItemObj), map.Remap(cityItem), map.Remap(scroll);
}

namespace {
Engine::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<Engine::Button>(true) : nullptr;
}
ThemedPuzzleSystem* World() { return SystemManager::ThemedPuzzleSystem(); }
}  // namespace

int ThemedPuzzleCityDialog::CityCount() const {
    auto cities = World() ? World()->GetCityConfigList() : nullptr;
    return cities ? int(cities->size()) : 0;
}

void ThemedPuzzleCityDialog::Block() { LoadingUI::Block(false, 0, false, 1); }

void ThemedPuzzleCityDialog::Init() {
    // Drops the handlers of an earlier Init, so a press does not turn two pages.
    m_Wiring.Clear();
    if (auto* b = ButtonOf(leftNavigation)) m_Wiring.Add<&ThemedPuzzleCityDialog::LeftClick>(*b, b->onClick, this);
    if (auto* b = ButtonOf(rightNavigation)) m_Wiring.Add<&ThemedPuzzleCityDialog::RightClick>(*b, b->onClick, this);
    if (auto* b = ButtonOf(mapLocation)) m_Wiring.Add<&ThemedPuzzleCityDialog::MapLocationClick>(*b, b->onClick, this);
    if (auto* b = closeButton.Get()) m_Wiring.Add<&ThemedPuzzleCityDialog::OnCloseClick>(*b, b->onClick, this);
    Block();
    StartRoutine(LoadCityItemObj());
}

void ThemedPuzzleCityDialog::Fail(const std::string& why) {
    // Several cards can fail in one list refresh; only the first report logs and closes the map.
    if (m_Failed) return;
    m_Failed = true;
    Engine::Log::Exception(why);
    // Init's block is still up if loading or the first card failed, and it must not outlive the
    // map.
    LoadingUI::UnBlock();
    Framework::UIMgr::Close<ThemedPuzzleCityUI>();
}

Engine::Routine ThemedPuzzleCityDialog::LoadCityItemObj() {
    Framework::ResMgr::ViewRef made = co_await Framework::ResMgr::InstantiateViewAsync(kCardAddress, nullptr);
    if (!made) {
        Fail(std::string("load cityitem object failed") + kCardAddress);
        co_return;
    }
    _cityItemObj = made.Get();
    // The template instance is only copied; it never shows or listens.
    _cityItemObj->SetActive(false);

    auto& local = Framework::DataMgr::localData;
    _levelState = local ? ThemedPuzzleLevelState(local->LastLevelState.Value()) : ThemedPuzzleLevelState::None;
    int count = CityCount();
    // Uses the win's state before any card is drawn, because SetData resets _levelState when it
    // draws the current city's card.
    _currentCityIndex = CityRules::StartIndex(_levelState, Framework::DataMgr::GameCityId(), count);

    auto* list = listControl.Get();
    if (!list) {
        Fail("ThemedPuzzleCityDialog: no listControl");
        co_return;
    }
    // Both handlers have to be in place before RefreshCellCount, which asks for the cells.
    list->EventSetupObj = [this](int index) { return OnSetupCell(index); };
    list->EventEnqueue = [this](Engine::GameObject* cell) { OnCellEnqueue(cell); };
    list->RefreshCellCount(count, true, true);
    list->GotoIndex(_currentCityIndex, false, 0.5f);
    UpdateNavigation();
    SetMapLocation();
    // Drawing a card can call Fail directly, without a wait. The map is then already closing, and
    // the steps below must not touch it or start the guide.
    if (m_Failed) co_return;

    Engine::GameObject* first = nullptr;
    for (auto& cell : list->LtUsed())
        if (cell) {
            first = cell.Get();
            break;
        }
    // With no city list the count is 0, no cell is made and the load ends here, which also lifts
    // the block.
    if (!first) {
        Fail("listControl.LtUsed.Count == 0");
        co_return;
    }
    cityItem = first->GetComponent<ThemedPuzzleCityItem>();
    if (!cityItem) {
        Fail("ThemedPuzzleCityDialog: a card view without its ThemedPuzzleCityItem");
        co_return;
    }
    if (auto* found = GetTransform()->Find(kScrollPath)) scroll = found->GetComponent<Engine::ScrollRect>();
    if (auto* layout = cityItem->levelLayout.Get())
        if (auto* tile = layout->GetTransform()->Find("LevelItem")) cityPlayItemObj = tile->GetGameObject();
    FirstShowCityGui();
}

Engine::GameObject* ThemedPuzzleCityDialog::OnSetupCell(int index) {
    auto* list = listControl.Get();
    Engine::GameObject* view = nullptr;
    if (list) {
        auto& queue = list->CellQueue();
        // Cells handed back by the list are used before new ones are made. A queued view that no
        // longer exists yields null and is dropped, and the search goes on.
        while (!view && !queue.empty()) {
            view = queue.front().Get();
            queue.pop_front();
        }
    }
    if (!view && _cityItemObj) view = Engine::GameObject::Instantiate(*_cityItemObj, nullptr);
    if (!view) return nullptr;
    // The template was switched off after loading and a copy starts out the same way, so it has to
    // be switched on by hand.
    view->SetActive(true);
    SetData(view, index);
    return view;
}

void ThemedPuzzleCityDialog::SetData(Engine::GameObject* view, int index) {
    auto* card = view->GetComponent<ThemedPuzzleCityItem>();
    if (!card) {
        Fail("ThemedPuzzleCityDialog: a card view without its ThemedPuzzleCityItem");
        return;
    }
    // The card keeps these handlers and can call them from a later frame. A reference that turns
    // empty lets them do nothing once the dialog is gone, where a plain this would dangle.
    Engine::Ref<ThemedPuzzleCityDialog> self(this);
    // Set before SetData, which reports a missing row during the call itself.
    card->onFailed = [self](const std::string& why) {
        if (auto* dialog = self.Get()) dialog->Fail(why);
    };
    card->SetData(index, _levelState, [self](ChestToOpen chest, int cardIndex) {
        return self ? self->SetCityItemDataCallBack(chest, cardIndex) : Engine::Routine{};
    });
    // The last win's state reaches only the cards drawn up to the current city's.
    if (index + 1 == Framework::DataMgr::GameCityId()) _levelState = ThemedPuzzleLevelState::None;
}

void ThemedPuzzleCityDialog::OnCellEnqueue(Engine::GameObject* cell) {
    if (cell) (void)cell->GetComponent<ThemedPuzzleCityItem>();
}

// ---- navigation ----------------------------------------------------------------------------------

void ThemedPuzzleCityDialog::GotoCity(int index) {
    // Callers may pass any index: a swipe past either end or a locate with an id outside the list
    // simply does nothing, without sound or animation.
    if (index < 0 || index >= CityCount()) return;
    Framework::SoundMgr::PlaySFX("Game/page_turn.mp3", 1);
    // Compared with the old index, so this must come before the assignment below. Going from 3 to
    // 4 plays r_to_l, from 4 to 3 l_to_r.
    if (auto* a = _boolAnimator.Get()) a->SetTrigger(index > _currentCityIndex ? "r_to_l" : "l_to_r");
    // Set before the list moves, because a newly drawn card's callback goes on only if its index
    // equals this one.
    _currentCityIndex = index;
    if (auto* list = listControl.Get()) list->GotoIndex(index, false, 0.5f);
    UpdateNavigation();
    SetMapLocation();
}

// City ids count from 1: current city 5 is index 4.
void ThemedPuzzleCityDialog::MapLocationClick() { GotoCity(Framework::DataMgr::GameCityId() - 1); }

void ThemedPuzzleCityDialog::OnEndDrag(Engine::PointerEventData& data) {
    if (isGuiding) return;
    Engine::Vector2 drag = data.position - data.pressPosition;
    // A short drag in either direction counts as no swipe; the distance is taken without its sign,
    // and SwipeTarget gets the sign to choose the side.
    if (std::abs(drag.x) < slideThreshold) return;
    GotoCity(CityRules::SwipeTarget(drag.x, _currentCityIndex));
}

void ThemedPuzzleCityDialog::UpdateNavigation() {
    auto nav = CityRules::NavigationAt(_currentCityIndex, CityCount(), Framework::DataMgr::GameCityId());
    if (auto* l = leftNavigation.Get()) l->SetActive(nav.left);
    if (auto* r = rightNavigation.Get()) r->SetActive(nav.right);
}

void ThemedPuzzleCityDialog::SetMapLocation() {
    // The locate button is hidden while the current city is on screen: for city 5 that is index 4,
    // as 4 + 1 = 5.
    if (auto* m = mapLocation.Get()) m->SetActive(Framework::DataMgr::GameCityId() != _currentCityIndex + 1);
}

void ThemedPuzzleCityDialog::OnCloseClick() {
    BQReport::SetGamePosition(GamePosition::Home);
    Framework::SoundMgr::PlaySFX("Home/btn_normal.wav", 1);
    Framework::UIMgr::Close<ThemedPuzzleCityUI>();
}

// ---- after a card has drawn ----------------------------------------------------------------------

Engine::Routine ThemedPuzzleCityDialog::SetCityItemDataCallBack(ChestToOpen chest, int index) {
    // The list may also draw cards that are not the shown page, and each runs its chain. Only the
    // shown card may grant a reward and lift the block; the others end here.
    if (index != _currentCityIndex) co_return;
    co_await Engine::WaitSeconds{0.3};
    if (chest != ChestToOpen::None) {
        OpenRewardDialog(chest);
        co_await Engine::WaitSeconds{0.3};
    }
    LoadingUI::UnBlock();
    SubsidyDialog(chest);
}

void ThemedPuzzleCityDialog::SubsidyDialog(ChestToOpen chest) {
    auto& local = Framework::DataMgr::localData;
    // Offered once, at exactly two completed levels; the flag is saved before the dialog opens.
    // When it is offered, ShowDailyGui is not raised here.
    if (local && !local->GuideSubsidy.Value() && ThemedPuzzleSystem::GetCompleteLevelsCount() == 2) {
        local->GuideSubsidy.SetValue(true);
        // The namespace is needed: inside this class the bare name means this method and not the
        // dialog type.
        Framework::UIMgr::Open<Game::SubsidyDialog>();
    } else if (chest == ChestToOpen::None) {
        // Raised only without a chest. After a chest the reward dialog is still open, and
        // UnlockNextCity raises the event later if a city was unlocked.
        EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::ShowDailyGui);
    }
}

void ThemedPuzzleCityDialog::OpenRewardDialog(ChestToOpen chest) {
    if (chest == ChestToOpen::None) return;
    auto cities = World() ? World()->GetCityConfigList() : nullptr;
    if (!cities || _currentCityIndex < 0 || size_t(_currentCityIndex) >= cities->size()) return;
    const auto& city = (*cities)[size_t(_currentCityIndex)];
    auto row = ShopSystem::GetRewardConfigByID(chest == ChestToOpen::Chest1 ? city.Reward1ID : city.Reward2ID);
    // Leaves before anything is saved, so a chest without a reward row is not recorded as granted.
    if (!row) {
        Engine::Log::Error("ThemedPuzzleCityDialog: no reward row for the chest of city " + std::to_string(city.ID));
        return;
    }
    m_RewardClosed.Clear();
    // Subscribed before the dialog is shown, so that its closing cannot be missed.
    m_RewardClosed.Add<&ThemedPuzzleCityDialog::CommonRewardDialogCloseCallBack>(Framework::UIMgr::EventOnUIClosed, this);
    Framework::CommonRewardDialog::Show(WinRules::ChestItems(*row), row->Title, ItemSource::LevelReward,
                                        WinRules::ChestBonus(*row), ADLocation::LevelRewardVideo, std::nullopt);
    auto& local = Framework::DataMgr::localData;
    if (!local) return;
    // The saved MiddleChest value is what the card passes to CityRules::CheckAnimeState on later
    // draws. The second chest ends the city, so it resets the flag along with the saved win state.
    // The dialog's own _levelState is untouched, because the close handler still needs it.
    if (chest == ChestToOpen::Chest1) {
        local->MiddleChest.SetValue(true);
    } else {
        local->LastLevelState.SetValue(0);
        local->MiddleChest.SetValue(false);
    }
}

void ThemedPuzzleCityDialog::CommonRewardDialogCloseCallBack(std::type_index closed) {
    // The event tells of any UI that closes, so others are passed over until the reward dialog
    // itself goes. The subscription then ends, which makes this run once per chest.
    if (closed != std::type_index(typeid(Framework::CommonRewardDialog))) return;
    m_RewardClosed.Clear();
    // The dialog may already be closing with the map.
    if (_levelState == ThemedPuzzleLevelState::UnlockCity) {
        // Blocks again for the automatic page turn; the callback of the next city's card is what
        // unblocks.
        Block();
        StartRoutine(UnlockNextCity());
    } else if (_levelState == ThemedPuzzleLevelState::UnlockContry) {
        Framework::UIMgr::Close<ThemedPuzzleCityUI>();
        Framework::UIMgr::Open<ThemedPuzzleWorldUnlock>(Framework::DataMgr::GameCountryId());
    }
}

// After half a second it turns to the next page. If the shown city is the last in the list,
// GotoCity ignores the move, but the event is still raised.
Engine::Routine ThemedPuzzleCityDialog::UnlockNextCity() {
    co_await Engine::WaitSeconds{0.5};
    GotoCity(_currentCityIndex + 1);
    EventUtil::EventDispatcher::TriggerEvent<>(GlobalEvents::ShowDailyGui);
}

void ThemedPuzzleCityDialog::FirstShowCityGui() {
    auto& local = Framework::DataMgr::localData;
    // Shown only to a player without a completed level, and only once, as the flag is saved.
    if (!local || local->GuideFirstCity.Value() || ThemedPuzzleSystem::GetCompleteLevelsCount() > 0) return;
    isGuiding = true;
    local->GuideFirstCity.SetValue(true);
    // Stops the scroll view itself, while isGuiding makes OnEndDrag ignore swipes; both are needed
    // to keep the highlighted tile in place.
    if (auto* s = scroll.Get()) s->SetEnabled(false);
    auto* tile = cityPlayItemObj.Get();
    auto* rect = tile ? tile->GetComponent<Engine::RectTransform>() : nullptr;
    GuideParam param;
    param.target = UILayerTarget{rect, true, {}};
    param.mask = false;
    if (auto* guide = SystemManager::GuideSystem())
        guide->ShowGuideUi(EGuideType::GuideFirstCity, {param, Engine::Ref<Engine::RectTransform>(rect)});
}

void ThemedPuzzleCityDialog::OnDestroy() {
    // The subscription is to an event outside this dialog, so it must end before the dialog does.
    m_RewardClosed.Clear();
    // The template came from ResMgr, so it goes back there. The reference is empty if loading
    // never finished or the view is already gone.
    if (auto* card = _cityItemObj.Get()) Framework::ResMgr::Release(card);
}

}  // namespace Game
