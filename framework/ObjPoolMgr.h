#pragma once

#include <deque>
#include <map>
#include <typeindex>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Framework {

// A pool of plain views by a caller-chosen key. Parked views stay active at scale 0 under the
// persistent "ObjPoolMgr" object.
class ObjPoolMgr {
public:
    // The oldest parked view of the key, moved under parent (keeping its world position) with
    // scale 1; otherwise a new instance of the template under parent in its local coordinates.
    static Engine::GameObject* Alloc(std::type_index type, const Engine::GameObject& prefab, Engine::Transform* parent);
    template <class Key>
    static Engine::GameObject* Alloc(const Engine::GameObject& prefab, Engine::Transform* parent) {
        return Alloc(std::type_index(typeid(Key)), prefab, parent);
    }
    // Parks the view. Throws std::out_of_range when the key never went through Alloc.
    static void Back(std::type_index type, Engine::GameObject* view);
    template <class Key>
    static void Back(Engine::GameObject* view) {
        Back(std::type_index(typeid(Key)), view);
    }
    // Destroys every view under the pool root and forgets every queue.
    static void ClearPool();

    static Engine::Transform* root();
    static size_t ParkedCount(std::type_index type);

private:
    static inline std::map<std::type_index, std::deque<Engine::Ref<Engine::GameObject>>> objQueDic;
};

}  // namespace Framework
