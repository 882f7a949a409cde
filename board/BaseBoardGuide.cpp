/*
 * Fills and places a tutorial board from its GuideParam, and lifts the elements it explains above
 * the cover. OnOpen stores the parameter, and the other steps work from that stored copy, so
 * closing restores the same elements that opening lifted. A close action and a got-it action can
 * be attached, and at most one of the two runs for a got-it click.
 */
#include "board/BaseBoardGuide.h"

#include "board/UILayerMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

void BaseBoardGuide::OnOpen(const Framework::Args& args) {
    if (const auto* param = Framework::BaseObject::Arg<GuideParam>(args, 0)) guideParam = *param;
    if (!guideParam.text.empty())
        if (auto* text = desText.Get()) text->SetText(guideParam.text);
    ShowMask();
    HighLightUIs();
    auto* main = guideParam.target.target.Get();
    if (auto* b = board.Get(); b && main) {
        auto at = b->Position();
        // Only the height follows the main target: at y 300 with boardY -120 the board lands at y
        // 180, keeping its x and z.
        b->SetPosition({at.x, main->Position().y + float(boardY), at.z});
    }
}

void BaseBoardGuide::ShowMask() {
    if (guideParam.mask)
        if (auto* m = mask.Get()) m->GetGameObject()->SetActive(true);
}

void BaseBoardGuide::HideMask() {
    if (guideParam.mask)
        if (auto* m = mask.Get()) m->GetGameObject()->SetActive(false);
}

void BaseBoardGuide::HighLightUIs() {
    if (auto* main = guideParam.target.target.Get()) UILayerMgr::HighLightUI(main, guideParam.target.raycast, UILayerMgr::kOrder);
    for (auto& other : guideParam.others)
        if (auto* element = other.target.Get()) UILayerMgr::HighLightUI(element, other.raycast, UILayerMgr::kOrder);
}

void BaseBoardGuide::OnClose() {
    HideMask();
    UILayerMgr::ResetUiLayer(guideParam.target.target.Get());
    for (auto& other : guideParam.others) UILayerMgr::ResetUiLayer(other.target.Get());
    // Cleared before it runs: the action may close or open windows that reach this board again.
    if (auto close = std::move(guideParam.close)) {
        // Moving from a function does not promise to leave it empty, so null is set by hand and a
        // second OnClose runs nothing.
        guideParam.close = nullptr;
        close();
    }
}

void BaseBoardGuide::OnGotClick() {
    if (!guideParam.gotIt) return;
    // Dropped before gotIt runs, since that action may close the window and OnClose would
    // otherwise run the close action too.
    guideParam.close = nullptr;
    guideParam.gotIt();
}

void BaseBoardGuide::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(arrow, *this, json, "arrow");
    context.Link(board, *this, json, "board");
    context.Link(desText, *this, json, "desText");
    context.Link(mask, *this, json, "mask");
    Engine::JsonFields::Read(json, "boardY", boardY);
}

void BaseBoardGuide::RemapReferences(const Engine::CloneMap& map) {
    // A cloned board must point at the elements of its own copy, not at those of the template.
    Component::RemapReferences(map);
    map.Remap(arrow);
    map.Remap(board);
    map.Remap(desText);
    map.Remap(mask);
}
