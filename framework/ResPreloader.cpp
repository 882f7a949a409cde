/*
 * Keeps one release function per handle name and runs it when that name, or everything, is
 * released.
 */
#include "framework/ResPreloader.h"

namespace Framework {

ResPreloader& ResPreloader::Instance() {
    static ResPreloader instance;
    return instance;
}

void ResPreloader::Keep(const std::string& handleName, std::function<void()> release) {
    // A later load under the same name replaces the entry; the earlier load stays loaded.
    _handleDict[handleName] = std::move(release);
}

void ResPreloader::Release(const std::string& handleName) {
    auto it = _handleDict.find(handleName);
    if (it == _handleDict.end()) {
        Engine::Log::Warning("Asset with name " + handleName + " was not found.");
        return;
    }
    // The entry leaves the map before its function runs, so a function that calls back into this
    // object finds the name already gone.
    auto release = std::move(it->second);
    _handleDict.erase(it);
    if (release) release();
    Engine::Log::Message("Asset with name " + handleName + " released successfully.");
}

void ResPreloader::ReleaseAll() {
    // Emptied first for the same reason; clear() gives the moved-from map a definite state.
    auto all = std::move(_handleDict);
    _handleDict.clear();
    for (auto& entry : all)
        if (entry.second) entry.second();
    Engine::Log::Message("All assets released successfully.");
}

}  // namespace Framework
