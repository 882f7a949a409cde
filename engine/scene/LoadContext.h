#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Carried through the loading of one view template. Components read their plain fields in Load;
// fields that name other objects of the template are linked by path and resolved once the whole
// tree exists (ResolveLinks), so the order of the objects in the file does not matter.
//
// A path is relative to the object that carries the component: "" is that object, "A/B" a
// descendant, ".." its parent; a path that starts with "/" starts at the template root.
class LoadContext {
public:
    explicit LoadContext(GameObject& root) : m_Root(&root) {}

    GameObject& Root() const { return *m_Root; }
    // Where the text came from, for messages ("Home/HomeUI").
    void SetSource(std::string source) { m_Source = std::move(source); }
    const std::string& Source() const { return m_Source; }

    // Binds field to the object (or its component of type T) at the path held by value (a string).
    // A null value leaves the field empty; a missing target is reported by ResolveLinks.
    template <class T>
    void Link(Ref<T>& field, const Component& from, const Json& value) {
        if (!value.is_string()) return;
        GameObject* owner = from.GetGameObject();
        std::string path = value.get<std::string>();
        m_Links.push_back([this, &field, owner, path] {
            GameObject* target = Resolve(*owner, path);
            if constexpr (std::is_same_v<T, GameObject>) {
                field = target;
            } else {
                T* c = target ? target->GetComponent<T>() : nullptr;
                field = c;
                if (target && !c) AddError("no component of the wanted type at \"" + path + "\" from \"" + owner->Name() + "\"");
            }
            if (!target) AddError("no object at \"" + path + "\" from \"" + owner->Name() + "\"");
        });
    }
    // Links the member named key of json, when present.
    template <class T>
    void Link(Ref<T>& field, const Component& from, const Json& json, std::string_view key) {
        if (const Json* value = JsonFields::Find(json, key)) Link(field, from, *value);
    }
    // Runs after every link is resolved (a component that derives state from its links).
    void Defer(std::function<void()> action) { m_Deferred.push_back(std::move(action)); }

    // Resolves the links, then runs the deferred actions. Returns false when anything in the load
    // failed (a missing link target, an unknown component type).
    bool ResolveLinks();
    void AddError(std::string message) { m_Errors.push_back(std::move(message)); }
    const std::vector<std::string>& Errors() const { return m_Errors; }

    GameObject* Resolve(GameObject& from, std::string_view path) const;

private:
    GameObject* m_Root;
    std::string m_Source;
    std::vector<std::function<void()>> m_Links;
    std::vector<std::function<void()>> m_Deferred;
    std::vector<std::string> m_Errors;
};

}  // namespace Engine
