/*
 * Boots the game without a window for the benchmarks and builds square test levels. Both boot
 * methods go through Start, which puts the clock, preferences, screen and components in place
 * before it loads assets, ticking frames by hand while it waits. The objects made are kept in the
 * struct for the benchmark to use until End destroys them.
 */
#include "BenchSupport.h"

#include "engine/assets/Assets.h"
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

namespace Bench {

using namespace Engine;

void Headless::Start(bool preload) {
    Time::SetClock(clock);
    MainThread::MarkCurrent();
    Prefs::Install(PrefStore::InMemory());
    Screen::SetResolution(1080, 1920);
    Game::RegisterGameComponents();
    Assets::SetRoot(CLUEWAY_ASSET_ROOT);
    Assets::SetLatencyFrames(0);
    auto init = Assets::Initialize();
    // At most 120 frames, two seconds on the manual clock, so a load that never finishes cannot
    // hang the benchmark.
    for (int i = 0; i < 120 && !init.IsDone(); ++i) Tick();
    if (preload) {
        auto loading = Framework::ResMgr::PreLoad();
        for (int i = 0; i < 120 && !loading.IsDone(); ++i) Tick();
    }
    root = Assets::InstantiateNow("Start/Root");
    // A root that failed to load leaves this null too, which is how BootRoot comes to return
    // false.
    safeArea = root ? root->GetTransform()->Find("UIRoot/SafeArea") : nullptr;
}

bool Headless::BootRoot() {
    Start(false);
    return safeArea != nullptr;
}

bool Headless::BootLevelScreen() {
    Start(true);
    view = root ? Assets::InstantiateNow("ThemedPuzzle/ThemedPuzzleGameManager", safeArea) : nullptr;
    return view != nullptr;
}

void Headless::End() {
    Scene::DestroyAll();
    TweenManager::KillAll();
    FrameLoop::Tick();
}

std::shared_ptr<ThemedPuzzleLevel> SyntheticLevel(int size, int id, const std::string& answer) {
    auto level = std::make_shared<ThemedPuzzleLevel>();
    level->ID = id;
    level->SizeRow = level->SizeCol = size;
    int questionId = 1;
    // Positions count from 1 and use the odd rows and columns: size 5 makes three passes, at 1, 3
    // and 5. The down words of those passes get group and index 1/1, 1/2 and 2/1. The answer's
    // length is not checked against the size, so the caller has to match them.
    for (int i = 0; i < (size + 1) / 2; ++i) {
        ThemedPuzzleQuestion across;
        across.ID = questionId++;
        across.Answer = answer;
        across.PosX = 1;
        across.PosY = 2 * i + 1;
        level->Questions.push_back(across);
        ThemedPuzzleQuestion down = across;
        down.ID = questionId++;
        down.Type = WordType::Vertical;
        down.PosX = 2 * i + 1;
        down.PosY = 1;
        down.VerticalWordGroup = i / 2 + 1;
        down.WordIndexInVerticalGroup = i % 2 + 1;
        level->Questions.push_back(down);
    }
    return level;
}

}  // namespace Bench
