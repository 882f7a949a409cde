#pragma once

#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"

namespace Engine {

// Pointer events a component receives by implementing these. The event system hands an event to
// the nearest object at or above the hit that has an enabled component implementing the handler,
// and to every such component on that object.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A release over the object that got the press, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
// At the press, before any drag: a drag handler may stop its motion here.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

class ExecuteEvents {
public:
    // The nearest object at or above start with an enabled H component, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* go = start; go; go = go->Parent())
            if (HasHandler<H>(*go)) return go;
        return nullptr;
    }

    template <class H>
    static bool HasHandler(const GameObject& go) {
        for (size_t i = 0; i < go.ComponentCount(); ++i) {
            Component* c = go.ComponentAt(i);
            if (dynamic_cast<H*>(c) && c->IsAlive() && c->IsActiveAndEnabled()) return true;
        }
        return false;
    }

    // Calls fn on every enabled H component of target. Handlers may destroy anything meanwhile.
    template <class H, class F>
    static bool Execute(GameObject* target, F&& fn) {
        if (!target || !target->IsAlive()) return false;
        std::vector<Ref<Component>> comps;
        for (size_t i = 0; i < target->ComponentCount(); ++i)
            if (dynamic_cast<H*>(target->ComponentAt(i))) comps.emplace_back(target->ComponentAt(i));
        bool any = false;
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c || !c->IsActiveAndEnabled()) continue;
            fn(*dynamic_cast<H*>(c));
            any = true;
        }
        return any;
    }

    // Bubbles from start to the nearest handler and executes there; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* start, F&& fn) {
        GameObject* target = GetEventHandler<H>(start);
        if (target) Execute<H>(target, std::forward<F>(fn));
        return target;
    }
};

}  // namespace Engine
