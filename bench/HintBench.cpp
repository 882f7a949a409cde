/*
 * Times the drag handler of the cell hint on a synthetic 15 x 15 board. The set-up boots the level
 * screen, installs the bench controller, builds the board and sets the hint's fields directly, so
 * that OnDrag can be called with no earlier pointer events. The timed loop only feeds it cell
 * positions; no frames are ticked there.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "board/BaseCell.h"
#include "board/BaseSkillManager.h"
#include "board/RevealCellHint.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/ResMgr.h"

namespace {

using namespace Engine;

// One move of a finger dragged over the board of the level screen: the ray cast at the pointer,
// the target highlight moving from cell to cell, and the dragged image following.
void BM_FingerDragMove15x15(benchmark::State& state) {
    Bench::Headless game;
    if (!game.BootLevelScreen() || !Framework::ResMgr::IsPreloaded("ThemedPuzzle/ThemedPuzzleCell")) {
        state.SkipWithError("the level screen's templates did not load");
        return;
    }
    GameObject* view = game.view;
    Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
    auto* controller = view->AddComponent<Bench::BenchController>();
    controller->SetLevel(Bench::SyntheticLevel(15, 1001, "ABCDEFGHIJKLMNO"));
    auto* board = view->GetComponentInChildren<ThemedPuzzleCellManager>();
    auto* skills = view->GetComponentInChildren<BaseSkillManager>();
    // A missing skill manager or a hint of another type both end as null, which the check below
    // turns into a skipped benchmark.
    auto* finger = skills ? dynamic_cast<SpecificCellHint*>(skills->specificCellHint.Get()) : nullptr;
    if (!board || !finger) {
        state.SkipWithError("no board or finger on the level screen");
        return;
    }
    board->Init();
    // 240 frames are four seconds of game time. The cell positions are read after this wait,
    // because those taken during the scroll would no longer match the board.
    for (int i = 0; i < 240; ++i) game.Tick();  // past the entry scroll
    finger->skillManager = skills;
    finger->unlocked = true;
    finger->dragStarted = true;
    std::vector<Vector2> points;
    for (auto* cell : board->AllCells()) {
        auto p = cell->GetTransform()->Position();
        points.push_back({p.x, p.y});
    }
    if (points.empty()) {
        state.SkipWithError("the board has no cells");
        return;
    }
    PointerEventData data;
    size_t at = 0;
    for (auto _ : state) {
        data.position = points[at];
        // Steps of seven make the pointer jump between cells instead of staying on one. With 10
        // points the order is 0, 7, 4, 1, 8 and so on, reaching all of them before repeating, as
        // happens for any count that is not a multiple of seven.
        at = (at + 7) % points.size();
        finger->OnDrag(data);
        benchmark::DoNotOptimize(board->CurHintSelCell());
    }
    game.End();
}
BENCHMARK(BM_FingerDragMove15x15)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
