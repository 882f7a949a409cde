/*
 * Times frames of a fully populated home screen against a headless backend, with a manual clock
 * standing in for real time. Set-up runs in a fixed order: clock, backend, component registration
 * and asset loading come before any template is instantiated, and a failure marks the run as
 * skipped and returns. Each measured iteration then moves the clock by a sixtieth of a second and
 * ticks the frame loop once, so the tweens advance equally per frame however slow the machine is.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/tween/Tweens.h"
#include "framework/Main.h"

using namespace Engine;

namespace {

// The shipped home screen (scene view and home UI) with a reward dialog on top whose six icons
// fly back and forth to its counters, drawn in software at the default window size.
void BM_SdlFrameHomeWithRewardFlights(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Log::SetEcho(false);
    Time::SetClock(clock);
    std::string error;
    auto backend = Sdl::Backend::Start(Sdl::BackendOptions{.video = {.headless = true}}, &error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    Game::RegisterGameComponents();
    Assets::SetRoot(CLUEWAY_ASSET_ROOT);
    Assets::Initialize().Forget();
    // Loading gets at most 60 ticks, one simulated second; the template checks below decide
    // whether the run goes on.
    for (int i = 0; i < 60 && !Assets::IsInitialized(); ++i) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    GameObject* root = Assets::InstantiateNow("Start/Root");
    Transform* sceneRoot = root ? root->GetTransform()->Find("SceneRoot") : nullptr;
    Transform* safeArea = root ? root->GetTransform()->Find("UIRoot/SafeArea") : nullptr;
    GameObject* dialog = nullptr;
    // The tests short-circuit, so the dialog is created last, and only once the scene and the UI
    // exist.
    if (!sceneRoot || !safeArea || !Assets::InstantiateNow("Home/HomeScene", sceneRoot) ||
        !Assets::InstantiateNow("UI/HomeUI", safeArea) ||
        !(dialog = Assets::InstantiateNow("Reward/CommonRewardDialog", safeArea))) {
        state.SkipWithError("the home screen's templates did not load");
        return;
    }
    Transform* flyParent = dialog->GetTransform()->Find("Content/UI");
    Transform* counters = dialog->GetTransform()->Find("Content/UI/ProGroup");
    counters->GetGameObject()->SetActive(true);
    const char* kinds[] = {"Coin", "Finger", "Bulb", "Lightning", "Bee", "TimeLimitBee"};
    for (int i = 0; i < 6; ++i) {
        GameObject* fly = Assets::InstantiateNow(std::string("Basic/Reward") + kinds[i] + "Fly", flyParent);
        if (!fly) {
            state.SkipWithError("a fly template did not load");
            return;
        }
        Transform* t = fly->GetTransform();
        t->SetLocalPosition({-375.f + 150.f * float(i), 100.f, 0});
        // Endless yoyo loops keep the icons moving for any iteration count. Starts run from x =
        // -375 to 375 in steps of 150; targets repeat after five, so icon 5 shares -420 with icon
        // 0.
        Tweens::LocalMove(t, {-420.f + 168.f * float(i % 5), 700.f, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
        Tweens::Scale(t, 1.5f, 0.3f).SetLoops(-1, LoopType::Yoyo);
    }
    clock->Advance(1.0 / 60);
    FrameLoop::Tick();  // text runs, pictures and shape textures are made once, as in the game
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    // A rate counter is divided by the elapsed time, which UseRealTime makes wall time, giving
    // frames per second.
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Scene::DestroyAll();
    // One more tick runs after the teardown while the backend still exists; the backend goes last.
    FrameLoop::Tick();
    backend.reset();
}
BENCHMARK(BM_SdlFrameHomeWithRewardFlights)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
