/*
 * Keeps a list of enabled canvases and sizes root canvases so that rect times scale covers the
 * screen. Enabling a canvas, changing its scale factor, a scaler's Refit and UpdateRootCanvases
 * all lead to FitToScreen, and each checks IsRootCanvas first. FitToScreen takes the factor from
 * an enabled CanvasScaler or from the canvas itself and stores it in m_AppliedScale, which nested
 * canvases read through their root.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/runtime/ScratchList.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/screen/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UISystem.h"

namespace Engine {
namespace {

std::vector<Canvas*>& Registry() {
    // Allocated once and not freed, so the list still exists if a canvas is disabled during static
    // destruction.
    static auto* list = new std::vector<Canvas*>;
    return *list;
}

}  // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() { return Registry(); }

void Canvas::OnEnable() {
    UISystem::EnsureHooks();
    Registry().push_back(this);
    if (IsRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() { std::erase(Registry(), this); }

bool Canvas::IsRootCanvas() const {
    // Disabled canvases above do not count, so a nested canvas acts as a root while those above it
    // are off.
    for (GameObject* go = GetGameObject()->Parent(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Climbs to the very top and overwrites root at each hit, so the topmost enabled canvas wins,
    // not the nearest.
    for (GameObject* go = GetGameObject()->Parent(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) root = c;
    return root;
}

float Canvas::ScaleFactor() const {
    if (IsRootCanvas()) return m_AppliedScale;
    return const_cast<Canvas*>(this)->RootCanvas()->m_AppliedScale;
}

void Canvas::SetScaleFactor(float f) {
    m_ScaleFactor = f > 0 ? f : 1;
    if (IsActiveAndEnabled() && IsRootCanvas()) FitToScreen();
}

void Canvas::FitToScreen() {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const float w = float(Screen::Width()), h = float(Screen::Height());
    float scale = m_ScaleFactor;
    // An enabled scaler replaces m_ScaleFactor; the two are not multiplied.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) scale = scaler->ScaleFactorFor(w, h);
    // Negated so that NaN is caught as well as zero and negatives: a 0 by 0 screen makes the
    // scaler's logarithms infinite and their difference NaN. The divisions below need a positive
    // scale.
    if (!(scale > 0)) scale = 1;
    m_AppliedScale = scale;
    rt->SetPivotRaw({0.5f, 0.5f});
    // On a 1080x1920 screen with scale 2 the rect is 540x960, drawn at twice its size and centred
    // on (540, 960).
    rt->SetSizeDelta({w / scale, h / scale});
    rt->SetLocalScale({scale, scale, 1});
    rt->SetLocalRotationZ(0);
    rt->SetPosition({w / 2, h / 2, 0});
}

void Canvas::UpdateRootCanvases() {
    ScratchList<std::vector<Canvas*>> scratch;
    auto& list = *scratch;
    // Loops over a copy, because a canvas enabled or disabled during the loop would change the
    // registry and invalidate its iterators.
    list.assign(Registry().begin(), Registry().end());
    for (Canvas* c : list)
        if (c->IsRootCanvas()) c->FitToScreen();
}

void Canvas::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "overrideSorting", m_OverrideSorting);
    JsonFields::Read(json, "sortingOrder", m_SortingOrder);
    JsonFields::Read(json, "sortingLayer", m_SortingLayer);
    JsonFields::Read(json, "scaleFactor", m_ScaleFactor);
}

// --- CanvasScaler ---

void CanvasScaler::SetUiScaleMode(ScaleMode m) {
    m_Mode = m;
    Refit();
}
void CanvasScaler::SetReferenceResolution(Vector2 r) {
    m_Reference = r;
    Refit();
}
void CanvasScaler::SetMatchWidthOrHeight(float m) {
    m_Match = std::clamp(m, 0.f, 1.f);
    Refit();
}
void CanvasScaler::SetConstantScaleFactor(float f) {
    m_Constant = f > 0 ? f : 1;
    Refit();
}

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (m_Mode == ScaleMode::ConstantPixelSize) return m_Constant;
    if (m_Reference.x <= 0 || m_Reference.y <= 0) return 1;
    // Blending in log space treats doubling and halving as equal steps. A 2160x1920 screen against
    // a 1080x1920 reference gives logW 1 and logH 0; match 0.5 yields 2^0.5, about 1.41.
    const float logW = std::log2(screenWidth / m_Reference.x);
    const float logH = std::log2(screenHeight / m_Reference.y);
    return std::pow(2.f, logW + (logH - logW) * m_Match);
}

void CanvasScaler::Refit() {
    // Setters may run before the object is in a scene; the canvas then gets its fit from its own
    // OnEnable.
    if (!GetGameObject() || !GetGameObject()->InScene()) return;
    if (auto* c = GetComponent<Canvas>(); c && c->IsActiveAndEnabled() && c->IsRootCanvas()) c->FitToScreen();
}

void CanvasScaler::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::ReadEnum(json, "uiScaleMode", m_Mode,
                         {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    JsonFields::Read(json, "referenceResolution", m_Reference);
    JsonFields::Read(json, "matchWidthOrHeight", m_Match);
    JsonFields::Read(json, "scaleFactor", m_Constant);
}

}  // namespace Engine
