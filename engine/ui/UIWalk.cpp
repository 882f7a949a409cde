#include "engine/ui/UIWalk.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

void Walk(GameObject& go, UIContext ctx, size_t& seq, const std::function<void(GameObject&, const UIContext&)>& visitor) {
    if (!go.ActiveInHierarchy() || !go.IsAlive()) return;
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!ctx.inCanvas || canvas->OverrideSorting()) {
                ctx.sortingLayer = canvas->SortingLayer();
                ctx.sortingOrder = canvas->SortingOrder();
                auto* ray = go.GetComponent<GraphicRaycaster>();
                ctx.raycaster = ray && ray->Enabled();
            }
            ctx.inCanvas = true;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
            if (group->IgnoreParentGroups()) {
                ctx.alpha = group->Alpha();
                ctx.interactable = group->Interactable();
                ctx.blocksRaycasts = group->BlocksRaycasts();
            } else {
                ctx.alpha *= group->Alpha();
                ctx.interactable = ctx.interactable && group->Interactable();
                ctx.blocksRaycasts = ctx.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (auto* mask = dynamic_cast<RectMask*>(c)) {
            const Rect r = mask->ScreenRect();
            ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
            ctx.clipped = true;
        }
    }
    ctx.sequence = seq++;
    visitor(go, ctx);
    // The visitor may change the tree; walk the children as they are now, by handle.
    std::vector<Ref<GameObject>> children;
    children.reserve(go.ChildCount());
    for (size_t i = 0; i < go.ChildCount(); ++i) children.emplace_back(go.Child(i));
    for (auto& ch : children)
        if (GameObject* child = ch.Get()) Walk(*child, ctx, seq, visitor);
}

}  // namespace

void UIWalk::Visit(const std::function<void(GameObject&, const UIContext&)>& visitor) {
    size_t seq = 0;
    for (GameObject* root : Scene::Roots()) Walk(*root, UIContext{}, seq, visitor);
}

bool UIWalk::DrawsBefore(const UIContext& a, const UIContext& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
}

std::vector<UIElement> UIWalk::Graphics() {
    std::vector<UIElement> out;
    Visit([&](GameObject& go, const UIContext& ctx) {
        if (!ctx.inCanvas) return;
        for (size_t i = 0; i < go.ComponentCount(); ++i)
            if (auto* g = dynamic_cast<Graphic*>(go.ComponentAt(i)); g && g->IsActiveAndEnabled()) out.push_back({g, ctx});
    });
    std::stable_sort(out.begin(), out.end(), [](const UIElement& a, const UIElement& b) { return DrawsBefore(a.context, b.context); });
    return out;
}

}  // namespace Engine
