#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace Engine {

class Tween;

// The settings every tween and sequence shares, chainable: each returns the handle itself.
// A handle is cheap to copy and refers to the same tween; an empty or killed handle ignores
// every call, so a caller never needs to check before stopping it.
template <class Self>
class TweenSettings {
public:
    Self& SetEase(Ease ease) { return Set([&](auto& c) { c.ease = ease; }); }
    Self& SetDelay(float seconds) { return Set([&](auto& c) { c.delay = seconds < 0 ? 0 : seconds; }); }
    // loops: -1 plays forever; 0 counts as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops == 0 ? 1 : loops;
            c.loopType = type;
        });
    }
    // True: real (unscaled) time, unaffected by the time scale.
    Self& SetUpdate(bool unscaledTime) { return Set([&](auto& c) { c.unscaled = unscaledTime; }); }
    // False keeps a completed tween (it can be killed later); true (the default) kills it on completion.
    Self& SetAutoKill(bool autoKill) { return Set([&](auto& c) { c.autoKill = autoKill; }); }
    Self& OnComplete(std::function<void()> cb) { return Set([&](auto& c) { c.onComplete = std::move(cb); }); }
    Self& OnUpdate(std::function<void()> cb) { return Set([&](auto& c) { c.onUpdate = std::move(cb); }); }
    Self& OnKill(std::function<void()> cb) { return Set([&](auto& c) { c.onKill = std::move(cb); }); }
    // Binds the tween to a scene object: once it is destroyed the tween dies silently.
    template <class O>
        requires requires(const O* o) { o->Handle()->object; }
    Self& SetLink(const O* object) {
        if (!object) return static_cast<Self&>(*this);
        auto handle = object->Handle();
        return SetLink([handle] { return handle->object != nullptr; }, object);
    }
    // Binds the tween to something that can die: once alive() is false the tween dies silently.
    Self& SetLink(std::function<bool()> alive, const void* target = nullptr) {
        return Set([&](auto& c) {
            c.alive = std::move(alive);
            if (target) c.target = target;
        });
    }

    // Stops the tween. With complete, it first jumps to its end (values, OnComplete, and for a
    // sequence every callback not yet run). OnKill runs in both cases.
    void Kill(bool complete = false) const {
        if (m_Core) m_Core->Kill(complete);
    }
    // Jumps to the end; kills the tween unless auto-kill is off.
    void Complete() const {
        if (m_Core) m_Core->Complete();
    }

    // Not yet killed (completed tweens without auto-kill stay active).
    bool IsActive() const { return m_Core && !m_Core->IsKilled(); }
    bool IsComplete() const { return m_Core && m_Core->IsComplete(); }
    bool IsPlaying() const { return IsActive() && !m_Core->IsComplete(); }
    explicit operator bool() const { return IsActive(); }
    // Seconds of one loop times the loops (infinite for endless loops), without the delay.
    double Duration() const { return m_Core ? m_Core->FullDuration() : 0; }
    double Elapsed() const { return m_Core ? m_Core->Elapsed() : 0; }
    const void* Target() const { return m_Core ? m_Core->target : nullptr; }

    // Completes once the tween has ended (completed, killed, or its target died); at once for an
    // empty or ended handle. `co_await tween` in a task reads the same.
    Task<void> Ended() const { return m_Core ? m_Core->Ended() : Task<void>::Completed(); }
    detail::TaskAwaiter<void> operator co_await() const { return Ended().operator co_await(); }

    const std::shared_ptr<detail::TweenCore>& Core() const { return m_Core; }

protected:
    TweenSettings() = default;
    explicit TweenSettings(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    template <class F>
    Self& Set(F&& f) {
        if (m_Core && !m_Core->IsKilled()) f(*m_Core);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<detail::TweenCore> m_Core;
};

class Tween : public TweenSettings<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : TweenSettings(std::move(core)) {}
};

// A timeline of tweens and callbacks. It starts playing on its own (in the next tween step), so it
// must be filled in the frame it is made; edits after it started are refused with a warning.
// A tween placed in a sequence is driven by it: its delay moves its place, endless loops count once.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenSettings(std::move(core)) {}

    // At the current end.
    Sequence& Append(const Tween& tween) { return Edit([&](auto& s) { s.Append(tween.Core()); }); }
    Sequence& Append(const Sequence& seq) { return Edit([&](auto& s) { s.Append(seq.Core()); }); }
    // At the place of the tween (or callback, interval) added last.
    Sequence& Join(const Tween& tween) { return Edit([&](auto& s) { s.Join(tween.Core()); }); }
    Sequence& Join(const Sequence& seq) { return Edit([&](auto& s) { s.Join(seq.Core()); }); }
    // At `at` seconds from the sequence's start.
    Sequence& Insert(float at, const Tween& tween) { return Edit([&](auto& s) { s.Insert(at, tween.Core()); }); }
    Sequence& Insert(float at, const Sequence& seq) { return Edit([&](auto& s) { s.Insert(at, seq.Core()); }); }
    Sequence& AppendCallback(std::function<void()> cb) {
        return Edit([&](auto& s) { s.AppendCallback(std::move(cb)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> cb) {
        return Edit([&](auto& s) { s.InsertCallback(at, std::move(cb)); });
    }
    Sequence& AppendInterval(float seconds) { return Edit([&](auto& s) { s.AppendInterval(seconds); }); }

    operator Tween() const { return Tween(m_Core); }

private:
    template <class F>
    Sequence& Edit(F&& f) {
        if (m_Core && !m_Core->IsKilled()) f(static_cast<detail::SequenceCore&>(*m_Core));
        return *this;
    }
};

}  // namespace Engine
