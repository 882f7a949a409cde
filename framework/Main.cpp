#include "framework/Main.h"

#include <filesystem>

#include "engine/assets/Assets.h"
#include "board/BoardComponents.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "features/EmailDataMgr.h"
#include "features/EmailSystem.h"
#include "features/HomeComponents.h"
#include "features/HomeScene.h"
#include "features/PurchaseMgr.h"
#include "framework/AppPaths.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/FrameworkComponents.h"
#include "framework/ItemMgr.h"
#include "framework/LoadingUI.h"
#include "framework/Logger.h"
#include "framework/LoginScene.h"
#include "framework/PlatformUtil.h"
#include "framework/ResMgr.h"
#include "framework/ResPreloader.h"
#include "framework/SceneMgr.h"
#include "framework/SelfCleanup.h"
#include "framework/StartupFailure.h"
#include "framework/sound/SoundMgr.h"
#include "framework/StartCroutineExtension.h"
#include "framework/SystemManager.h"
#include "framework/ThreadMgr.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "platform/CloudStore.h"
#include "platform/CrashReporter.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigStandIn.h"
#include "platform/Settings.h"
#include "services/ADMgr.h"
#include "services/BQReport.h"
#include "services/DataUpdateDialog.h"
#include "services/ReportMgr.h"
#include "services/SDKMgr.h"

namespace Game {

using Framework::DataMgr;

namespace {
int s_HurryProbe = 0;
}

// ---- engine hooks --------------------------------------------------------------------------------

void Main::Awake() {
    Engine::FrameLoop::OnQuit().Add(Engine::Delegate<void()>::Bind<&Main::OnQuit>(this));
}

void Main::OnDestroy() {
    Engine::FrameLoop::OnQuit().RemoveObject(this);
    Engine::FrameLoop::RemoveHurryProbe(s_HurryProbe);
}

void Main::Start() {
    // The entry object is never destroyed: no scene change touches it.
    Engine::FrameLoop::SetTargetFrameRate(60);
    // Start-up, and every change behind the loading overlay, waits on loads that each end in a
    // later frame: those frames come at once instead of at the frame rate.
    s_HurryProbe = Engine::FrameLoop::AddHurryProbe([] {
        const bool loading = !LoadingUI::View() || LoadingUI::IsShown();
        return loading && (Engine::Assets::PendingCount() > 0 || Engine::MainThread::PendingCount() > 0);
    });
    Framework::Logger::Init();
    Framework::ResMgr::Init([] { ShowLoading().Forget(); });
}

void Main::Update() {
    SDKMgr::appleAuthManager().Update();
    BQReport::Update();
}

void Main::OnApplicationFocus(bool focus) {
    if (!OnAppFocusEvent.Empty()) OnAppFocusEvent.Invoke(focus);
}

void Main::OnApplicationPause(bool pause) {
    if (!OnAppPauseEvent.Empty()) OnAppPauseEvent.Invoke(pause);
    // Before the first play period a pause would count the whole time since the epoch as play and
    // a resume would count a second sign-in of the same launch.
    if (!s_PlayPeriodStarted) return;
    if (pause)
        DataMgr::SessionEnd();
    else
        DataMgr::SessionStart();
}

void Main::OnQuit() {
    if (!OnAppQuitEvent.Empty()) OnAppQuitEvent.Invoke();
}

// ---- start-up ------------------------------------------------------------------------------------

Engine::Task<void> Main::ShowLoading() {
    BQReport::GameEventFunnel(GameEventFunnel::loading);
    try {
        co_await LoadingUI::Init();
    } catch (const std::exception& e) {
        StartupFailure::Fail(std::string("the loading screen cannot be shown: ") + e.what());
        co_return;
    }
    LoadingUI::SetProgress(0, 0, false);
    ReportMgr::LoadingBegin();
    auto& preloader = Framework::ResPreloader::Instance();
    preloader.progressCallback = &Main::PreloadProgress;
    preloader.completeCallback = &Main::PreloadComplete;
    preloader.LoadResourceAsync<Engine::SpriteAtlas>("Preload", "PreloadSpriteAtlas");
}

void Main::PreloadProgress(float progress) { LoadingUI::SetProgress(progress * 0.8f); }

void Main::PreloadComplete(bool) {
    // A failed preload was logged by the preloader; start-up goes on the same way.
    ReportMgr::LoadingEnd();
    LoadingUI::SetProgress(0.9f);
    Framework::PlatformUtil::Init(&Main::InitGame);
}

void Main::InitGame() { InitGameAsync().Forget(); }

Engine::Task<void> Main::InitGameAsync() {
    DataMgr::Init();
    SDKMgr::Init();
    try {
        co_await Framework::ConfigMgr::Init();
    } catch (const std::exception& e) {
        StartupFailure::Fail(std::string("the configuration tables cannot be loaded: ") + e.what());
        co_return;
    }
    co_await Framework::ResMgr::PreLoad();
    if (!Framework::ResMgr::preloadErrors.empty()) {
        StartupFailure::Fail(Framework::ResMgr::preloadErrors.front());
        co_return;
    }
    AfterDataAndConfigInit();
    co_await Engine::Delay(1000);
    LoadingUI::SetProgress(1, 0, false);

    auto* world = SystemManager::ThemedPuzzleSystem();
    if (DataMgr::IsLogin()) {
        DataMgr::SyncPlayerData(&Main::OnSyncPlayerData);
        WatchFirstScene(Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::None)).Forget();
    } else if (DataMgr::localData->GuideFirstHome.Value() || world->GetCompleteLevelsCount() > 0) {
        WatchFirstScene(Framework::SceneMgr::ChangeScene<LoginScene>(LoadingType::None)).Forget();
    } else {
        ReportMgr::TutorialBegin();
        DataMgr::localData->GuideFirstHome = true;
        WatchFirstScene(world->EnterFirstLevel()).Forget();
    }
    BQReport::UserActive();
}

