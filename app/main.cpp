#include <malloc.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameBoot.h"
#include "engine/assets/Assets.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/OpenSslLibrary.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/LazyLibrary.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "app/DesktopClipboard.h"
#include "engine/sdl/Backend.h"
#include "engine/storage/PrefStore.h"

namespace {

constexpr int kExitBadArguments = 2;
constexpr int kExitFailure = 1;

int Fail(const std::string& message) {
    std::fprintf(stderr, "clueway: %s\n", message.c_str());
    return kExitFailure;
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures, text runs and frame copies are large buffers made and freed in bursts. Past the
    // default threshold each would be mapped, faulted in page by page and unmapped again; kept on
    // the heap, the next one reuses pages already there (about a quarter of start-up's CPU time).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
    // Saved numbers and dates never follow the user's locale.
    std::setlocale(LC_ALL, "C");

    auto parsed = App::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "clueway: %s\nTry 'clueway --help'.\n", parsed.error.c_str());
        return kExitBadArguments;
    }
    const App::Options& opt = parsed.options;
    if (opt.help) {
        std::fputs(App::Usage().c_str(), stdout);
        return 0;
    }
    if (opt.version) {
        std::printf("clueway %s\n", CLUEWAY_VERSION);
        return 0;
    }

    std::string assets = App::AssetFolder();
    std::error_code ec;
    if (!std::filesystem::is_directory(assets, ec))
        return Fail("the asset folder " + assets + " is missing (set CLUEWAY_ASSET_ROOT to the game's assets folder)");

    Engine::Assets::SetRoot(assets);

    std::string error;
    std::string data = opt.dataDir.empty() ? App::DefaultDataFolder(&error) : opt.dataDir;
    if (data.empty()) return Fail(error);
    if (!App::PrepareDataFolder(data, &error)) return Fail(error);
    // Headless runs step game time by whole frames, so a run (and its screenshot) is the same each
    // time whatever the machine's speed.
    std::shared_ptr<Engine::ManualClock> manual;
    if (opt.headless) {
        manual = std::make_shared<Engine::ManualClock>(Engine::RealClock().UtcNow(), std::nullopt);
        Engine::Time::SetClock(manual);
    }

    // The preference file and the asset catalogue are read while SDL opens the window.
    std::unique_ptr<Engine::PrefStore> prefs;
    std::thread reading([&prefs, path = (std::filesystem::path(data) / "prefs.db").string()] {
        prefs = Engine::PrefStore::OpenFile(path);
    });
    Engine::Assets::ScanAhead();

    Engine::Sdl::BackendOptions bo;
    bo.video.headless = opt.headless;
    bo.video.width = opt.tablet ? 720 : 540;
    bo.video.height = 960;
    // The libraries opened on the loading thread (sound, network) wait until the start-up's steps
    // are done: while one opens, the loader's lock stops the game's thread from even starting a
    // thread, and a small machine has few cores to share.
    if (!opt.headless) {
        Engine::LazyLibrary::HoldBackground();
        Engine::FrameLoop::WhenNothingWaits([] { Engine::LazyLibrary::ReleaseBackground(); });
    }
    auto backend = Engine::Sdl::Backend::Start(bo, &error);
    reading.join();
    if (!prefs) return Fail("the preference store in " + data + " cannot be opened");
    Engine::Prefs::Install(std::move(prefs));
    if (!backend) return Fail(error);
    // The network library is first needed once the game runs; requests sent before it has opened
    // wait for it without stopping the game.
    Engine::CurlLibrary::LoadAhead();
    Engine::OpenSslLibrary::LoadAhead();
    if (!opt.headless) Platform::Clipboard::Install(std::make_unique<App::DesktopClipboard>());

    Game::Boot(Game::BootSettings{data, assets, opt.tablet, opt.headless});

    int exitCode = 0;
    bool captureAsked = false;
    // Checked after the frame's updates, so the screenshot shows the frame of that moment.
    int watch = Engine::FrameLoop::AddHandler(Engine::FrameStage::LateUpdate, [&] {
        double now = Engine::Time::UnscaledTime();
        if (opt.at && !captureAsked && now >= *opt.at) {
            captureAsked = true;
            backend->CaptureNextFrame(opt.screenshot, [&](bool ok, const std::string& why) {
                if (!ok) exitCode = Fail(why);
                Engine::FrameLoop::RequestQuit();
            });
        }
        if (opt.seconds && now >= *opt.seconds) Engine::FrameLoop::RequestQuit();
    });

    if (manual) {
        // Paced like the windowed game so that a long run does not race through game time.
        constexpr double kFrame = 1.0 / 60.0;
        using SteadyClock = std::chrono::steady_clock;
        auto next = SteadyClock::now();
        while (!Engine::FrameLoop::QuitRequested()) {
            manual->Advance(kFrame);
            Engine::FrameLoop::Tick();
            next += std::chrono::microseconds(16667);
            auto now = SteadyClock::now();
            if (now > next + std::chrono::milliseconds(100)) next = now;  // a slow machine does not catch up in a burst
            std::this_thread::sleep_until(next);
        }
        Engine::FrameLoop::OnQuit().Invoke();
    } else {
        Engine::FrameLoop::SetTargetFrameRate(60);
        Engine::FrameLoop::Run();
    }
    Engine::FrameLoop::RemoveHandler(watch);
    backend.reset();
    // A start-up that could not go on ends the process with its own status.
    return exitCode != 0 ? exitCode : Engine::FrameLoop::ExitCode();
}
