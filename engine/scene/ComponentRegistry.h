#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace Engine {

class Component;
class GameObject;
class LoadContext;

// Component types by name, so that view templates can create them:
//   ComponentRegistry::Register<Image>("Image");
// The engine registers its own types on first use; the game adds its own the same way at start-up.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string name) {
        Register(std::move(name), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // A later registration under the same name replaces the earlier one.
    static void Register(std::string name, Factory factory);
    static bool Contains(std::string_view name);
    static std::vector<std::string> Names();
    // A new, unattached component; null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);

    // Creates the component named typeName on go and loads its fields. "Transform" and
    // "RectTransform" load into the object's own transform instead. Returns null (and records an
    // error in the context) for an unknown name or a transform of the wrong kind.
    static Component* AddTo(GameObject& go, std::string_view typeName, const Json& fields, LoadContext& context);
};

// Registers the engine's component types (scene and UI); the registry calls it on first use.
void RegisterEngineComponents();

}  // namespace Engine
