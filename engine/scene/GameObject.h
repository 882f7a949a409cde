#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Object.h"

namespace Engine {

class CloneMap;
class Component;
class Transform;
class RectTransform;

enum class TransformKind {
    Auto,   // a RectTransform under a RectTransform parent, else a plain Transform
    Plain,  // Transform
    Rect,   // RectTransform
};

// A node of the scene: a name, an active flag, a transform (always the first component), ordered
// children (drawing and hit order) and components. Parents own their children; parentless objects
// in the scene are owned by the scene's root list; templates (outside the scene) by whoever made
// them. Features belong in components, not here.
class GameObject final : public Object {
public:
    // A new object in the scene, under parent (or a scene root). Hooks of components added to an
    // active object run as they are added.
    static GameObject* Create(std::string name, Transform* parent = nullptr, TransformKind kind = TransformKind::Auto);
    // A new object outside the scene, to build a template from: its components get no hooks and it
    // is not updated. Instantiate puts copies of it into the scene.
    static std::unique_ptr<GameObject> CreateTemplate(std::string name, TransformKind kind = TransformKind::Rect);
    // A child of a template (or of any object), outside the scene when the parent is.
    static GameObject* CreateChild(GameObject& parent, std::string name, TransformKind kind = TransformKind::Auto);

    // A deep copy of original (a template or a live object) with its components' settings, made
    // active in the scene under parent. worldPositionStays keeps the original's world placement,
    // otherwise its local placement is kept under the new parent.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
    // The same for the object that carries a component; returns the copy's matching component.
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(const T& component, Transform* parent = nullptr, bool worldPositionStays = false);
    // Finds an object in the scene by slash path from a root: "Root/UIRoot/SafeArea".
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    Transform* GetTransform() const { return m_Transform; }
    // Null for a plain transform.
    RectTransform* GetRectTransform() const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    // Active itself and every ancestor active.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    // In the scene (not part of a template), and not destroyed.
    bool InScene() const { return m_InScene && !m_Destroying; }

    // --- Components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AddComponent(std::unique_ptr<Component>(std::move(c)));
        return raw;
    }
    // Takes ownership; runs Awake and OnEnable at once when the object is active in the scene.
    Component* AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    size_t ComponentCount() const { return m_Components.size(); }
    Component* ComponentAt(size_t i) const { return m_Components[i].get(); }

    // --- Hierarchy (also reachable through Transform) ---
    GameObject* Parent() const { return m_Parent; }
    size_t ChildCount() const { return m_Children.size(); }
    GameObject* Child(size_t i) const { return i < m_Children.size() ? m_Children[i].get() : nullptr; }

    // --- Routines ---
    // Runs a routine hosted by this object; refused (empty handle, logged) when the object is not
    // active in the scene. Deactivating or destroying the object stops its routines.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    size_t RunningRoutineCount() const;

private:
    friend class Transform;
    friend class Component;
    friend class Object;
    friend class SceneInternal;

    GameObject(std::string name, TransformKind kind);

    void AttachComponent(std::unique_ptr<Component> component);
    // Brings every hook in the subtree in line with the current active, enabled and scene state.
    void Reconcile();
    void UpdateHierarchyFlags(bool parentActive, bool inScene);
    void NotifyParentChildrenChanged();
    void CollectSubtree(std::vector<Ref<GameObject>>& out);
    std::unique_ptr<GameObject> DetachFromOwner();
    void DestroyNow();
    std::unique_ptr<GameObject> CloneTree(CloneMap& map) const;

    std::string m_Name;
    GameObject* m_Parent = nullptr;
    Transform* m_Transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_Components;  // [0] is the transform
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::unique_ptr<RoutineHost> m_Routines;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
    bool m_InScene = false;
    bool m_Destroying = false;
    bool m_TemplateRoot = false;
};

}  // namespace Engine

#include "engine/scene/GameObject.inl"
