#pragma once

// Template members of GameObject; included at the end of GameObject.h.

#include "engine/scene/Component.h"

namespace Engine {

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : m_Components)
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : m_Children)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const GameObject& go) -> void {
        if (!includeInactive && !go.m_ActiveInHierarchy) return;
        for (auto& c : go.m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        for (auto& child : go.m_Children) self(self, *child);
    };
    walk(walk, *this);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->m_Parent) {
        if (!includeInactive && !go->m_ActiveInHierarchy) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* GameObject::Instantiate(const T& component, Transform* parent, bool worldPositionStays) {
    const GameObject* owner = component.GetGameObject();
    if (!owner) return nullptr;
    size_t index = 0;
    for (; index < owner->m_Components.size(); ++index)
        if (owner->m_Components[index].get() == &component) break;
    GameObject* copy = Instantiate(*owner, parent, worldPositionStays);
    if (!copy || index >= copy->m_Components.size()) return nullptr;
    return dynamic_cast<T*>(copy->m_Components[index].get());
}

}  // namespace Engine
