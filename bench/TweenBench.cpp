/*
 * Measures three costs of the engine: a frame with many tweens running, parsing a view template
 * from JSON, and making a live copy of a template. Each benchmark builds its scene or JSON before
 * the timed loop, so setup stays out of the figures. The two template benchmarks share one JSON
 * builder, and the two that build live objects run on a hand-driven clock and clear the scene at
 * the end.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// One frame over 2,000 live UI nodes (a canvas, 100 rows of 19 images) while 200 of them tween.
void BM_FrameWith2000NodesAnd200Tweens(benchmark::State& state) {
    Log::SetEcho(false);
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    auto* root = GameObject::Create("Root", nullptr, TransformKind::Rect);
    root->AddComponent<Canvas>();
    // Holds the cells only, in creation order: 100 rows of 19 give indices 0 to 1899.
    std::vector<RectTransform*> nodes;
    for (int p = 0; p < 100; ++p) {
        auto* row = GameObject::Create("Row" + std::to_string(p), root->GetTransform(), TransformKind::Rect);
        for (int c = 0; c < 19; ++c)
        {
            auto* cell = GameObject::Create("Cell" + std::to_string(c), row->GetTransform(), TransformKind::Rect);
            cell->AddComponent<Image>();
            nodes.push_back(cell->GetRectTransform());
        }
    }
    for (int i = 0; i < 200; ++i) {
        // A stride of 9 spreads the tweens over the rows without using a node twice; the last
        // index is 199 * 9 = 1791, inside the 1900 cells.
        auto* n = nodes[size_t(i) * 9];
        if (i % 2)
            Tweens::AnchorPosY(n, 100.f, 1.f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutQuad);
        else
            Tweens::Scale(n, 1.2f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        // Simulated time moves by a fixed step however long the real frame takes. The 0.5 s scale
        // tween therefore spans 30 ticks per leg and the 1 s move 60.
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    state.counters["tweens"] = double(TweenManager::ActiveCount());
    Scene::DestroyAll();
    Tweens::KillAll();
    FrameLoop::Tick();
}
BENCHMARK(BM_FrameWith2000NodesAnd200Tweens)->Unit(benchmark::kMicrosecond);

// A template of 500 nodes: 25 rows of 19 cells, each with a component and a rect.
Json FiveHundredNodes() {
    // The rows and cells make 25 + 25 * 19 = 500 nodes; the "Board" root comes on top of them.
    Json rows = Json::array();
    for (int r = 0; r < 25; ++r) {
        Json cells = Json::array();
        for (int c = 0; c < 19; ++c)
            cells.push_back({{"name", "Cell" + std::to_string(c)},
                             {"rect", {{"anchoredPosition", {c * 50, 0}}, {"sizeDelta", {48, 48}}}},
                             {"components", Json::array({{{"type", "ParticleSystem"}, {"playOnAwake", false}}})}});
        rows.push_back({{"name", "Row" + std::to_string(r)}, {"rect", {{"anchoredPosition", {0, r * 50}}}}, {"children", cells}});
    }
    return Json{{"name", "Board"}, {"children", rows}};
}

void BM_BuildTemplateOf500NodesFromJson(benchmark::State& state) {
    Log::SetEcho(false);
    Json json = FiveHundredNodes();
    for (auto _ : state) {
        std::string error;
        auto tpl = ViewTemplate::FromJson("Bench/Board", json, error);
        benchmark::DoNotOptimize(tpl);
        if (!tpl) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_BuildTemplateOf500NodesFromJson)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplateOf500Nodes(benchmark::State& state) {
    Log::SetEcho(false);
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    std::string error;
    auto tpl = ViewTemplate::FromJson("Bench/Board", FiveHundredNodes(), error);
    auto* parent = GameObject::Create("Parent", nullptr, TransformKind::Rect);
    for (auto _ : state) {
        auto* go = tpl->Instantiate(parent->GetTransform());
        benchmark::DoNotOptimize(go);
        // Removal runs with the timer stopped, and the flush happens in every pass so that copies
        // do not pile up under the parent.
        state.PauseTiming();
        Object::Destroy(go);
        Scene::FlushDestroyed();
        state.ResumeTiming();
    }
    Scene::DestroyAll();
}
BENCHMARK(BM_InstantiateTemplateOf500Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
