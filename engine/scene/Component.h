#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class GameObject;
class Transform;
class RectTransform;
class LoadContext;

// Maps the objects of an original tree to their copies while a tree is cloned, so that a copied
// component's references into its own tree point into the copy.
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { m_Map[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = m_Map.find(original);
        return it == m_Map.end() ? nullptr : it->second;
    }
    // A reference into the cloned tree moves to the copy; one that points outside stays as it is.
    template <class T>
    void Remap(Ref<T>& ref) const {
        if (T* t = ref.Get())
            if (Object* c = Find(t)) ref = Ref<T>(static_cast<T*>(c));
    }
    template <class T>
    void Remap(T*& ptr) const {
        if (ptr)
            if (Object* c = Find(ptr)) ptr = static_cast<T*>(c);
    }

private:
    std::unordered_map<const Object*, Object*> m_Map;
};

// Behaviour attached to a game object. Game code derives from ComponentBase<Self> (below), which
// supplies Clone; the hooks are the engine's calls into the component.
//
// Hook order: Awake once, when the object is first active in the scene; OnEnable each time the
// component becomes enabled on an active object, OnDisable when that ends; Start once, before the
// first Update; Update and LateUpdate every frame while enabled; OnDestroy once, when destroyed
// after having been awake. Objects outside the scene (templates) get no hooks.
class Component : public Object {
public:
    Component() = default;
    // A copy starts unattached and un-awoken; only the component's own settings come along.
    Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled), m_Kind(other.m_Kind) {}
    ~Component() override;

    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const;
    // Null when the object has a plain transform.
    RectTransform* GetRectTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return m_EnableCalled; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Routines run on the game object's host; they stop when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // Engine types the per-frame UI walk looks for, tagged so it needs no dynamic_cast.
    enum Kind : uint8_t { KindGraphic = 1, KindCanvas = 2, KindCanvasGroup = 4, KindRectMask = 8, KindRectTransform = 16 };
    bool HasKind(Kind k) const { return (m_Kind & k) != 0; }

    // --- Templates ---
    // Reads the fields a view template sets (see engine/scene/README.md). Unknown keys are ignored.
    virtual void Load(const Json& json, LoadContext& context);
    // A copy of this component with its settings, not yet attached (ComponentBase implements it).
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a tree was cloned: moves references into the original tree to the copy.
    virtual void RemapReferences(const CloneMap&) {}

protected:
    void AddKind(Kind k) { m_Kind = uint8_t(m_Kind | k); }

    // --- Hooks ---
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // A child was added, removed, reordered, activated or deactivated.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnTransformParentChanged() {}
    // Plain transforms and the engine's own bookkeeping components stay off the per-frame lists.
    virtual bool WantsFrameCalls() const { return true; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneInternal;

    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_EnableCalled = false;
    bool m_Started = false;
    bool m_DestroyCalled = false;
    int m_FrameSlot = -1;  // index in the per-frame list while enabled
    uint8_t m_Kind = 0;
};

// Supplies Clone through the copy constructor: class Spinner : public ComponentBase<Spinner> {...}.
// A component with a richer base names it second: ComponentBase<Image, Graphic>.
template <class Derived, class Base = Component>
class ComponentBase : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

// A member that a clone gets fresh (default-constructed) instead of copied: runtime listeners,
// caches, scratch state. Reads like the wrapped type.
// NOTE: every copy is fresh, local ones too: snapshot the contents as the plain type
// (std::vector<X> copy = member;), never with auto.
template <class T>
struct NotCloned : T {
    NotCloned() = default;
    NotCloned(const NotCloned&) : T() {}
    NotCloned& operator=(const NotCloned&) { return *this; }
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_GameObject ? m_GameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
