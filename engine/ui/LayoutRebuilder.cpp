#include "engine/ui/LayoutRebuilder.h"

#include <functional>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {
namespace {

std::vector<Ref<RectTransform>>& Dirty() {
    static auto* list = new std::vector<Ref<RectTransform>>;
    return *list;
}

template <class I>
std::vector<I*> Enabled(const GameObject& go) {
    std::vector<I*> out;
    for (size_t i = 0; i < go.ComponentCount(); ++i) {
        Component* c = go.ComponentAt(i);
        if (auto* x = dynamic_cast<I*>(c); x && c->IsAlive() && c->IsActiveAndEnabled()) out.push_back(x);
    }
    return out;
}

bool HasLayoutGroup(const GameObject& go) { return !Enabled<ILayoutGroup>(go).empty(); }

void Calculate(RectTransform& rect, const std::function<void(ILayoutElement&)>& action) {
    GameObject* go = rect.GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    auto elements = Enabled<ILayoutElement>(*go);
    if (elements.empty() && !HasLayoutGroup(*go)) return;
    for (size_t i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) Calculate(*child, action);
    for (auto* e : elements) action(*e);
}

void Control(RectTransform& rect, const std::function<void(ILayoutController&)>& action) {
    GameObject* go = rect.GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    auto controllers = Enabled<ILayoutController>(*go);
    if (controllers.empty()) return;
    // The object's own size first, then what it does to its children.
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (auto* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c)) action(*c);
    for (size_t i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(rect.GetChild(i))) Control(*child, action);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (auto* p = dynamic_cast<RectTransform*>(rect.Parent()); p && HasLayoutGroup(*p->GetGameObject());
         p = dynamic_cast<RectTransform*>(p->Parent()))
        root = p;
    if (root == &rect && Enabled<ILayoutController>(*rect.GetGameObject()).empty()) return;
    for (auto& r : Dirty())
        if (r.Get() == root) return;
    Dirty().emplace_back(root);
}

bool LayoutRebuilder::HasDirty() { return !Dirty().empty(); }

void LayoutRebuilder::RebuildDirty() {
    LayoutGroup::MarkResized();
    // A rebuild can mark more (a text that wraps differently); those wait for the next frame.
    auto roots = std::move(Dirty());
    Dirty().clear();
    for (auto& r : roots)
        if (RectTransform* rect = r.Get(); rect && rect->GetGameObject()->ActiveInHierarchy()) ForceRebuildLayoutImmediate(*rect);
}

}  // namespace Engine
