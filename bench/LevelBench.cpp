#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "board/BaseCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace Engine;

// The whole level screen (board, clue bar, keyboard, banner) of the largest shipped level on a
// manual clock, past its entry.
struct LevelScreen {
    Bench::Headless game;
    Bench::BenchController* controller = nullptr;
    ThemedPuzzleCellManager* board = nullptr;

    void Tick() { game.Tick(); }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick();
    }

    bool Start() {
        bool booted = game.BootLevelScreen();
        GameObject* view = game.view;
        std::ifstream in(CLUEWAY_ASSET_ROOT "/Levels/40.txt");
        std::stringstream text;
        text << in.rdbuf();
        if (!booted || text.str().empty()) return false;
        auto level = std::make_shared<ThemedPuzzleLevel>(Json::parse(text.str()).get<ThemedPuzzleLevel>());
        Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
        controller = view->AddComponent<Bench::BenchController>();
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

    ~LevelScreen() { game.End(); }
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
                // A fresh record, or the board would re-apply the words just solved.
                screen.controller->SetLevelProgress(std::make_shared<ThemedPuzzleLevelProgressData>());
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
