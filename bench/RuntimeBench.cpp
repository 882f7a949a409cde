#include <benchmark/benchmark.h>

#include <memory>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Time.h"

namespace {

// One callback posted and run by the main thread's queue.
void BM_PostToRun(benchmark::State& state) {
    int ran = 0;
    for (auto _ : state) {
        Engine::MainThread::Post([&ran] { ++ran; });
        Engine::MainThread::RunPosted();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_PostToRun);

Engine::Task<int> AwaitOne(Engine::Task<int> input) {
    int v = co_await input;
    co_return v + 1;
}

// A coroutine created, suspended on a completion source and resumed by it.
void BM_TaskAwaitCompletionSource(benchmark::State& state) {
    for (auto _ : state) {
        Engine::CompletionSource<int> source;
        auto task = AwaitOne(source.GetTask());
        source.SetResult(1);
        benchmark::DoNotOptimize(task.Result());
    }
}
BENCHMARK(BM_TaskAwaitCompletionSource);

Engine::Routine WaitsLong() {
    co_await Engine::WaitSeconds{1e9};
}

// One frame on the manual clock while 10,000 routines wait for a time far ahead.
void BM_TickWithWaitingRoutines(benchmark::State& state) {
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    {
        Engine::RoutineHost host;
        for (int i = 0; i < state.range(0); ++i) host.Start(WaitsLong());
        for (auto _ : state) {
            clock->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
    }
    Engine::Time::SetClock(nullptr);
}
BENCHMARK(BM_TickWithWaitingRoutines)->Arg(0)->Arg(10'000);

}  // namespace
