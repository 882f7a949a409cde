/*
 * Creates and frees views by address on top of the engine's asset system. PreLoad fills a static
 * map of templates; InstantiateAsync and InstantiateWaitForCompletion clone from that map when the
 * address is in it and otherwise go to the asset system, so both also work before PreLoad has
 * finished.
 */
#include "framework/ResMgr.h"

#include <stdexcept>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"

namespace Framework {

void ResMgr::Init(std::function<void()> callback) {
    Engine::Assets::Initialize().Then([callback = std::move(callback)](const Engine::Task<bool>&) {
        if (callback) callback();
    });
}

Engine::Task<ResMgr::ViewRef> ResMgr::InstantiateAsync(std::string address, Engine::Transform* parent) {
    // The preload lookup only views the address; it is moved from on the fallback path alone,
    // after the lookup is done.
    if (auto* clone = InstantiateByPreLoad(address, parent)) return Engine::Task<ViewRef>::FromResult(ViewRef(clone));
    return Engine::Assets::InstantiateAsync(std::move(address), parent);
}

ResMgr::InstanceHandle ResMgr::InstantiateViewAsync(std::string address, Engine::Transform* parent) {
    return Engine::Assets::InstantiateAsync(std::move(address), parent);
}

Engine::GameObject* ResMgr::InstantiateWaitForCompletion(std::string address, Engine::Transform* parent) {
    if (auto* clone = InstantiateByPreLoad(address, parent)) return clone;
    std::string error;
    // Not preloaded: the template is loaded within this call. A failed load is logged and gives
    // null, so callers must check the result.
    auto tpl = Engine::Assets::LoadNow<Engine::ViewTemplate>(address, &error);
    if (!tpl) {
        Engine::Log::Error("ResMgr.InstantiateWaitForCompletion: " + error);
        return nullptr;
    }
    return tpl->Instantiate(parent);
}

Engine::GameObject* ResMgr::InstantiateByPreLoad(std::string_view address, Engine::Transform* parent) {
    // The map's std::less<> comparator lets find take the string_view without building a
    // std::string.
    auto it = preloadDic.find(address);
    return it == preloadDic.end() ? nullptr : it->second->Instantiate(parent);
}

bool ResMgr::IsPreloaded(std::string_view address) { return preloadDic.find(address) != preloadDic.end(); }

std::shared_ptr<Engine::ViewTemplate> ResMgr::PreloadedTemplate(std::string_view address) {
    auto it = preloadDic.find(address);
    return it == preloadDic.end() ? nullptr : it->second;
}

bool ResMgr::AssetExists(std::string_view key) { return Engine::Assets::Exists(key); }

Engine::Task<void> ResMgr::PreLoad() {
    std::vector<std::pair<std::string, Engine::AssetHandle<Engine::ViewTemplate>>> pending;
    int requests = 0;
    for (const char* address : PreloadAddresses) {
        pending.emplace_back(address, Engine::Assets::LoadAsync<Engine::ViewTemplate>(address));
        // Pauses after every 50th request; the two addresses listed in PreloadAddresses never
        // reach it.
        if (++requests % 50 == 0) co_await Engine::Delay(100);
    }
    // Every load has been requested before the first is awaited, so one slow template does not
    // delay the start of the next.
    for (auto& [address, handle] : pending) {
        // A failed load is recorded only if the asset exists; an address unknown to the asset
        // system is skipped silently and stays out of the map.
        auto tpl = co_await handle;
        if (tpl)
            preloadDic[address] = tpl;
        else if (Engine::Assets::Exists(address))
            preloadErrors.push_back("the view template \"" + address + "\" cannot be loaded: " + handle.Error());
    }
}

void ResMgr::Release(Engine::GameObject* view) {
    // A view that ReleaseInstance does not accept is destroyed directly; null is ignored.
    if (view && !Engine::Assets::ReleaseInstance(view)) Engine::Object::Destroy(view);
}

Engine::Task<bool> ResMgr::LoadScene(std::string address) {
    Engine::Log::Error("ResMgr.LoadScene: \"" + address + "\" names a scene file; this asset system loads view templates only");
    co_return false;
}

Engine::GameObject* ResMgr::Instantiate(std::string_view, Engine::RectTransform*) {
    throw std::logic_error("ResMgr.Instantiate is not implemented; use InstantiateAsync");
}

}  // namespace Framework
