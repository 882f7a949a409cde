/*
 * Times level reading and progress queries against real game services rather than stubs. Every
 * benchmark first builds the same environment, which installs preferences, clock, configuration
 * and data in that order and then creates the puzzle system. The environment must outlive the
 * timed loop, because its destructor drops that system and deletes the preference folder.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "board/LevelReader.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "modes/ThemedPuzzleSystem.h"

namespace {

// A file preference store in a fresh temporary folder and the shipped tables, as the game runs.
struct WorldBenchEnv {
    WorldBenchEnv() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, not a
        // literal.
        std::string templ = (std::filesystem::temp_directory_path() / "clueway-bench-XXXXXX").string();
        if (::mkdtemp(templ.data())) folder = templ;
        Engine::Prefs::Install(Engine::PrefStore::OpenFile((folder / "prefs.db").string()));
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Engine::MainThread::MarkCurrent();
        Framework::ConfigMgr::SetAssetRoot(CLUEWAY_ASSET_ROOT);
        auto init = Framework::ConfigMgr::Init();
        // Init completes over frames, so the loop ticks until it is done, with 600 ticks as the
        // limit against hanging.
        for (int i = 0; i < 600 && !init.IsDone(); ++i) Engine::FrameLoop::Tick();
        Framework::DataMgr::Init();
        world = std::make_unique<ThemedPuzzleSystem>();
    }
    ~WorldBenchEnv() {
        // The puzzle system goes before its folder is removed; member destruction would come only
        // after this body.
        world.reset();
        // The error_code overload reports failure without throwing, which matters inside a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<ThemedPuzzleSystem> world;
};

// The largest shipped level on a 20 x 20 grid, as JSON text.
std::string Level20x20() {
    auto largest = LevelReader::ReadShipped(1);
    for (int id = 2; id <= 42; ++id) {
        auto read = LevelReader::ReadShipped(id);
        // The strict comparison keeps the lower id when two levels have equally many questions.
        if (read && largest && read.level->Questions.size() > largest.level->Questions.size()) largest = read;
    }
    largest.level->SizeRow = largest.level->SizeCol = 20;
    Engine::Json j;
    to_json(j, *largest.level);
    return Engine::JsonUtil::Dump(j);
}

void BM_ReadLevelAndStorePlayingCopy(benchmark::State& state) {
    WorldBenchEnv env;
    const std::string text = Level20x20();
    for (auto _ : state) {
        auto read = LevelReader::Read(text, "bench");
        if (!read) {
            state.SkipWithError(read.Error().c_str());
            // SkipWithError does not leave a range-based loop by itself, so the function returns
            // here.
            return;
        }
        env.world->CachePlayingPuzzleLevel(std::make_shared<ThemedPuzzleLevel>(std::move(*read.level)));
    }
}
BENCHMARK(BM_ReadLevelAndStorePlayingCopy)->Unit(benchmark::kMillisecond);

void BM_CompleteLevelsCount(benchmark::State& state) {
    WorldBenchEnv env;
    Framework::DataMgr::SetGameCityId(3);
    Framework::DataMgr::CurrentCityLevelList() = {13, 14, 15};
    for (auto _ : state) benchmark::DoNotOptimize(ThemedPuzzleSystem::GetCompleteLevelsCount());
}
BENCHMARK(BM_CompleteLevelsCount);

void BM_RememberedLevelProgress(benchmark::State& state) {
    WorldBenchEnv env;
    // Asked once before timing, so the loop measures repeated queries for level 7 and not the
    // first.
    env.world->GetThemedPuzzleLevelProgress(7);
    for (auto _ : state) benchmark::DoNotOptimize(env.world->GetThemedPuzzleLevelProgress(7));
}
BENCHMARK(BM_RememberedLevelProgress);

}  // namespace
