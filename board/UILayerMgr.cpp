/*
 * Raises UI elements above a tutorial's cover and later restores them. Both directions take the
 * same path: StateOf reads the element's sorting and hit-testing, a BoardRules function works out
 * the new state and record, and Apply writes the state to the components. The record lives in a
 * UiLayerInfo on the element itself, so this class holds no state between calls.
 */
#include "board/UILayerMgr.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {

// Without a canvas, the sorting fields keep the defaults of LayerState and hasCanvas tells the
// reader to ignore them.
BoardRules::LayerState StateOf(const Engine::GameObject& go) {
    BoardRules::LayerState state;
    if (auto* canvas = go.GetComponent<Engine::Canvas>()) {
        state.hasCanvas = true;
        state.overrideSorting = canvas->OverrideSorting();
        state.sortingLayer = canvas->SortingLayer();
        state.sortingOrder = canvas->SortingOrder();
    }
    state.hasRaycaster = go.GetComponent<Engine::GraphicRaycaster>() != nullptr;
    return state;
}

// Adds a missing component, updates a canvas that is already there in place, and destroys what the
// state does not list.
void Apply(Engine::GameObject& go, const BoardRules::LayerState& state) {
    auto* canvas = go.GetComponent<Engine::Canvas>();
    if (state.hasCanvas) {
        if (!canvas) canvas = go.AddComponent<Engine::Canvas>();
        canvas->SetOverrideSorting(state.overrideSorting);
        canvas->SetSortingLayer(state.sortingLayer);
        canvas->SetSortingOrder(state.sortingOrder);
    } else if (canvas) {
        Engine::Object::Destroy(canvas);
    }
    auto* raycaster = go.GetComponent<Engine::GraphicRaycaster>();
    if (state.hasRaycaster && !raycaster) go.AddComponent<Engine::GraphicRaycaster>();
    else if (!state.hasRaycaster && raycaster) Engine::Object::Destroy(raycaster);
}

}  // namespace

// NOTE: the element is not hidden and shown again after the change: the engine reads the sorting
// on every walk, and a toggle would reset the element's pressed state and stop its routines.
void UILayerMgr::HighLightUI(Engine::RectTransform* element, bool raycaster, int order) {
    if (!element) return;
    auto& go = *element->GetGameObject();
    // An inactive element is switched on here, and ResetUiLayer does not switch it off again.
    go.SetActive(true);
    auto* info = go.GetComponent<UiLayerInfo>();
    if (!info) info = go.AddComponent<UiLayerInfo>();
    // The state must be read before Apply changes the components, or the lifted values would be
    // taken for the original ones.
    auto change = BoardRules::LiftLayer(StateOf(go), &info->record, raycaster, order);
    info->record = change.info;
    Apply(go, change.state);
}

void UILayerMgr::ResetUiLayer(Engine::RectTransform* element) {
    if (!element) return;
    auto& go = *element->GetGameObject();
    auto* info = go.GetComponent<UiLayerInfo>();
    // An element that was never lifted has no record and is left untouched.
    if (!info) return;
    auto change = BoardRules::PutBackLayer(StateOf(go), &info->record);
    info->record = change.info;
    Apply(go, change.state);
}

void UILayerMgr::HighLightUIs(const std::vector<Engine::RectTransform*>& elements, bool raycaster) {
    for (auto* element : elements) HighLightUI(element, raycaster, kOrder);
}

void UILayerMgr::ResetUiLayers(const std::vector<Engine::RectTransform*>& elements) {
    for (auto* element : elements) ResetUiLayer(element);
}
