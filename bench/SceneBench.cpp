/*
 * Measures three costs of the scene system on generated trees: cloning a template, ticking a
 * frame, and building a draw list with a hit test. Fill makes the same row, cell and label layout
 * for all of them, under a template root or directly under a canvas. Each benchmark installs its
 * own manual clock and ends by destroying the whole scene, so its nodes don't weigh on the next
 * one.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

// Turns its node by one degree-of-rotation unit per update, so a ticked tree has transforms that
// change every frame.
class Spin : public ComponentBase<Spin> {
protected:
    void Update() override { GetTransform()->SetLocalRotationZ(GetTransform()->LocalRotationZ() + 1); }
};

// A board-like tree: rows of cells, each cell an image with a label child.
void Fill(GameObject& root, int nodes, bool spinners) {
    // The root counts as the first node. A full row adds 39: itself, 19 cells and 19 labels.
    int made = 1;
    GameObject* row = nullptr;
    for (int i = 0; made < nodes; ++i) {
        // Index 0 lands here, so a row exists before the first cell needs one.
        if (i % 20 == 0) {
            row = GameObject::CreateChild(root, "Row");
            ++made;
            continue;
        }
        auto* cell = GameObject::CreateChild(*row, "Cell");
        cell->GetRectTransform()->SetSizeDelta({80, 80});
        cell->AddComponent<Image>();
        // Indices ending in 1 spin, two cells per full row; a 2000-node tree gets 103 spinners.
        if (spinners && i % 10 == 1) cell->AddComponent<Spin>();
        ++made;
        // Keeps the total exact: at 2000 nodes the last cell uses up the count and gets no label.
        if (made < nodes) {
            auto* label = GameObject::CreateChild(*cell, "Text");
            label->AddComponent<Text>()->SetText("A");
            ++made;
        }
    }
}

void BM_Instantiate500NodeTemplate(benchmark::State& state) {
    Time::SetClock(std::make_shared<ManualClock>());
    auto tpl = GameObject::CreateTemplate("Board");
    Fill(*tpl, 500, false);
    auto* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    for (auto _ : state) {
        GameObject* copy = GameObject::Instantiate(*tpl, canvas->GetTransform());
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Removal of the copy is completed outside the timing, so copies don't pile up under the
        // canvas.
        Object::Destroy(copy);
        Scene::FlushDestroyed();
        state.ResumeTiming();
    }
    Scene::DestroyAll();
}
BENCHMARK(BM_Instantiate500NodeTemplate)->Unit(benchmark::kMicrosecond);

void BM_FrameTick2000ActiveNodes(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    auto* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    Fill(*canvas, 2000, true);
    for (auto _ : state) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    // Read before the teardown, while the components still exist.
    state.counters["frameComponents"] = double(Scene::FrameComponentCount());
    Scene::DestroyAll();
}
BENCHMARK(BM_FrameTick2000ActiveNodes)->Unit(benchmark::kMicrosecond);

// What a backend does on top of the tick: the draw list, and one hit test per tap.
void BM_DrawListAndRaycast2000Nodes(benchmark::State& state) {
    Time::SetClock(std::make_shared<ManualClock>());
    auto* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    Fill(*canvas, 2000, false);
    for (auto _ : state) {
        // No tick runs in this loop, so each pass rebuilds the list from the same unchanged tree.
        auto list = DrawList::Build();
        benchmark::DoNotOptimize(list.data());
        benchmark::DoNotOptimize(EventSystem::Current().Raycast({540, 960}));
    }
    Scene::DestroyAll();
}
BENCHMARK(BM_DrawListAndRaycast2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace
