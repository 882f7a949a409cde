#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/BaseSkillManager.h"
#include "board/RevealCellHint.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/Assets.h"
#include "engine/input/PointerEventData.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/Main.h"
#include "framework/ResMgr.h"

namespace {

using namespace Engine;

class HintBenchController : public ComponentBase<HintBenchController, BaseGameManager> {
public:
    GameMode CurGameMode() const override { return GameMode::Main; }
};

// 15 x 15: an across word on every other row and a down word on every other column.
std::shared_ptr<ThemedPuzzleLevel> Level15() {
    auto level = std::make_shared<ThemedPuzzleLevel>();
    level->ID = 1001;
    level->SizeRow = level->SizeCol = 15;
    int id = 1;
    for (int i = 0; i < 8; ++i) {
        ThemedPuzzleQuestion across;
        across.ID = id++;
        across.Answer = "ABCDEFGHIJKLMNO";
        across.PosX = 1;
        across.PosY = 2 * i + 1;
        level->Questions.push_back(across);
        ThemedPuzzleQuestion down = across;
        down.ID = id++;
        down.Type = WordType::Vertical;
        down.PosX = 2 * i + 1;
        down.PosY = 1;
        down.VerticalWordGroup = i / 2 + 1;
        down.WordIndexInVerticalGroup = i % 2 + 1;
        level->Questions.push_back(down);
    }
    return level;
}

// One move of a finger dragged over the board of the level screen: the ray cast at the pointer,
// the target highlight moving from cell to cell, and the dragged image following.
void BM_FingerDragMove15x15(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    MainThread::MarkCurrent();
    Prefs::Install(PrefStore::InMemory());
    Screen::SetResolution(1080, 1920);
    Game::RegisterGameComponents();
    Assets::SetRoot(CLUEWAY_ASSET_ROOT);
    Assets::SetLatencyFrames(0);
    auto tick = [&] {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    };
    auto init = Assets::Initialize();
    for (int i = 0; i < 120 && !init.IsDone(); ++i) tick();
    auto preload = Framework::ResMgr::PreLoad();
    for (int i = 0; i < 120 && !preload.IsDone(); ++i) tick();
    GameObject* root = Assets::InstantiateNow("Start/Root");
    GameObject* view = root ? Assets::InstantiateNow("ThemedPuzzle/ThemedPuzzleGameManager",
                                                     root->GetTransform()->Find("UIRoot/SafeArea"))
                            : nullptr;
    if (!view || !Framework::ResMgr::IsPreloaded("ThemedPuzzle/ThemedPuzzleCell")) {
        state.SkipWithError("the level screen's templates did not load");
        return;
    }
    Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
    auto* controller = view->AddComponent<HintBenchController>();
    controller->SetLevel(Level15());
    auto* board = view->GetComponentInChildren<ThemedPuzzleCellManager>();
    auto* skills = view->GetComponentInChildren<BaseSkillManager>();
    auto* finger = skills ? dynamic_cast<SpecificCellHint*>(skills->specificCellHint.Get()) : nullptr;
    if (!board || !finger) {
        state.SkipWithError("no board or finger on the level screen");
        return;
    }
    board->Init();
    for (int i = 0; i < 240; ++i) tick();  // past the entry scroll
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
        at = (at + 7) % points.size();
        finger->OnDrag(data);
        benchmark::DoNotOptimize(board->CurHintSelCell());
    }
    Scene::DestroyAll();
    TweenManager::KillAll();
    FrameLoop::Tick();
}
BENCHMARK(BM_FingerDragMove15x15)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
