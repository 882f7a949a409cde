/*
 * Installs the engine's process-wide services for a test and takes them down again. The
 * constructor sets the clock, log capture, preferences, audio, fakes, screen and asset root; Boot
 * then runs frames until the assets are ready and starts the game. A second harness alive at the
 * same time would replace the first one's services.
 */
#include "support/Harness.h"

#include <cstdlib>
#include <deque>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/input/EventSystem.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/screen/Screen.h"
#include "engine/storage/PrefStore.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AppPaths.h"

using namespace Engine;
namespace fs = std::filesystem;

Harness::Harness() : Harness(Options{}) {}

// Both bases read options before m_Options takes it by move, since bases are initialised before
// members.
Harness::Harness(Options options)
    : FrameStepper(options.utcStart, options.localOffsetMinutes),
      ScreenDriver(static_cast<FrameStepper&>(*this)),
      m_Options(std::move(options)) {
    m_Log = std::make_unique<LogCapture>();
    MainThread::MarkCurrent();

    m_DataPath = m_Options.dataDir.empty() ? m_DataDir.Path() : m_Options.dataDir;
    fs::create_directories(m_DataPath);
    auto prefs = PrefStore::OpenFile((m_DataPath / "prefs.db").string());
    // Preferences fall back to memory when the file store does not open.
    Prefs::Install(prefs ? std::move(prefs) : PrefStore::InMemory());
    Framework::AppPaths::SetPersistentDataPath(m_DataPath);

    m_Audio = std::make_shared<RecordingAudioBackend>();
    Audio::SetBackend(m_Audio);
    m_Fakes = PlatformFakes::Install();
    if (m_Options.tablet)
        Screen::UseTablet();
    else
        Screen::UsePhone();
    Assets::SetRoot(m_Options.assetRoot);
    Assets::SetLatencyFrames(m_Options.assetLatencyFrames);
}

Harness::~Harness() {
    Scene::DestroyAll();
    TweenManager::KillAll();
    Audio::SetBackend(nullptr);
    // Closes the file store before its folder goes.
    Prefs::Install(PrefStore::InMemory());
}

bool Harness::Boot(std::function<void()> startGame) {
    auto init = Assets::Initialize();
    RunUntil([&] { return init.IsDone(); }, 5);
    // RunUntil may have stopped at its limit, so IsDone is asked again before Result.
    if (!init.IsDone() || !init.Result()) return false;
    if (startGame) startGame();
    return true;
}

