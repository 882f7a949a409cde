#include <benchmark/benchmark.h>
#include <stdlib.h>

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
    // A changed record each time: SQLite skips writing a value identical to the stored one.
    for (auto _ : state) {
        record[size_t(i++ % 64)] ^= 1;
        b.store->SetString("OnlineDataSaveKey", record);
    }
}
BENCHMARK(BM_PrefWriteRecord2K);

// 20,000 writes as a player makes them (a small value and the 2 KB record in turn), each timed:
// the slowest is what a frame would feel.
void BM_PrefWriteEach20000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> us;
    us.reserve(20000);
    for (auto _ : state) {
        BenchStore b;
        std::string record = kRecord;
        us.clear();
        for (int i = 0; i < 20000; ++i) {
            record[size_t(i % 64)] ^= 1;
            auto start = Clock::now();
            if (i % 2) b.store->SetString("OnlineDataSaveKey", record);
            else b.store->SetInt("LocalData.LastEnterLevelID", i);
            us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    std::sort(us.begin(), us.end());
    state.counters["median_us"] = us[us.size() / 2];
    state.counters["p99_us"] = us[us.size() * 99 / 100];
    state.counters["p999_us"] = us[us.size() * 999 / 1000];
    state.counters["max_us"] = us.back();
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
