// A frame of the board while rewards fly: 12 letters and 3 bees on a 12 x 12 board, against the
// same number of plain tweens. Heap allocations inside the measured frames are counted by a
// replaced operator new.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <typeindex>
#include <vector>

#include <execinfo.h>

#include "BenchSupport.h"
#include "board/BaseCell.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "framework/ObjPoolMgr.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<long> g_Allocations{0};
}  // namespace

// CLUEWAY_ALLOC_STACKS=N: the N call stacks that allocated most often in the counted frames are
// printed at the end of each benchmark (resolve the "(+0x...)" offsets with addr2line -f -C -e).
namespace {
constexpr int kStackDepth = 20;
constexpr int kStackSlots = 4096;
struct StackRecord {
    std::size_t hash = 0;
    long count = 0;
    int depth = 0;
    void* frames[kStackDepth];
};
StackRecord g_Stacks[kStackSlots];
int g_StacksToPrint = 0;
thread_local bool t_InRecord = false;

void RecordStack() {
    if (t_InRecord) return;
    t_InRecord = true;
    void* frames[kStackDepth];
    int depth = backtrace(frames, kStackDepth);
    std::size_t hash = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i) hash = (hash ^ reinterpret_cast<std::uintptr_t>(frames[i])) * 1099511628211ull;
    for (int probe = 0; probe < kStackSlots; ++probe) {
        auto& slot = g_Stacks[(hash + std::size_t(probe)) % kStackSlots];
        if (slot.count == 0) {
            slot.hash = hash;
            slot.depth = depth;
            std::copy(frames, frames + depth, slot.frames);
        } else if (slot.hash != hash) {
            continue;
        }
        ++slot.count;
        break;
    }
    t_InRecord = false;
}

