/*
 * Walks the scene tree depth first and hands every active object to a visitor together with the
 * state it inherits. That state travels down as a UIContext passed by value: each object changes
 * its own copy, shows it to the visitor and passes it on to its children, so siblings never affect
 * each other. Only the sequence counter is shared by the whole walk. Graphics collects the
 * graphics that stand under a canvas and sorts them with DrawsBefore.
 */
#include "engine/ui/UIWalk.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

void Walk(GameObject& go, UIContext ctx, const Matrix2D& parentWorld, size_t& seq,
          const std::function<void(GameObject&, const UIContext&)>& visitor) {
    // An inactive or dead object ends the walk for its whole subtree and uses up no sequence
    // number.
    if (!go.ActiveInHierarchy() || !go.IsAlive()) return;
    Transform* t = go.GetTransform();
    if (t->HasKind(Component::KindRectTransform)) {
        auto* rt = static_cast<RectTransform*>(t);
        const Rect parentRect = ctx.hasRect ? ctx.rect : Rect{};
        ctx.world = parentWorld * rt->LocalMatrixAt(rt->LocalPositionIn(parentRect));
        ctx.rect = rt->RectIn(parentRect);
        ctx.hasRect = true;
    } else {
        // A plain transform breaks the chain of rects: a RectTransform below it is laid out
        // against a default Rect, not against the nearest rect further up.
        ctx.world = parentWorld * t->LocalMatrix();
        ctx.rect = {};
        ctx.hasRect = false;
    }
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (!c->IsAlive() || !c->Enabled()) continue;
        if (c->HasKind(Component::KindCanvas)) {
            auto* canvas = static_cast<Canvas*>(c);
            // A nested canvas without override keeps the sorting and the raycaster flag of the
            // canvas above; a GraphicRaycaster beside it is then not looked at.
            if (!ctx.inCanvas || canvas->OverrideSorting()) {
                ctx.sortingLayer = canvas->SortingLayer();
                ctx.sortingOrder = canvas->SortingOrder();
                auto* ray = go.GetComponent<GraphicRaycaster>();
                ctx.raycaster = ray && ray->Enabled();
            }
            ctx.inCanvas = true;
        } else if (c->HasKind(Component::KindCanvasGroup)) {
            auto* group = static_cast<CanvasGroup*>(c);
            // Groups multiply down the tree: 0.5 under 0.5 gives 0.25. A group that ignores its
            // parents starts afresh with 0.5 and can turn interaction back on below a disabled
            // group.
            if (group->IgnoreParentGroups()) {
                ctx.alpha = group->Alpha();
                ctx.interactable = group->Interactable();
                ctx.blocksRaycasts = group->BlocksRaycasts();
            } else {
                ctx.alpha *= group->Alpha();
                ctx.interactable = ctx.interactable && group->Interactable();
                ctx.blocksRaycasts = ctx.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (c->HasKind(Component::KindRectMask)) {
            auto* mask = static_cast<RectMask*>(c);
            const Rect r = mask->ScreenRectFor(ctx.world, ctx.rect);
            // The first mask sets the clip outright, because the default clip is no real area to
            // intersect with.
            ctx.clip = ctx.clipped ? ctx.clip.Intersect(r) : r;
            ctx.clipped = true;
        }
    }
    // Numbered before the children, so a parent sorts ahead of its descendants: root 0, first
    // child 0+1, that child's child 2, second child 3.
    ctx.sequence = seq++;
    visitor(go, ctx);
    const Matrix2D world = ctx.world;
    for (size_t i = 0; i < go.ChildCount(); ++i) Walk(*go.Child(i), ctx, world, seq, visitor);
}

}  // namespace

void UIWalk::Visit(const std::function<void(GameObject&, const UIContext&)>& visitor) {
    size_t seq = 0;
    // Each root starts from a fresh context, but the counter runs on, so later roots sort after
    // earlier ones.
    for (GameObject* root : Scene::Roots()) Walk(*root, UIContext{}, Matrix2D{}, seq, visitor);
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
            if (Component* c = go.ComponentAt(i); c->HasKind(Component::KindGraphic) && c->IsActiveAndEnabled())
                out.push_back({static_cast<Graphic*>(c), ctx});
    });
    // Graphics on one object share a context and compare equal; the stable sort keeps them in
    // component order.
    std::stable_sort(out.begin(), out.end(), [](const UIElement& a, const UIElement& b) { return DrawsBefore(a.context, b.context); });
    return out;
}

}  // namespace Engine
