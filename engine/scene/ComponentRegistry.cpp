/*
 * Maps type names to factories so that components can be built from template data. A load enters
 * through AddTo, which takes the object's own transform or creates and attaches a component, then
 * hands it to LoadStrictly, where keys that nobody read become errors in the context. The factory
 * map is shared static state reached through R(), which puts the engine's types in before its
 * first caller gets the map.
 */
#include "engine/scene/ComponentRegistry.h"

#include <map>

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
    bool engineTypes = false;
};

Registry& R() {
    static Registry r;
    if (!r.engineTypes) {
        // Set before the call, because RegisterEngineComponents comes back here through Register;
        // set afterwards, the recursion would not end. As the engine's types go in first, a game
        // registration under one of their names replaces theirs.
        r.engineTypes = true;
        RegisterEngineComponents();
    }
    return r;
}

}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) { R().factories[std::move(name)] = std::move(factory); }

// The transform names are tested apart because AddTo handles them without a factory; Names lists
// only what the map holds.
bool ComponentRegistry::Contains(std::string_view name) {
    return name == "Transform" || name == "RectTransform" || R().factories.find(name) != R().factories.end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : R().factories) out.push_back(name);
    return out;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    auto& f = R().factories;
    auto it = f.find(name);
    if (it == f.end()) return nullptr;
    return it->second();
}

namespace {

std::string NodePath(const GameObject& go) {
    std::string path;
    for (const GameObject* at = &go; at; at = at->Parent()) path = path.empty() ? at->Name() : at->Name() + "/" + path;
    return path;
}

// Loads one entry and refuses what its component did not read: a key no field has, a value no
// field knows. The message names the file, the node and the key.
void LoadStrictly(Component& c, GameObject& go, std::string_view typeName, const Json& fields, LoadContext& context) {
    JsonFields::ReadScope scope;
    c.Load(fields, context);
    // With source menu.json, object Panel under Root and type Image, an unread key colr gives:
    // menu.json: Root/Panel: Image has no field "colr".
    std::string where = (context.Source().empty() ? "" : context.Source() + ": ") + NodePath(go) + ": " + std::string(typeName);
    if (fields.is_object())
        for (auto& [key, value] : fields.items())
            if (key != "type" && !scope.WasRead(key)) context.AddError(where + " has no field \"" + key + "\"");
    for (auto& problem : scope.Problems()) context.AddError(where + ": " + problem);
}

}  // namespace

Component* ComponentRegistry::AddTo(GameObject& go, std::string_view typeName, const Json& fields, LoadContext& context) {
    if (typeName == "Transform" || typeName == "RectTransform") {
        Transform* t = go.GetTransform();
        if (typeName == "RectTransform" && !go.GetRectTransform()) {
            context.AddError("\"" + go.Name() + "\" has a plain Transform: create it with TransformKind::Rect");
            return nullptr;
        }
        LoadStrictly(*t, go, typeName, fields, context);
        return t;
    }
    auto c = Create(typeName);
    if (!c) {
        context.AddError("unknown component type \"" + std::string(typeName) + "\" on \"" + go.Name() + "\"");
        return nullptr;
    }
    Component* raw = go.AddComponent(std::move(c));
    // Hooks that run on attaching see the component's defaults, since its fields load only here.
    // raw is null when AddComponent refused, as on a destroyed object.
    if (raw) LoadStrictly(*raw, go, typeName, fields, context);
    return raw;
}

}  // namespace Engine
