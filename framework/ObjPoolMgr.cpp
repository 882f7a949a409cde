/*
 * Recycles views through one first-in, first-out queue per key: Alloc takes from the front or
 * instantiates, Back parks at the end. Asking Alloc for a key also creates its queue, which is
 * what Back later looks for.
 */
#include "framework/ObjPoolMgr.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"

namespace Framework {
namespace {

Engine::Ref<Engine::Transform> s_Root;

}  // namespace

Engine::Transform* ObjPoolMgr::root() {
    if (!s_Root) s_Root = Engine::GameObject::Create("ObjPoolMgr")->GetTransform();
    return s_Root.Get();
}

Engine::GameObject* ObjPoolMgr::Alloc(std::type_index type, const Engine::GameObject& prefab, Engine::Transform* parent) {
    auto& queue = objQueDic[type];
    while (!queue.empty()) {
        Engine::GameObject* view = queue.front().Get();
        queue.pop_front();
        // The entry has already been popped, so a dead reference leaves the queue for good and the
        // search moves on.
        if (!view) continue;  // destroyed while parked
        view->GetTransform()->SetParent(parent, true);
        view->GetTransform()->SetLocalScale({1, 1, 1});
        return view;
    }
    return Engine::GameObject::Instantiate(prefab, parent, false);
}

void ObjPoolMgr::Back(std::type_index type, Engine::GameObject* view) {
    auto it = objQueDic.find(type);
    // Tested before the null view, so an unknown key throws even when there is nothing to park.
    if (it == objQueDic.end())
        throw std::out_of_range(std::string("ObjPoolMgr.Back: no pool for ") + type.name() + "; call Alloc first");
    if (!view) return;
    view->GetTransform()->SetParent(root(), true);
    view->GetTransform()->SetLocalScale({0, 0, 0});
    it->second.push_back(view);
}

void ObjPoolMgr::ClearPool() {
    if (auto* r = s_Root.Get())
        while (r->ChildCount() > 0) Engine::Object::Destroy(r->GetChild(r->ChildCount() - 1)->GetGameObject());
    // The keys go too: Back throws for a key until Alloc has been called with it again.
    objQueDic.clear();
}

size_t ObjPoolMgr::ParkedCount(std::type_index type) {
    auto it = objQueDic.find(type);
    return it == objQueDic.end() ? 0 : it->second.size();
}

}  // namespace Framework
