#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

struct ManagerState {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
    // The killed tweens of a sweep; kept between sweeps so that a tween's end allocates nothing.
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    Ease defaultEase = Ease::OutQuad;
    bool registered = false;
};

ManagerState& State() {
    static ManagerState s;
    return s;
}

void Sweep() {
    auto& s = State();
    // Lent out while the callbacks are dropped: what their captures run on destruction may sweep.
    std::vector<std::shared_ptr<detail::TweenCore>> dead;
    dead.swap(s.dead);
    std::erase_if(s.tweens, [&](const std::shared_ptr<detail::TweenCore>& t) {
        if (t->IsKilled()) {
            dead.push_back(t);
            return true;
        }
        return t->IsNested();  // its sequence drives it now
    });
    for (auto& t : dead) t->ReleaseCallbacks();
    dead.clear();
    if (dead.capacity() > s.dead.capacity()) dead.swap(s.dead);
}

}  // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    auto& s = State();
    if (!s.registered) {
        s.registered = true;
        FrameLoop::AddHandler(FrameStage::Tweens, [] { Update(); });
    }
    if (tween) s.tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    auto& list = State().tweens;
    const int64_t frame = Time::FrameCount();
    const double dt = Time::DeltaTime(), udt = Time::UnscaledDeltaTime();
    // Tweens added by callbacks during this step land past `count` and wait for the next frame.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        auto t = list[i];
        if (t->IsKilled() || t->IsNested() || t->CreatedFrame() >= frame) continue;
        t->Advance(t->unscaled ? udt : dt);
    }
    Sweep();
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    int n = 0;
    auto snapshot = State().tweens;
    for (auto& t : snapshot) {
        if (t->IsKilled() || t->IsNested() || t->target != target) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    auto snapshot = State().tweens;
    for (auto& t : snapshot) {
        if (t->IsKilled() || t->IsNested()) continue;
        t->Kill(complete);
        ++n;
    }
    return n;
}

size_t TweenManager::ActiveCount() {
    auto& list = State().tweens;
    return size_t(std::count_if(list.begin(), list.end(), [](auto& t) { return !t->IsKilled() && !t->IsNested(); }));
}

void TweenManager::SetDefaultEase(Ease ease) { State().defaultEase = ease; }
Ease TweenManager::DefaultEase() { return State().defaultEase; }

}  // namespace Engine