// The first scene's view is a shipped template: when it cannot be shown nothing else can either.
template <class T>
Engine::Task<void> Main::WatchFirstScene(Engine::Task<T> change) {
    co_await change;
    if (!Framework::SceneMgr::LastFailure().empty())
        StartupFailure::Fail("the first scene cannot be shown: " + Framework::SceneMgr::LastFailure());
}

void Main::AfterDataAndConfigInit() {
    PurchaseMgr::Init();
    Framework::SoundMgr::Init();
    SystemManager::Init();
    Framework::ItemMgr::Init();
    Platform::CloudSeed::ImportPending(Framework::PlatformUtil::UserID());
    EmailSystem::Instance().InitSystem();
    EmailDataMgr::Init();
    // The ad manager listens before the first play period, whose "OnDayChange" on a new calendar
    // day must reset yesterday's ad counts.
    ADMgr::Init();
    DataMgr::SessionStart();
    s_PlayPeriodStarted = true;
    BQReport::Init();
}

void Main::OnSyncPlayerData(bool succ, bool newUser, bool sameTime, std::shared_ptr<Framework::OnlineData> cloud) {
    if (!succ) {
        DataMgr::IsOffline = true;
        return;
    }
    if (newUser || sameTime || !DataMgr::IsLogin()) return;
    OpenDataUpdateDialog(std::move(cloud)).Forget();
}

Engine::Task<void> Main::OpenDataUpdateDialog(std::shared_ptr<Framework::OnlineData> cloud) {
    // A dialog opened while the home screen is still being built would end up under it.
    co_await Framework::SceneMgr::WhenIdle();
    if (!DataMgr::IsLogin()) co_return;
    Framework::UIMgr::Open<DataUpdateDialog>(std::move(cloud), DataUpdateType::OPENAPP);
}

// ---- boot ----------------------------------------------------------------------------------------

void RegisterGameComponents() {
    Engine::ComponentRegistry::Register<Framework::RoutineHost>("RoutineHost");
    Engine::ComponentRegistry::Register<Framework::SelfCleanup>("SelfCleanup");
    Framework::RegisterUtilityComponents();
    RegisterHomeComponents();
    RegisterBoardComponents();
}

void BootGame() {
    Framework::ThreadMgr::Init();
    RegisterGameComponents();
    auto* entry = Engine::GameObject::Create("Main");
    entry->AddComponent<Main>();
}

}  // namespace Game
