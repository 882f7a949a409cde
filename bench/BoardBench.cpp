#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "framework/Main.h"
#include "framework/ResMgr.h"

namespace {

using namespace Engine;

class BenchController : public ComponentBase<BenchController, BaseGameManager> {
public:
    GameMode CurGameMode() const override { return GameMode::Main; }
};

std::shared_ptr<ThemedPuzzleLevel> ShippedLevel(const char* name) {
    std::ifstream in(std::string(CLUEWAY_ASSET_ROOT "/Levels/") + name);
    std::stringstream text;
    text << in.rdbuf();
    auto json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded()) return nullptr;
    return std::make_shared<ThemedPuzzleLevel>(json.get<ThemedPuzzleLevel>());
}

// 20 x 20: an across word on every other row and a down word on every other column, the down
// words in groups of two.
std::shared_ptr<ThemedPuzzleLevel> SyntheticLevel() {
    auto level = std::make_shared<ThemedPuzzleLevel>();
    level->ID = 1000;
    level->SizeRow = level->SizeCol = 20;
    int id = 1;
    for (int i = 0; i < 10; ++i) {
        ThemedPuzzleQuestion across;
        across.ID = id++;
        across.Answer = "ABCDEFGHIJKLMNOPQRST";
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

// The board on the shipped level view, the cell templates preloaded and the cell pool warm: each
// iteration builds the grid, the words, the numbers, the groups and the layout.
void RunBoardBuild(benchmark::State& state, std::shared_ptr<ThemedPuzzleLevel> level) {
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
    if (!level || !view || !Framework::ResMgr::IsPreloaded("ThemedPuzzle/ThemedPuzzleCell")) {
        state.SkipWithError("the board's level or templates did not load");
        return;
    }
    // The bench's controller stands in for the screen's, which needs the world.
    Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
    auto* controller = view->AddComponent<BenchController>();
    controller->SetLevel(level);
    auto* board = view->GetComponentInChildren<ThemedPuzzleCellManager>();
    board->Init();
    controller->Teardown();  // the pool is warm from here on
    for (auto _ : state) {
        board->Init();
        benchmark::DoNotOptimize(board->Words().data());
        state.PauseTiming();
        controller->Teardown();
        state.ResumeTiming();
    }
    Scene::DestroyAll();
    TweenManager::KillAll();
    FrameLoop::Tick();
}

void BM_BoardBuildLargestShippedLevel(benchmark::State& state) { RunBoardBuild(state, ShippedLevel("40.txt")); }
BENCHMARK(BM_BoardBuildLargestShippedLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardBuild20x20(benchmark::State& state) { RunBoardBuild(state, SyntheticLevel()); }
BENCHMARK(BM_BoardBuild20x20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
