#pragma once

#include <deque>
#include <map>
#include <memory>
#include <typeindex>

#include "engine/runtime/Task.h"
#include "framework/PoolObject.h"
#include "framework/UIMgr.h"

namespace Engine {
class Transform;
}

namespace Framework {

// A pool of view objects by type. Parked objects are deactivated under the persistent "PoolMgr"
// object.
class PoolMgr {
public:
    using PoolPtr = std::shared_ptr<PoolObject>;

    // The oldest parked T (activated, OnPoolEnable), or a new T whose view is made under the pool
    // root (OnCreatedAsync, then OnPoolEnable). Null (logged) when a new view cannot be made.
    template <class T, class... A>
        requires std::is_base_of_v<PoolObject, T>
    static Engine::Task<std::shared_ptr<T>> Alloc(A&&... objs) {
        return AllocAs<T>(UIMgr::PackArgs(std::forward<A>(objs)...));
    }
    template <class T>
    static Engine::Task<std::shared_ptr<T>> AllocAs(Args objs) {
        auto obj = co_await Alloc(std::type_index(typeid(T)), [] { return PoolPtr(std::make_shared<T>()); }, std::move(objs));
        co_return std::static_pointer_cast<T>(obj);
    }
    static Engine::Task<PoolPtr> Alloc(std::type_index type, std::function<PoolPtr()> make, Args objs);

    // Parks the object under its own runtime type. Throws std::out_of_range when that type never
    // went through Alloc.
    static void Back(const PoolPtr& obj);
    // OnDestroy and then the view destroyed for every parked object; every queue forgotten.
    static void ClearPool();

    static Engine::Transform* root();
    static size_t ParkedCount(std::type_index type);

private:
    static inline std::map<std::type_index, std::deque<PoolPtr>> objQueDic;
};

}  // namespace Framework
