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

Harness::Harness(Options options)
    : FrameStepper(options.utcStart, options.localOffsetMinutes), m_Options(std::move(options)) {
    m_Log = std::make_unique<LogCapture>();
    MainThread::MarkCurrent();

    auto prefs = PrefStore::OpenFile((m_DataDir / "prefs.db").string());
    Prefs::Install(prefs ? std::move(prefs) : PrefStore::InMemory());
    Framework::AppPaths::SetPersistentDataPath(m_DataDir.Path());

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
    if (!init.IsDone() || !init.Result()) return false;
    if (startGame) startGame();
    return true;
}

// ---- finding

std::string Harness::PathOf(const GameObject* go) {
    std::string path;
    for (; go; go = go->Parent()) path = path.empty() ? go->Name() : go->Name() + "/" + path;
    return path;
}

GameObject* Harness::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (GameObject* exact = Scene::Find(path)) return exact;
    std::string suffix = "/" + std::string(path);
    auto roots = Scene::Roots();
    std::deque<GameObject*> queue(roots.begin(), roots.end());
    while (!queue.empty()) {
        GameObject* go = queue.front();
        queue.pop_front();
        if (!go->IsAlive()) continue;
        if (PathOf(go).ends_with(suffix)) return go;
        for (size_t i = 0; i < go->ChildCount(); ++i) queue.push_back(go->Child(i));
    }
    return nullptr;
}

bool Harness::IsActive(std::string_view path) const {
    GameObject* go = Find(path);
    return go && go->ActiveInHierarchy();
}

std::string Harness::Text(std::string_view path) const {
    GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}

std::string Harness::RichText(std::string_view path) const {
    GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

SpritePtr Harness::Sprite(std::string_view path) const {
    GameObject* go = Find(path);
    auto* image = go ? go->GetComponent<Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

Color Harness::ColorOf(std::string_view path) const {
    GameObject* go = Find(path);
    auto* g = go ? go->GetComponent<Graphic>() : nullptr;
    return g ? g->GetColor() : Color::Clear();
}

// ---- input

Vector2 Harness::CenterOf(std::string_view path) {
    GameObject* go = Find(path);
    RectTransform* rt = go ? go->GetRectTransform() : nullptr;
    return rt ? rt->WorldRect().Center() : Vector2{};
}

Harness::TapResult Harness::HitAt(Vector2 point) const {
    TapResult r;
    r.point = point;
    GameObject* hit = EventSystem::Current().Raycast(point);
    r.hit = hit ? PathOf(hit) : "";
    r.ok = hit != nullptr;
    if (!hit) r.reason = "nothing at (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ") receives taps";
    return r;
}

Harness::TapResult Harness::Check(std::string_view path) {
    TapResult r;
    GameObject* go = Find(path);
    if (!go) {
        r.reason = "no object at \"" + std::string(path) + "\"";
        return r;
    }
    if (!go->ActiveInHierarchy()) {
        r.reason = "\"" + PathOf(go) + "\" is not active";
        return r;
    }
    RectTransform* rt = go->GetRectTransform();
    if (!rt) {
        r.reason = "\"" + PathOf(go) + "\" has no rect to tap";
        return r;
    }
    r = HitAt(rt->WorldRect().Center());
    if (!r.ok) return r;
    GameObject* hit = EventSystem::Current().Raycast(r.point);
    auto within = [](const GameObject* inner, const GameObject* outer) {
        for (; inner; inner = inner->Parent())
            if (inner == outer) return true;
        return false;
    };
    if (!within(hit, go) && !within(go, hit)) {
        r.ok = false;
        r.reason = "\"" + PathOf(go) + "\" is covered by \"" + r.hit + "\"";
    }
    return r;
}

Harness::TapResult Harness::Tap(std::string_view path) {
    TapResult r = Check(path);
    if (!r.ok) return r;
    Press(r.point);
    Release();
    return r;
}

Harness::TapResult Harness::Tap(Vector2 screenPoint) {
    TapResult r = Press(screenPoint);
    Release();
    return r;
}

Harness::TapResult Harness::Press(std::string_view path) {
    TapResult r = Check(path);
    if (r.ok) Press(r.point);
    return r;
}

Harness::TapResult Harness::Press(Vector2 screenPoint) {
    TapResult r = HitAt(screenPoint);
    EventSystem::Current().PointerDown(screenPoint);
    m_PointerAt = screenPoint;
    m_PointerDown = true;
    Step();
    return r;
}

void Harness::Release() {
    if (!m_PointerDown) return;
    EventSystem::Current().PointerUp(m_PointerAt);
    m_PointerDown = false;
    Step();
}

Harness::TapResult Harness::Hold(std::string_view path, double seconds) {
    TapResult r = Press(path);
    if (!r.ok) return r;
    RunFor(seconds - FrameSeconds);  // the press itself took a frame
    Release();
    return r;
}

void Harness::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    int frames = std::max(1, int(seconds / FrameSeconds + 0.5));
    for (int i = 1; i <= frames; ++i) {
        m_PointerAt = from + (to - from) * (float(i) / float(frames));
        EventSystem::Current().PointerMove(m_PointerAt);
        Step();
    }
    Release();
}

Harness::TapResult Harness::Drag(std::string_view fromPath, Vector2 delta, double seconds) {
    TapResult r = Check(fromPath);
    if (r.ok) Drag(r.point, r.point + delta, seconds);
    return r;
}
