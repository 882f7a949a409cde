#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Task.h"

namespace Framework {

// Loads every asset of a label (start-up: the "Preload" sprite atlases) and reports progress per
// loaded asset and the outcome. The loads are kept under a handle name for the rest of the run.
class ResPreloader {
public:
    enum class MergeMode { Union, Intersection };

    static ResPreloader& Instance();

    // The share of the label's assets loaded so far, never above 1.
    std::function<void(float)> progressCallback;
    // Once per load when it has ended: true when every asset loaded, false otherwise.
    std::function<void(bool)> completeCallback;

    // Loads every T under the label; returns at once.
    template <class T>
    void LoadResourceAsync(std::string label, std::string handleName) {
        LoadLabel<T>(std::move(label), std::move(handleName)).Forget();
    }
    // The same for several labels whose assets are combined by the merge mode.
    template <class T>
    void LoadResourcesAsync(std::vector<std::string> labels, std::string handleName, MergeMode mode) {
        LoadLabels<T>(std::move(labels), std::move(handleName), mode).Forget();
    }
    // Releases the load kept under the name and forgets it.
    void Release(const std::string& handleName);
    void ReleaseAll();
    bool IsKept(const std::string& handleName) const { return _handleDict.contains(handleName); }

private:
    template <class T>
    Engine::Task<void> LoadLabel(std::string label, std::string handleName);
    template <class T>
    Engine::Task<void> LoadLabels(std::vector<std::string> labels, std::string handleName, MergeMode mode);

    void ReportProgress(size_t loaded, size_t total) const {
        if (progressCallback && total > 0) progressCallback(std::min(1.f, float(loaded) / float(total)));
    }
    void Keep(const std::string& handleName, std::function<void()> release);
    void Complete(bool ok) const {
        if (completeCallback) completeCallback(ok);
    }

    // Handle name -> how to give the load back.
    std::map<std::string, std::function<void()>> _handleDict;
};

template <class T>
Engine::Task<void> ResPreloader::LoadLabel(std::string label, std::string handleName) {
    constexpr Engine::AssetType type = Engine::AssetTypeOf<T>::value;
    Engine::LocationsResult locations = co_await Engine::Assets::LoadLocationsAsync(label, type);
    if (!locations.ok) {
        Engine::Log::Error("Failed to load resource locations: " + locations.error);
        Complete(false);
        co_return;
    }
    std::set<std::string> distinct;
    for (auto& loc : locations.locations) distinct.insert(loc.address);
    const size_t total = distinct.size();
    auto loaded = std::make_shared<size_t>(0);
    auto handle = Engine::Assets::LoadLabelAsync<T>(label, [this, loaded, total](float) { ReportProgress(++*loaded, total); });
    co_await handle;
    if (handle.Succeeded()) {
        Keep(handleName, [handle] { Engine::Assets::Release(handle); });
        Engine::Log::Message("Asset with name " + handleName + " loaded successfully.");
    } else {
        Engine::Log::Error("Failed to load asset with name " + handleName + ": " + handle.Error());
    }
    Complete(handle.Succeeded());
}

template <class T>
Engine::Task<void> ResPreloader::LoadLabels(std::vector<std::string> labels, std::string handleName, MergeMode mode) {
    constexpr Engine::AssetType type = Engine::AssetTypeOf<T>::value;
    std::set<std::string> merged;
    bool first = true;
    for (auto& label : labels) {
        Engine::LocationsResult locations = co_await Engine::Assets::LoadLocationsAsync(label, type);
        std::set<std::string> addresses;
        for (auto& loc : locations.locations) addresses.insert(loc.address);
        if (mode == MergeMode::Union || first) {
            merged.insert(addresses.begin(), addresses.end());
        } else {
            std::set<std::string> both;
            std::set_intersection(merged.begin(), merged.end(), addresses.begin(), addresses.end(),
                                  std::inserter(both, both.begin()));
            merged = std::move(both);
        }
        first = false;
    }
    if (merged.empty()) {
        Engine::Log::Error("Failed to load resource locations: no asset under the labels of " + handleName);
        Complete(false);
        co_return;
    }
    std::vector<Engine::AssetHandle<T>> handles;
    for (auto& address : merged) handles.push_back(Engine::Assets::LoadAsync<T>(address));
    bool ok = true;
    size_t loaded = 0;
    for (auto& handle : handles) {
        co_await handle;
        ok = ok && handle.Succeeded();
        ReportProgress(++loaded, merged.size());
    }
    Keep(handleName, [handles] {
        for (auto& handle : handles) Engine::Assets::Release(handle);
    });
    if (ok)
        Engine::Log::Message("Asset with name " + handleName + " loaded successfully.");
    else
        Engine::Log::Error("Failed to load asset with name " + handleName + ": some assets did not load");
    Complete(ok);
}

}  // namespace Framework
