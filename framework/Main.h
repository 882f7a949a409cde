#pragma once

#include <memory>
#include <string>

#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Component.h"

namespace Framework {
struct OnlineData;
}

namespace Game {

// The entry component: it drives start-up from the first frame to the first real scene and passes
// the application's focus, pause and quit on as its own static events.
class Main final : public Engine::ComponentBase<Main> {
public:
    // Raised when the application gains or loses focus.
    static inline Engine::Signal<bool> OnAppFocusEvent;
    // Raised with true on a pause and false on a resume, before the play period ends or starts.
    static inline Engine::Signal<bool> OnAppPauseEvent;
    static inline Engine::Signal<> OnAppQuitEvent;

    // The preloader's callbacks: the bar at 0.8 x the share loaded; then the rest of start-up.
    static void PreloadProgress(float progress);
    static void PreloadComplete(bool isComplete);
    // Fire and forget: data, configuration, cell templates, services, then the first scene.
    static void InitGame();
    // The synchronous service start-up.
    static void AfterDataAndConfigInit();

    // Stages of start-up reached, for tests and diagnostics.
    static bool PlayPeriodStarted() { return s_PlayPeriodStarted; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;

private:
    static Engine::Task<void> ShowLoading();
    static Engine::Task<void> InitGameAsync();
    static void OnSyncPlayerData(bool succ, bool newUser, bool sameTime, std::shared_ptr<Framework::OnlineData> cloud);
    static Engine::Task<void> OpenDataUpdateDialog(std::shared_ptr<Framework::OnlineData> cloud);
    void OnQuit();

    static inline bool s_PlayPeriodStarted = false;
};

// Starts the game on a running engine, before the first frame: keeps the main thread's context,
// registers the game's view components and creates the entry object that carries Main. The
// outside services must be installed first: the desktop stand-ins by app/, fakes by tests.
void BootGame();
// The game's components that view templates may carry; BootGame calls it, harmless twice.
void RegisterGameComponents();

}  // namespace Game
