/*
 * Runs a scene change as one coroutine: block input, show the loading look, tear down the old
 * scene, build the new scene's view and UI, then unblock. s_IsSceneChanging guards the whole run
 * and turns away a second request. Success and failure both end in EndChange, which lifts the
 * blocker and completes the tasks handed out by WhenIdle.
 */
#include "framework/SceneMgr.h"

#include <stdexcept>

#include "board/ThemedPuzzleScene.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/DataMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace Framework {
namespace {

Engine::Ref<Engine::Transform> s_SceneRoot;

// Only levels 1 to 5 have a loading step; for level 6 the result is empty and ShowLook reports
// nothing.
std::optional<GameEventFunnel> LevelLoadingStep(int levelId) {
    switch (levelId) {
        case 1: return GameEventFunnel::level_1_loading;
        case 2: return GameEventFunnel::level_2_loading;
        case 3: return GameEventFunnel::level_3_loading;
        case 4: return GameEventFunnel::level_4_loading;
        case 5: return GameEventFunnel::level_5_loading;
        default: return std::nullopt;
    }
}

void ShowLook(LoadingType loadingType, const SceneType& type) {
    switch (loadingType) {
        case LoadingType::FirstPlay:
            Game::LoadingUI::SetProgress(1, 1, false);
            break;
        case LoadingType::Game:
            if (type.id == std::type_index(typeid(ThemedPuzzleScene)))
                if (auto step = LevelLoadingStep(DataMgr::GameCurLevelId())) BQReport::GameEventFunnel(*step);
            Game::LoadingUI::ShowGameLoading();
            break;
        case LoadingType::Normal:
            Game::LoadingUI::SetProgress(1, 1, true);
            break;
        case LoadingType::None:
            break;
    }
}

}  // namespace

Engine::Transform* SceneMgr::sceneRoot() {
    // Searched again whenever the cached reference is empty; the result is null if no such object
    // is found.
    if (!s_SceneRoot)
        if (auto* found = Engine::GameObject::Find("Root/SceneRoot")) s_SceneRoot = found->GetTransform();
    return s_SceneRoot.Get();
}

Engine::Task<std::shared_ptr<BaseScene>> SceneMgr::ChangeScene(SceneType type, LoadingType loadingType, Args args) {
    // No co_await lies between this test and setting the flag, so a call made while a change is
    // suspended sees the flag and gets null.
    if (s_IsSceneChanging || !type.make) co_return nullptr;
    s_IsSceneChanging = true;

    std::exception_ptr failure;
    try {
        auto* world = Game::SystemManager::ThemedPuzzleSystem();
        // Main mode reports ClassicLoading. Otherwise a position of EnterGameLoading is kept, and
        // anything else becomes OtherInGameLoading.
        if (world && world->gameMode == GameMode::Main)
            BQReport::SetGamePosition(GamePosition::ClassicLoading);
        else if (BQReport::gamePosition() != GamePosition::EnterGameLoading)
            BQReport::SetGamePosition(GamePosition::OtherInGameLoading);

        Game::LoadingUI::Block(false, 0, false, 1);
        ShowLook(loadingType, type);
        Engine::Transform* root = sceneRoot();

        UIMgr::Clean();
        // s_CurScene is emptied before OnDestroy runs, so curScene() is null for code called from
        // there. The view is destroyed last, after OnDestroy and Unwire.
        if (auto old = std::exchange(s_CurScene, nullptr)) {
            old->OnDestroy();
            old->Unwire();
            if (auto* view = old->gameObject()) Engine::Object::Destroy(view);
            // The change may have been started by the old scene itself: it lives until a later
            // frame, so that the member on the stack returns into a live object.
            Engine::MainThread::Post([old] {});
        }

        auto scene = type.make();
        // Current from here on, before its view exists: code that asks for curScene() during the
        // load can get a scene without a view.
        s_CurScene = scene;
        auto view = co_await ResMgr::InstantiateAsync(scene->ResPath(), root);
        if (!view) throw std::runtime_error("SceneMgr.ChangeScene: the scene view \"" + scene->ResPath() + "\" could not be made");
        scene->AttachView(view.Get());

        auto ui = co_await UIMgr::Open(scene->BaseUIType(), {});
        if (!ui) throw std::runtime_error("SceneMgr.ChangeScene: the UI of \"" + scene->ResPath() + "\" could not be opened");
        // Called without co_await, so the change does not wait for work this call leaves running.
        scene->OnCreatedAsync(args);

        // Keeps the loading look and the blocker up for a further delay after the scene is built;
        // LoadingType::None skips it.
        if (loadingType != LoadingType::None) co_await Engine::Delay(1000);
        EndChange();
        s_LastFailure.clear();
        co_return scene;
    } catch (const std::exception& e) {
        failure = std::current_exception();
        s_LastFailure = e.what();
    } catch (...) {
        failure = std::current_exception();
        s_LastFailure = "unknown error";
    }
    // A failed change must not leave the game behind a blocker that nothing lifts.
    Logger::LogException(failure);
    EndChange();
    co_return nullptr;
}

void SceneMgr::EndChange() {
    Game::LoadingUI::HideGameLoading();
    Game::LoadingUI::UnBlock();
    s_IsSceneChanging = false;
    // The flag is cleared and the list moved out before any waiter is completed. A waiter that
    // starts another change or calls WhenIdle again then adds to a fresh list, not to the one
    // being walked.
    auto waiting = std::move(s_Idle);
    s_Idle.clear();
    for (auto& source : waiting) source.SetResult();
}

Engine::Task<void> SceneMgr::WhenIdle() {
    if (!s_IsSceneChanging) return Engine::Task<void>::Completed();
    // Each caller gets a source of its own, completed by the next EndChange.
    s_Idle.emplace_back();
    return s_Idle.back().GetTask();
}

}  // namespace Framework
