#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// A board-like screen of 2,000 nodes on the phone reference canvas: 399 cells of a rounded tile,
// a letter, a circle badge and a small square, under rows and a background.
GameObject* BuildScreen() {
    GameObject* root = GameObject::Create("Screen", nullptr, TransformKind::Rect);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    GameObject* bg = GameObject::Create("Background", root->GetTransform());
    bg->GetRectTransform()->Stretch();
    bg->AddComponent<Image>()->SetColor(Color::FromBytes(40, 70, 120));
    int nodes = 2;
    for (int row = 0; nodes < 2000; ++row) {
        GameObject* r = GameObject::Create("Row" + std::to_string(row), root->GetTransform());
        r->GetRectTransform()->SetSizeDelta({1080, 90});
        r->GetRectTransform()->SetAnchoredPosition({0, 900.f - row * 92.f});
        ++nodes;
        for (int col = 0; col < 19 && nodes + 4 <= 2000; ++col) {
            GameObject* cell = GameObject::Create("Cell", r->GetTransform());
            cell->GetRectTransform()->SetSizeDelta({52, 80});
            cell->GetRectTransform()->SetAnchoredPosition({-504.f + col * 56.f, 0});
            auto* tile = cell->AddComponent<Image>();
            tile->SetShape(Image::Shape::RoundedRectangle);
            tile->SetCornerRadius(12);
            tile->SetColor(Color::FromBytes(245, 240, 230));
            GameObject* letter = GameObject::Create("Letter", cell->GetTransform());
            letter->GetRectTransform()->Stretch();
            auto* t = letter->AddComponent<Text>();
            t->SetText(std::string(1, char('A' + (row * 19 + col) % 26)));
            t->SetFontSize(44);
            t->SetAlignment(TextAnchor::MiddleCenter);
            t->SetColor(Color::FromBytes(30, 30, 30));
            GameObject* badge = GameObject::Create("Badge", cell->GetTransform());
            badge->GetRectTransform()->SetSizeDelta({16, 16});
            badge->GetRectTransform()->SetAnchoredPosition({18, 30});
            auto* b = badge->AddComponent<Image>();
            b->SetShape(Image::Shape::Circle);
            b->SetColor(Color::FromBytes(230, 90, 60));
            GameObject* mark = GameObject::Create("Mark", cell->GetTransform());
            mark->GetRectTransform()->SetSizeDelta({40, 4});
            mark->GetRectTransform()->SetAnchoredPosition({0, -34});
            mark->AddComponent<Image>()->SetColor(Color::FromBytes(120, 160, 90));
            nodes += 4;
        }
    }
    return root;
}

// The headless backend on a manual clock at the default window size; null (and the run skipped)
// when SDL cannot start.
std::unique_ptr<Sdl::Backend> StartHeadless(benchmark::State& state, const std::shared_ptr<ManualClock>& clock) {
    Log::SetEcho(false);
    Time::SetClock(clock);
    std::string error;
    auto backend = Sdl::Backend::Start(Sdl::BackendOptions{.video = {.headless = true}}, &error);
    if (!backend) state.SkipWithError(error.c_str());
    return backend;
}

// One whole frame of the headless backend at the default window size: events, the UI walk and
// the software drawing of every node.
void BM_SdlFrame2000Nodes(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    auto backend = StartHeadless(state, clock);
    if (!backend) return;
    BuildScreen();
    clock->Advance(1.0 / 60);
    FrameLoop::Tick();  // text runs and shape textures are made once, as in the game
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = backend->Ui().LastDrawCalls();
    Scene::DestroyAll();
    FrameLoop::Tick();
    backend.reset();
}
BENCHMARK(BM_SdlFrame2000Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The shipped login screen under the persistent root, drawn in software at the default size.
void BM_SdlFrameLoginScene(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    auto backend = StartHeadless(state, clock);
    if (!backend) return;
    Assets::SetRoot(CLUEWAY_ASSET_ROOT);
    Assets::Initialize().Forget();
    for (int i = 0; i < 60 && !Assets::IsInitialized(); ++i) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    GameObject* root = Assets::InstantiateNow("Start/Root");
    Transform* safeArea = root ? root->GetTransform()->Find("UIRoot/SafeArea") : nullptr;
    if (!safeArea || !Assets::InstantiateNow("Login/LoginUI", safeArea)) {
        state.SkipWithError("the login screen's templates did not load");
        return;
    }
    clock->Advance(1.0 / 60);
    FrameLoop::Tick();
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    Scene::DestroyAll();
    FrameLoop::Tick();
    backend.reset();
}
BENCHMARK(BM_SdlFrameLoginScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
