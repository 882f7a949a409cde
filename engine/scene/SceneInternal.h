#pragma once

// Engine-private plumbing shared by GameObject, Component and Scene. Not for game code.

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

class SceneInternal {
public:
    struct State {
        std::vector<Component*> frameList;  // null entries are removed between walks
        int walking = 0;
        bool needsCompact = false;
        bool hooked = false;
        size_t liveObjects = 0;
        std::vector<std::unique_ptr<GameObject>> roots;
        std::vector<std::unique_ptr<Object>> graveyard;
    };
    static State& S();

    static void Register(Component* c);
    static void Unregister(Component* c);
    static void Compact();

    // Brings one component's hooks in line with its object's state.
    static void ReconcileComponent(Component* c);
    static void DestroyComponent(Component* c);
    static void Kill(Object* o) { o->MarkDead(); }

    static void CallAwake(Component* c);
    static void CallOnEnable(Component* c);
    static void CallOnDisable(Component* c);
    static void CallOnDestroy(Component* c);
    static void CallChildrenChanged(GameObject* go);
    static void CallParentChanged(GameObject* go);
    static void CallTransformHook(GameObject* go, const char* name, void (Component::*hook)());
};

}  // namespace Engine
