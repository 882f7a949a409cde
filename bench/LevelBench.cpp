#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"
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

class LevelBenchController : public ComponentBase<LevelBenchController, BaseGameManager> {
public:
    GameMode CurGameMode() const override { return GameMode::Main; }
};

// The whole level screen (board, clue bar, keyboard, banner) of the largest shipped level on a
// manual clock, past its entry.
struct LevelScreen {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    LevelBenchController* controller = nullptr;
    ThemedPuzzleCellManager* board = nullptr;

    void Tick() {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }

    bool Start() {
        Time::SetClock(clock);
        MainThread::MarkCurrent();
        Prefs::Install(PrefStore::InMemory());
        Screen::SetResolution(1080, 1920);
        Game::RegisterGameComponents();
        Assets::SetRoot(CLUEWAY_ASSET_ROOT);
        Assets::SetLatencyFrames(0);
        auto init = Assets::Initialize();
        for (int i = 0; i < 120 && !init.IsDone(); ++i) Tick();
        auto preload = Framework::ResMgr::PreLoad();
        for (int i = 0; i < 120 && !preload.IsDone(); ++i) Tick();
        GameObject* root = Assets::InstantiateNow("Start/Root");
        GameObject* view = root ? Assets::InstantiateNow("ThemedPuzzle/ThemedPuzzleGameManager",
                                                         root->GetTransform()->Find("UIRoot/SafeArea"))
                                : nullptr;
        std::ifstream in(CLUEWAY_ASSET_ROOT "/Levels/40.txt");
        std::stringstream text;
        text << in.rdbuf();
        if (!view || text.str().empty()) return false;
        auto level = std::make_shared<ThemedPuzzleLevel>(Json::parse(text.str()).get<ThemedPuzzleLevel>());
        // The bench's controller stands in for the screen's, which needs the world.
        Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
        controller = view->AddComponent<LevelBenchController>();
        controller->SetLevel(level);
        controller->SetLevelProgress(std::make_shared<ThemedPuzzleLevelProgressData>());
        controller->Init();
        board = dynamic_cast<ThemedPuzzleCellManager*>(controller->CellManager());
        Ticks(180);  // the entry scroll
        return board && !board->Words().empty();
    }

    // Types the next unfinished across word, which starts its completion sequence; false when
    // none is left.
    bool CompleteNextWord() {
        for (auto* w : board->Words()) {
            auto* word = static_cast<ThemedPuzzleNormalWord*>(w);
            if (word->IsComplete() || !word->IsHorizontal()) continue;
            word->SetSelect(true);
            for (auto* cell : word->Cells()) {
                if (cell->State() != CellState::normal && cell->State() != CellState::inputted) continue;
                word->FocusOneCell(cell);
                controller->PlayerInput(std::string(1, cell->AnswerLetter()));
            }
            return true;
        }
        return false;
    }

    ~LevelScreen() {
        Scene::DestroyAll();
        TweenManager::KillAll();
        FrameLoop::Tick();
    }
};

void BM_LevelFrameIdle(benchmark::State& state) {
    LevelScreen screen;
    if (!screen.Start()) {
        state.SkipWithError("the level screen did not start");
        return;
    }
    for (auto _ : state) screen.Tick();
}
BENCHMARK(BM_LevelFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameDuringCompletion(benchmark::State& state) {
    LevelScreen screen;
    if (!screen.Start()) {
        state.SkipWithError("the level screen did not start");
        return;
    }
    for (auto _ : state) {
        if (!screen.controller->IsClickBanned()) {
            state.PauseTiming();
            if (!screen.CompleteNextWord()) {
                screen.board->Init();
                screen.Ticks(180);
                screen.CompleteNextWord();
            }
            state.ResumeTiming();
        }
        screen.Tick();
    }
}
BENCHMARK(BM_LevelFrameDuringCompletion)->Unit(benchmark::kMicrosecond);

// One key from the controller to the cached progress record: a wrong letter into the first cell
// of a long word and the delete that takes it back, in turn.
void BM_KeyToCachedProgress(benchmark::State& state) {
    LevelScreen screen;
    if (!screen.Start()) {
        state.SkipWithError("the level screen did not start");
        return;
    }
    ThemedPuzzleNormalWord* word = nullptr;
    for (auto* w : screen.board->Words())
        if (w->Answer() == "CARRIAGE") word = static_cast<ThemedPuzzleNormalWord*>(w);
    if (!word) {
        state.SkipWithError("no CARRIAGE on level 40");
        return;
    }
    word->SetSelect(true);
    word->FocusOneCell(word->Cells()[0]);
    bool typed = false;
    for (auto _ : state) {
        screen.controller->PlayerInput(typed ? std::string() : std::string("Z"));
        typed = !typed;
    }
}
BENCHMARK(BM_KeyToCachedProgress)->Unit(benchmark::kMicrosecond);

}  // namespace