void* CountedAlloc(std::size_t size) {
    if (g_Counting.load(std::memory_order_relaxed)) {
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_StacksToPrint > 0) RecordStack();
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void PrintTopStacks(long frames) {
    if (g_StacksToPrint <= 0) return;
    std::vector<StackRecord*> used;
    for (auto& slot : g_Stacks)
        if (slot.count > 0) used.push_back(&slot);
    std::sort(used.begin(), used.end(), [](auto* a, auto* b) { return a->count > b->count; });
    std::fprintf(stderr, "== %ld frames: allocating stacks, most frequent first\n", frames);
    for (size_t i = 0; i < used.size() && int(i) < g_StacksToPrint; ++i) {
        std::fprintf(stderr, "-- %ld allocations\n", used[i]->count);
        backtrace_symbols_fd(used[i]->frames, used[i]->depth, 2);
    }
    for (auto& slot : g_Stacks) slot = StackRecord{};
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
// The standard library's temporary buffers take the nothrow form: it must pair with the delete below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_Counting.load(std::memory_order_relaxed)) {
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
        if (g_StacksToPrint > 0) RecordStack();
    }
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace Engine;

constexpr int kLetters = 12;
constexpr int kBees = 3;
// Frames with every letter still in the air: they land 1.5 s after the flight starts.
constexpr int kFramesInFlight = 88;
constexpr int kEntryFrames = 130;

// Most frames carry no step of a flight: the median frame shows what every frame costs.
double Median(std::vector<long> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return double(v[v.size() / 2]);
}

struct Stage {
    Bench::Headless game;
    Bench::BenchController* controller = nullptr;
    ThemedPuzzleCellManager* board = nullptr;

    void Tick() { game.Tick(); }
    bool Boot() {
        Log::SetEcho(false);
        if (!game.BootLevelScreen()) return false;
        GameObject* view = game.view;
        Object::Destroy(view->GetComponent<ThemedPuzzleGameManager>());
        controller = view->AddComponent<Bench::BenchController>();
        controller->SetLevel(Bench::SyntheticLevel(12, 1001, "ABCDEFGHIJKL"));
        board = view->GetComponentInChildren<ThemedPuzzleCellManager>();
        return board != nullptr;
    }
    // A fresh board, every cell open again, past its entry (the preview scroll ends after 2 s):
    // rewards fly during play.
    void Rebuild() {
        controller->Teardown();
        board->Init();
        for (int i = 0; i < kEntryFrames; ++i) Tick();
    }
    // Letters into the even columns of the first two across words, bees into three down words.
    void StartFlights() {
        std::vector<BaseCell*> targets;
        for (auto* word : board->Words()) {
            auto* themed = static_cast<ThemedPuzzleNormalWord*>(word);
            if (!themed->IsHorizontal()) continue;
            for (size_t c = 1; c < themed->Cells().size() && int(targets.size()) < kLetters; c += 2)
                targets.push_back(themed->Cells()[c]);
        }
        Vector3 start = board->GetTransform()->Position();
        board->RandomFlyCells(start, targets);
        int bees = 0;
        for (auto* word : board->Words())
            if (!static_cast<ThemedPuzzleNormalWord*>(word)->IsHorizontal() && bees++ < kBees) {
                board->SetCurWord(word);
                board->UseOneBee(start);
            }
    }
    void Finish() {
        for (int i = 0; i < 300 && TweenManager::ActiveCount() > 0; ++i) Tick();
    }
    void End() { game.End(); }
};

// One frame of the stage a benchmark iteration, its heap allocations counted; every
// kFramesInFlight frames the moves end and restart() sets them off again, outside the timing.
template <class Restart>
void CountFrames(benchmark::State& state, Stage& stage, Restart restart) {
    if (const char* top = std::getenv("CLUEWAY_ALLOC_STACKS")) g_StacksToPrint = std::atoi(top);
    long frames = 0, allocations = 0;
    std::vector<long> perFrame;
    perFrame.reserve(1 << 16);
    int inFlight = kFramesInFlight;
    for (auto _ : state) {
        g_Allocations = 0;
        g_Counting = true;
        stage.Tick();
        g_Counting = false;
        allocations += g_Allocations;
        if (perFrame.size() < perFrame.capacity()) perFrame.push_back(g_Allocations);
        ++frames;
        if (--inFlight > 0) continue;
        state.PauseTiming();
        stage.Finish();
        restart();
        inFlight = kFramesInFlight;
        state.ResumeTiming();
    }
    state.counters["allocs/frame"] = double(allocations) / double(frames ? frames : 1);
    state.counters["allocs in the median frame"] = Median(perFrame);
    PrintTopStacks(frames);
}

void BM_FrameWith12LettersAnd3BeesInFlight(benchmark::State& state) {
    Stage stage;
    if (!stage.Boot()) {
        state.SkipWithError("the level screen did not load");
        return;
    }
    stage.Rebuild();
    stage.StartFlights();  // warms the copy pool and the bee template
    stage.Finish();
    long cellViewsMade = 0;
    auto startFlights = [&] {
        stage.Rebuild();
        size_t parked = Framework::ObjPoolMgr::ParkedCount(std::type_index(typeid(BaseCell)));
        stage.StartFlights();
        cellViewsMade += long(kLetters) - long(parked - Framework::ObjPoolMgr::ParkedCount(std::type_index(typeid(BaseCell))));
    };
    startFlights();
    CountFrames(state, stage, startFlights);
    state.counters["cell views made by repeated flights"] = double(cellViewsMade);
    stage.End();
}
BENCHMARK(BM_FrameWith12LettersAnd3BeesInFlight)->Unit(benchmark::kMicrosecond);

// The baseline: the same screen with 15 plain moves running instead of the flights.
void BM_FrameWith15PlainTweens(benchmark::State& state) {
    Stage stage;
    if (!stage.Boot()) {
        state.SkipWithError("the level screen did not load");
        return;
    }
    stage.Rebuild();
    std::vector<GameObject*> movers;
    for (int i = 0; i < kLetters + kBees; ++i)
        movers.push_back(GameObject::Create("Mover", stage.board->GetTransform(), TransformKind::Rect));
    auto start = [&] {
        for (auto* m : movers) {
            m->GetTransform()->SetLocalPosition({0, 0, 0});
            Tweens::Move(m->GetTransform(), {300, 300, 0}, 1.5f).SetEase(Ease::OutCubic);
        }
    };
    start();
    CountFrames(state, stage, start);
    stage.End();
}
BENCHMARK(BM_FrameWith15PlainTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
