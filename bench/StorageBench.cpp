#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"

namespace {

// A file store in a fresh temporary folder, removed when the benchmark ends.
struct BenchStore {
    BenchStore() {
        std::string templ = (std::filesystem::temp_directory_path() / "clueway-bench-XXXXXX").string();
        if (::mkdtemp(templ.data())) folder = templ;
        store = Engine::PrefStore::OpenFile((folder / "prefs.db").string());
    }
    ~BenchStore() {
        store.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::unique_ptr<Engine::PrefStore> store;
};

// A player record of typical size, written whole on every change.
const std::string kRecord(2048, 'r');

void BM_PrefWriteInt(benchmark::State& state) {
    BenchStore b;
    int i = 0;
    for (auto _ : state) b.store->SetInt("LocalData.LastEnterLevelID", ++i);
}
BENCHMARK(BM_PrefWriteInt);

void BM_PrefWriteRecord2K(benchmark::State& state) {
    BenchStore b;
    std::string record = kRecord;
    int i = 0;
    // A changed record each time: the store skips a write of the value it already holds.
    for (auto _ : state) {
        record[size_t(i++ % 64)] ^= 1;
        b.store->SetString("OnlineDataSaveKey", record);
    }
}
BENCHMARK(BM_PrefWriteRecord2K);

// 20,000 writes as a player makes them (a small value and the 2 KB record in turn), each timed:
// the slowest is what a frame would feel. On a busy machine the slowest are the scheduler's, not
// the store's, so each write also counts whether the thread slept in it (waited on the disk or a
// lock: the store's doing) or was only preempted, and the CPU time of the costliest write.
void BM_PrefWriteEach20000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> us, sleptUs;
    us.reserve(20000);
    long slept = 0, preempted = 0;
    double maxCpuUs = 0;
    auto cpuUs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
    };
    for (auto _ : state) {
        BenchStore b;
        std::string record = kRecord;
        us.clear();
        sleptUs.clear();
        slept = preempted = 0;
        maxCpuUs = 0;
        for (int i = 0; i < 20000; ++i) {
            record[size_t(i % 64)] ^= 1;
            rusage before{}, after{};
            getrusage(RUSAGE_THREAD, &before);
            const double cpu = cpuUs();
            auto start = Clock::now();
            if (i % 2) b.store->SetString("OnlineDataSaveKey", record);
            else b.store->SetInt("LocalData.LastEnterLevelID", i);
            const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            maxCpuUs = std::max(maxCpuUs, cpuUs() - cpu);
            getrusage(RUSAGE_THREAD, &after);
            us.push_back(took);
            if (after.ru_nvcsw > before.ru_nvcsw) {
                ++slept;
                sleptUs.push_back(took);
            } else if (after.ru_nivcsw > before.ru_nivcsw) {
                ++preempted;
            }
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["p999_us"] = us[us.size() * 999 / 1000];
    state.counters["max_us"] = us.back();
    state.counters["slept"] = double(slept);
    state.counters["slept_max_us"] = sleptUs.empty() ? 0 : *std::max_element(sleptUs.begin(), sleptUs.end());
    state.counters["preempted"] = double(preempted);
    state.counters["max_cpu_us"] = maxCpuUs;
}
BENCHMARK(BM_PrefWriteEach20000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrefReadInt(benchmark::State& state) {
    BenchStore b;
    b.store->SetInt("LocalData.LastEnterLevelID", 12);
    for (auto _ : state) benchmark::DoNotOptimize(b.store->GetInt("LocalData.LastEnterLevelID"));
}
BENCHMARK(BM_PrefReadInt);

void BM_PrefReadRecord2K(benchmark::State& state) {
    BenchStore b;
    b.store->SetString("OnlineDataSaveKey", kRecord);
    for (auto _ : state) benchmark::DoNotOptimize(b.store->GetString("OnlineDataSaveKey"));
}
BENCHMARK(BM_PrefReadRecord2K);

}  // namespace
