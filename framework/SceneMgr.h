#pragma once

#include <string>
#include <memory>
#include <vector>

#include "engine/runtime/Task.h"
#include "framework/BaseScene.h"
#include "framework/GameTypes.h"
#include "framework/UIMgr.h"

namespace Engine {
class Transform;
}

namespace Framework {

// Switches from one scene to the next behind the input blocker, with the look a LoadingType asks.
class SceneMgr {
public:
    // The new scene once its view and UI exist and its OnCreatedAsync has run; null at once when
    // another change is running (the request is not queued), and null when the change failed.
    template <class T, class... A>
    static Engine::Task<std::shared_ptr<T>> ChangeScene(LoadingType loadingType, A&&... args) {
        return ChangeAs<T>(loadingType, UIMgr::PackArgs(std::forward<A>(args)...));
    }
    template <class T>
    static Engine::Task<std::shared_ptr<T>> ChangeAs(LoadingType loadingType, Args args) {
        auto scene = co_await ChangeScene(SceneType::Of<T>(), loadingType, std::move(args));
        co_return std::dynamic_pointer_cast<T>(scene);
    }
    static Engine::Task<std::shared_ptr<BaseScene>> ChangeScene(SceneType type, LoadingType loadingType, Args args);

    // Why the last change failed; empty after one that succeeded.
    static const std::string& LastFailure() { return s_LastFailure; }
    // True from the start to the end of a change, failed changes included.
    static bool IsSceneChanging() { return s_IsSceneChanging; }
    // Completes once no change runs (at once when none does).
    static Engine::Task<void> WhenIdle();

    // The current scene; null before the first change.
    static const std::shared_ptr<BaseScene>& curScene() { return s_CurScene; }
    static Engine::Transform* sceneRoot();

private:
    static void EndChange();

    static inline bool s_IsSceneChanging = false;
    static inline std::string s_LastFailure;
    static inline std::shared_ptr<BaseScene> s_CurScene;
    static inline std::vector<Engine::CompletionSource<>> s_Idle;
};

}  // namespace Framework
