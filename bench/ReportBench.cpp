#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PrefStore.h"
#include "framework/DataMgr.h"
#include "platform/Settings.h"
#include "services/BQReport.h"

namespace {

// A preference file in a fresh temporary folder, a manual clock and rows addressed to a closed
// loopback port, so each POST ends at once with a refused connection.
struct ReportBenchEnv {
    ReportBenchEnv() {
        std::string templ = (std::filesystem::temp_directory_path() / "clueway-bench-XXXXXX").string();
        if (::mkdtemp(templ.data())) folder = templ;
        Engine::Prefs::Install(Engine::PrefStore::OpenFile((folder / "prefs.db").string()));
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        Engine::MainThread::MarkCurrent();
        Engine::Log::SetEcho(false);  // the milestones that the settled play time reaches
        std::ifstream in(Platform::Settings::DefaultPath());
        std::stringstream text;
        text << in.rdbuf();
        auto settings = Engine::Json::parse(text.str());
        settings["AnalyticsUrl"] = "https://127.0.0.1:9/ingest";
        Platform::Settings::LoadText(settings.dump());
        Framework::DataMgr::Init();
        Framework::DataMgr::SessionStart();
    }
    ~ReportBenchEnv() {
        Drain();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    void Frame(double seconds) {
        clock->Advance(seconds);
        Engine::FrameLoop::Tick();
    }
    void Drain() {
        for (int i = 0; i < 10000 && BQReport::InFlightCount() > 0; ++i) {
            Engine::HttpClient::WaitForActivity(5);
            Frame(1.0 / 60);
        }
    }
    std::filesystem::path folder;
    std::shared_ptr<Engine::ManualClock> clock;
};

// The per-frame play-time update between two 5-second steps.
void BM_ReportUpdateBetweenSteps(benchmark::State& state) {
    ReportBenchEnv env;
    env.Frame(1e-7);  // a frame time far too short to reach a step within the run
    BQReport::Update();
    for (auto _ : state) BQReport::Update();
    benchmark::DoNotOptimize(BQReport::passTime());
}
BENCHMARK(BM_ReportUpdateBetweenSteps);

// Building one "LevelPass" row (play-time settlement included) and starting its POST.
void BM_ReportLevelPassRow(benchmark::State& state) {
    ReportBenchEnv env;
    for (auto _ : state) {
        BQReport::levelPass(95, BQLevelPassStatus::CompleteLevel, 42, 12);
        state.PauseTiming();
        env.Drain();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportLevelPassRow)->Unit(benchmark::kMicrosecond);

}  // namespace
