/*
 * Measures opening a mail dialog over a prepared list of 100 mails held by the mail system's
 * singleton. The list is built once, while every iteration gets a new view and dialog object.
 * Timing covers attaching the view, creation and the ticks until the rows are ready; instantiating
 * the view and tearing it down are paused out.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/EmailDialog.h"
#include "features/EmailSystem.h"

namespace {

using namespace Engine;

// The mail box filled with 100 mails of two attachments each, headless: every row made, filled
// and painted, the box's twelve pictures shared by all of them.
void BM_MailBoxOf100Mails(benchmark::State& state) {
    Bench::Headless game;
    if (!game.BootRoot()) {
        state.SkipWithError("the root view did not load");
        return;
    }
    Transform* parent = game.safeArea;
    auto list = std::make_shared<EmailList>();
    list->my = EmailVec{};
    list->publics = EmailVec{};
    for (int i = 0; i < 100; ++i) {
        auto m = std::make_shared<Email>();
        m->emailId = "m" + std::to_string(i);
        m->title = "Mail " + std::to_string(i);
        m->stime = i;
        m->etime = 4'000'000'000LL;
        m->status = i % 3 == 0 ? 2 : 1;
        m->enclosure = {{10, 50 + i}, {22, 1}};
        (i % 4 == 0 ? *list->publics : *list->my).push_back(m);
    }
    EmailSystem::Instance().emailList = list;

    for (auto _ : state) {
        state.PauseTiming();
        GameObject* view = Assets::InstantiateNow("Email/EmailDialog", parent);
        auto box = std::make_shared<Game::EmailDialog>();
        state.ResumeTiming();
        box->AttachView(view);
        box->OnCreatedAsync({});
        // Rows may take several frames to appear, so up to ten ticks count towards the measured
        // time.
        for (int i = 0; i < 10 && !box->RowsReady(); ++i) game.Tick();
        if (!box->RowsReady()) state.SkipWithError("the rows were not made");
        benchmark::DoNotOptimize(box->playerDisplayEmail().size());
        state.PauseTiming();
        box->OnDestroy();
        box->Unwire();
        Object::Destroy(view);
        // Flushing completes the destruction now, so no old view carries over into the next
        // iteration.
        Scene::FlushDestroyed();
        state.ResumeTiming();
    }
    // The singleton outlives this function, so the test list is taken out of it.
    EmailSystem::Instance().emailList = nullptr;
    game.End();
}
BENCHMARK(BM_MailBoxOf100Mails)->Unit(benchmark::kMillisecond);

}  // namespace
