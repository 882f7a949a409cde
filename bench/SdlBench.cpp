#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/storage/PrefStore.h"
#include "framework/AppPaths.h"
#include "engine/tween/Tweens.h"
#include "features/CommonRewardDialog.h"
#include "features/HomeScene.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/LoginScene.h"
#include "framework/UIMgr.h"
#include "framework/Main.h"
#include "framework/SceneMgr.h"
#include "platform/DesktopStandIns.h"

using namespace Engine;

namespace {

// A board-like screen of 2,000 nodes on the phone reference canvas: 399 cells of a rounded tile,
// a letter, a circle badge and a small square, under rows and a background.
GameObject* BuildScreen() {
    GameObject* root = GameObject::Create("Screen", nullptr, TransformKind::Rect);
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    GameObject* bg = GameObject::Create("Background", root->GetTransform());
    bg->GetRectTransform()->Stretch();
    bg->AddComponent<Image>()->SetColor(Color::FromBytes(40, 70, 120));
    int nodes = 2;
    for (int row = 0; nodes < 2000; ++row) {
        GameObject* r = GameObject::Create("Row" + std::to_string(row), root->GetTransform());
        r->GetRectTransform()->SetSizeDelta({1080, 90});
        r->GetRectTransform()->SetAnchoredPosition({0, 900.f - row * 92.f});
        ++nodes;
        for (int col = 0; col < 19 && nodes + 4 <= 2000; ++col) {
            GameObject* cell = GameObject::Create("Cell", r->GetTransform());
            cell->GetRectTransform()->SetSizeDelta({52, 80});
            cell->GetRectTransform()->SetAnchoredPosition({-504.f + col * 56.f, 0});
            auto* tile = cell->AddComponent<Image>();
            tile->SetShape(Image::Shape::RoundedRectangle);
            tile->SetCornerRadius(12);
            tile->SetColor(Color::FromBytes(245, 240, 230));
            GameObject* letter = GameObject::Create("Letter", cell->GetTransform());
            letter->GetRectTransform()->Stretch();
            auto* t = letter->AddComponent<Text>();
            t->SetText(std::string(1, char('A' + (row * 19 + col) % 26)));
            t->SetFontSize(44);
            t->SetAlignment(TextAnchor::MiddleCenter);
            t->SetColor(Color::FromBytes(30, 30, 30));
            GameObject* badge = GameObject::Create("Badge", cell->GetTransform());
            badge->GetRectTransform()->SetSizeDelta({16, 16});
            badge->GetRectTransform()->SetAnchoredPosition({18, 30});
            auto* b = badge->AddComponent<Image>();
            b->SetShape(Image::Shape::Circle);
            b->SetColor(Color::FromBytes(230, 90, 60));
            GameObject* mark = GameObject::Create("Mark", cell->GetTransform());
            mark->GetRectTransform()->SetSizeDelta({40, 4});
            mark->GetRectTransform()->SetAnchoredPosition({0, -34});
            mark->AddComponent<Image>()->SetColor(Color::FromBytes(120, 160, 90));
            nodes += 4;
        }
    }
    return root;
}

// One headless backend on a manual clock for every benchmark here: the game's managers, once
// booted, live as long as the process, and SDL starts once. Never destroyed (the game's statics
// outlive any order of teardown at exit).
struct Shared {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    Sdl::Backend* backend = nullptr;
    std::string error;
};

Shared& Get() {
    static Shared* s = [] {
        auto* sh = new Shared();
        Log::SetEcho(false);
        Time::SetClock(sh->clock);
        sh->backend = Sdl::Backend::Start(Sdl::BackendOptions{.video = {.headless = true}}, &sh->error).release();
        return sh;
    }();
    return *s;
}

void Frame() {
    Get().clock->Advance(1.0 / 60);
    FrameLoop::Tick();
}

// Other benchmarks of the process install clocks of their own: the game's frames here run on this
// file's clock, or its waits never end.
void UseOwnClock() { Time::SetClock(Get().clock); }

// One whole frame at the default window size: events, the UI walk and the software drawing of
// every node.
void BM_SdlFrame2000Nodes(benchmark::State& state) {
    auto& sh = Get();
    if (!sh.backend) return state.SkipWithError(sh.error.c_str());
    UseOwnClock();
    GameObject* screen = BuildScreen();
    Frame();
    sh.backend->DrawFrame();  // text runs and shape textures are made once, as in the game
    for (auto _ : state) {
        Frame();
        sh.backend->DrawFrame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = sh.backend->Ui().LastDrawCalls();
    Object::Destroy(screen);
    Frame();
}
BENCHMARK(BM_SdlFrame2000Nodes)->Unit(benchmark::kMillisecond)->UseRealTime();

// The game started the way a returning guest starts it (the first-home mark stored): its own
// start-up, loading screen and scene change to the login screen, every changed frame drawn as in
// a window. Once for the process; false when it did not get there.
struct LoginBoot {
    bool ok = false;
    double slowestChangeFrameMs = 0;  // the slowest frame of the change to the login scene
};

const LoginBoot& BootToLogin() {
    static LoginBoot boot = [] {
        LoginBoot b;
        auto& sh = Get();
        if (!sh.backend) return b;
        UseOwnClock();
        std::string folder = (std::filesystem::temp_directory_path() / "clueway-bench-XXXXXX").string();
        if (!::mkdtemp(folder.data())) return b;
        if (auto prefs = PrefStore::OpenFile(folder + "/prefs.db")) Prefs::Install(std::move(prefs));
        Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);
        // A player record another benchmark of the process made outlives its preference store.
        if (Framework::DataMgr::localData) Framework::DataMgr::localData->GuideFirstHome = true;
        Assets::SetRoot(CLUEWAY_ASSET_ROOT);
        sh.backend->SetDrawWhen(Sdl::DrawWhen::Changed);
        Framework::AppPaths::SetPersistentDataPath(folder);
        Platform::InstallDesktopStandIns(folder);
        Game::BootGame();
        using Clock = std::chrono::steady_clock;
        auto ready = [] {
            return std::dynamic_pointer_cast<Game::LoginScene>(Framework::SceneMgr::curScene()) &&
                   !Framework::SceneMgr::IsSceneChanging();
        };
        for (int i = 0; i < 60 * 20 && !ready(); ++i) {
            const bool changing = Framework::SceneMgr::IsSceneChanging();
            auto start = Clock::now();
            Frame();
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (changing || Framework::SceneMgr::IsSceneChanging()) b.slowestChangeFrameMs = std::max(b.slowestChangeFrameMs, ms);
        }
        // Up to the frame that shows the finished screen (frames of a wait are not drawn).
        const uint64_t presented = sh.backend->Presented();
        for (int i = 0; i < 120 && sh.backend->Presented() == presented; ++i) {
            auto start = Clock::now();
            Frame();
            b.slowestChangeFrameMs =
                std::max(b.slowestChangeFrameMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        b.ok = ready();
        sh.backend->SetDrawWhen(Sdl::DrawWhen::Captured);
        return b;
    }();
    return boot;
}

// The game's views take part only in the benchmark that measures them: the other benchmarks of
// the process tick and draw their own scenes.
struct ShownGame {
    ShownGame() {
        UseOwnClock();
        Show(true);
    }
    ~ShownGame() {
        Show(false);
        Get().backend->SetDrawWhen(Sdl::DrawWhen::Captured);
    }
    static void Show(bool shown) {
        if (GameObject* root = GameObject::Find("Root")) root->SetActive(shown);
    }
};

// A login-screen frame drawn in software at the default size (as when something on it moves).
void BM_SdlFrameLoginScene(benchmark::State& state) {
    const auto& boot = BootToLogin();
    if (!boot.ok) return state.SkipWithError("the game did not reach the login screen");
    auto& sh = Get();
    ShownGame shown;
    Frame();
    for (auto _ : state) {
        Frame();
        sh.backend->DrawFrame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = sh.backend->Ui().LastDrawCalls();
    state.counters["sceneChangeSlowestFrameMs"] = boot.slowestChangeFrameMs;
}
BENCHMARK(BM_SdlFrameLoginScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// An unchanged login-screen frame. Headless: nothing is drawn. Window: the draw list is built and
// found unchanged, so nothing is drawn or presented either.
void BM_SdlFrameLoginUnchanged(benchmark::State& state) {
    const auto& boot = BootToLogin();
    if (!boot.ok) return state.SkipWithError("the game did not reach the login screen");
    auto& sh = Get();
    ShownGame shown;
    const bool window = state.range(0) == 1;
    sh.backend->SetDrawWhen(window ? Sdl::DrawWhen::Changed : Sdl::DrawWhen::Captured);
    Frame();
    for (auto _ : state) Frame();
    state.SetLabel(window ? "window" : "headless");
}
BENCHMARK(BM_SdlFrameLoginUnchanged)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

// From the login screen on to the home screen, with a reward dialog claimed on top of it whose
// six icons fly to their counters and back for as long as the benchmark runs. False when it did
// not get there.
bool HomeWithRewardFlights() {
    static bool ok = [] {
        if (!BootToLogin().ok) return false;
        UseOwnClock();
        // The home popups would open the sign-in board over the dialog.
        Framework::DataMgr::localData->DailySignRefreshed = false;
        Framework::SceneMgr::ChangeScene<HomeScene>(LoadingType::None).Forget();
        auto home = [] {
            return std::dynamic_pointer_cast<HomeScene>(Framework::SceneMgr::curScene()) &&
                   !Framework::SceneMgr::IsSceneChanging();
        };
        for (int i = 0; i < 60 * 10 && !home(); ++i) Frame();
        if (!home()) return false;
        Framework::CommonRewardDialog::Show({{EItemType::Coin, 100}, {EItemType::Finger, 2}, {EItemType::Bulb, 2},
                                             {EItemType::Lightning, 1}, {EItemType::Bee, 3}, {EItemType::Timelimit8Bee, 1}},
                                            "Reward", ItemSource::Mail, std::nullopt, ADLocation::None, std::nullopt);
        for (int i = 0; i < 60; ++i) Frame();
        auto dialog = Framework::UIMgr::Get<Framework::CommonRewardDialog>();
        Transform* ui = dialog && dialog->transform() ? dialog->transform()->Find("Content/UI") : nullptr;
        if (!ui) return false;
        ui->Find("ProGroup")->GetGameObject()->SetActive(true);
        const char* kinds[] = {"Coin", "Finger", "Bulb", "Lightning", "Bee", "TimeLimitBee"};
        for (int i = 0; i < 6; ++i) {
            GameObject* fly = Assets::InstantiateNow(std::string("Basic/Reward") + kinds[i] + "Fly", ui);
            if (!fly) return false;
            Transform* t = fly->GetTransform();
            t->SetLocalPosition({-375.f + 150.f * float(i), 100.f, 0});
            Tweens::LocalMove(t, {-420.f + 168.f * float(i % 5), 700.f, 0}, 0.7f).SetLoops(-1, LoopType::Yoyo);
            Tweens::Scale(t, 1.5f, 0.3f).SetLoops(-1, LoopType::Yoyo);
        }
        Frame();
        Get().backend->DrawFrame();
        return true;
    }();
    return ok;
}

// A home-screen frame with reward icons flying, drawn in software at the default size.
void BM_SdlFrameHomeWithRewardFlights(benchmark::State& state) {
    if (!BootToLogin().ok) return state.SkipWithError("the game did not reach the login screen");
    ShownGame shown;
    if (!HomeWithRewardFlights()) return state.SkipWithError("the game did not reach the home screen's reward dialog");
    auto& sh = Get();
    // Every frame here changes: only the explicit draw below may draw it.
    sh.backend->SetDrawWhen(Sdl::DrawWhen::Captured);
    for (auto _ : state) {
        Frame();
        sh.backend->DrawFrame();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = sh.backend->Ui().LastDrawCalls();
}
BENCHMARK(BM_SdlFrameHomeWithRewardFlights)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
