/*
 * Hands out view objects and parks them again, with one first-in, first-out queue per type in
 * objQueDic. Alloc reuses a parked object or builds a new one under the root, and Back parks it
 * inactive. Objects in use are not tracked, so ClearPool leaves them alone.
 */
#include "framework/PoolMgr.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ResMgr.h"

namespace Framework {
namespace {

Engine::Ref<Engine::Transform> s_Root;

}  // namespace

Engine::Transform* PoolMgr::root() {
    if (!s_Root) s_Root = Engine::GameObject::Create("PoolMgr")->GetTransform();
    return s_Root.Get();
}

Engine::Task<PoolMgr::PoolPtr> PoolMgr::Alloc(std::type_index type, std::function<PoolPtr()> make, Args objs) {
    // Creates the queue even when nothing is parked; Back needs that entry to accept the type.
    auto& queue = objQueDic[type];
    while (!queue.empty()) {
        PoolPtr obj = queue.front();
        queue.pop_front();
        auto* view = obj->gameObject();
        if (!view) continue;  // its view was destroyed while parked
        view->SetActive(true);
        obj->OnPoolEnable(objs);
        co_return obj;
    }
    PoolPtr obj = make();
    auto view = co_await ResMgr::InstantiateAsync(obj->ResPath(), root());
    if (!view) {
        Engine::Log::Error("PoolMgr.Alloc: the view \"" + obj->ResPath() + "\" could not be made");
        co_return nullptr;
    }
    obj->AttachView(view.Get());
    obj->OnCreatedAsync(objs);
    obj->OnPoolEnable(objs);
    co_return obj;
}

void PoolMgr::Back(const PoolPtr& obj) {
    if (!obj) return;
    auto& self = *obj;
    // typeid on the reference gives the dynamic type, even through a base pointer. The lookup
    // comes before any change, so a throw leaves the object as it was.
    auto it = objQueDic.find(std::type_index(typeid(self)));
    if (it == objQueDic.end())
        throw std::out_of_range(std::string("PoolMgr.Back: no pool for ") + typeid(self).name() + "; call Alloc first");
    if (auto* view = obj->gameObject()) {
        view->GetTransform()->SetParent(root(), true);
        view->SetActive(false);
    }
    obj->OnPoolDisable();
    it->second.push_back(obj);
}

void PoolMgr::ClearPool() {
    // Moved out first, so a hook that calls back into PoolMgr cannot alter the map being walked.
    auto queues = std::move(objQueDic);
    objQueDic.clear();
    for (auto& entry : queues)
        for (auto& obj : entry.second) {
            obj->OnDestroy();
            obj->Unwire();
            if (auto* view = obj->gameObject()) Engine::Object::Destroy(view);
        }
}

size_t PoolMgr::ParkedCount(std::type_index type) {
    auto it = objQueDic.find(type);
    return it == objQueDic.end() ? 0 : it->second.size();
}

}  // namespace Framework
