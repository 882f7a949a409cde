/*
 * Times the building of the board, once for a level read from the asset folder and once for a
 * synthetic 20 x 20 grid. Both go through RunBoardBuild, which boots the headless game, puts the
 * bench controller on the level view and then times Init alone, with the Teardown between rounds
 * kept outside the clock.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "framework/ResMgr.h"

namespace {

using namespace Engine;

std::shared_ptr<ThemedPuzzleLevel> ShippedLevel(const char* name) {
    std::ifstream in(std::string(CLUEWAY_ASSET_ROOT "/Levels/") + name);
    std::stringstream text;
    text << in.rdbuf();
    auto json = Json::parse(text.str(), nullptr, false);
    // Parsing runs with exceptions off, so a missing file, read as empty text, ends here as null,
    // and RunBoardBuild reports that as a skipped benchmark.
    if (json.is_discarded()) return nullptr;
    return std::make_shared<ThemedPuzzleLevel>(json.get<ThemedPuzzleLevel>());
}

// The board on the shipped level view, the cell templates preloaded and the cell pool warm: each
// iteration builds the grid, the words, the numbers, the groups and the layout.
void RunBoardBuild(benchmark::State& state, std::shared_ptr<ThemedPuzzleLevel> level) {
    Bench::Headless game;
    if (!game.BootLevelScreen() || !level ||
        !Framework::ResMgr::IsPreloaded("ThemedPuzzle/ThemedPuzzleCell")) {
        state.SkipWithError("the board's level or templates did not load");
        return;
    }
    GameObject* view = game.view;
    Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
    auto* controller = view->AddComponent<Bench::BenchController>();
    controller->SetLevel(level);
    auto* board = view->GetComponentInChildren<ThemedPuzzleCellManager>();
    board->Init();
    // This first build and teardown is not timed, so the cost of filling the pool stays out of the
    // results.
    controller->Teardown();  // the pool is warm from here on
    for (auto _ : state) {
        board->Init();
        // Makes the result count as used, so the optimiser cannot drop the work that produced it.
        benchmark::DoNotOptimize(board->Words().data());
        state.PauseTiming();
        controller->Teardown();
        state.ResumeTiming();
    }
    game.End();
}

void BM_BoardBuildLargestShippedLevel(benchmark::State& state) { RunBoardBuild(state, ShippedLevel("40.txt")); }
BENCHMARK(BM_BoardBuildLargestShippedLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoardBuild20x20(benchmark::State& state) {
    // The answer has 20 letters to match the size, so each word runs the full length of its row or
    // column.
    RunBoardBuild(state, Bench::SyntheticLevel(20, 1000, "ABCDEFGHIJKLMNOPQRST"));
}
BENCHMARK(BM_BoardBuild20x20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
