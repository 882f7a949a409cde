#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/runtime/Task.h"

#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop goes on from where the last one ended
};

namespace detail {

class SequenceCore;

// One running tween: its settings, its timeline and its target binding. Owned by the tween
// manager while it plays on its own, by its sequence once appended to one; handles share it.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore();
    virtual ~TweenCore() = default;

    // ---- settings (before the tween starts, as a rule)
    float duration = 0;
    float delay = 0;
    Ease ease;
    int loops = 1;  // -1 plays forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool autoKill = true;
    std::function<void()> onComplete, onUpdate, onKill;
    // Identity for Tweens::Kill(target); may be null.
    const void* target = nullptr;
    // False once the target is gone; the tween then dies without calling anything. Null: no target.
    std::function<bool()> alive;

    // ---- control
    // Moves by dt seconds (the manager's step for free tweens).
    void Advance(double dt);
    // Jumps to the end, runs what the end runs (OnComplete), kills when auto-kill is set.
    void Complete();
    // Stops where it stands; with complete, goes to the end first. OnKill runs unless silent.
    void Kill(bool complete, bool silent = false);
    // Drops every callback (and the captures they hold); the manager calls it once a killed tween
    // is out of its list, never from inside a callback.
    virtual void ReleaseCallbacks();
    // Completes once the tween has ended: completed, killed, or dropped with its dead target.
    Task<void> Ended();

    // ---- state
    bool IsKilled() const { return m_Killed; }
    bool IsComplete() const { return m_Completed; }
    bool IsStarted() const { return m_Started; }
    bool IsNested() const { return m_Nested; }
    bool TargetAlive() const { return !alive || alive(); }
    // One loop's length times the loops; infinite for endless loops (outside a sequence).
    double FullDuration() const;
    double Elapsed() const { return m_Elapsed; }
    int64_t CreatedFrame() const { return m_CreatedFrame; }

protected:
    friend class SequenceCore;
    // Reads start values; runs once, when the tween first plays (after its delay).
    virtual void Startup() {}
    // Shows the tween at one loop's eased progress; loopIndex counts completed loops.
    virtual void Apply(float eased, int loopIndex) = 0;
    // Places the timeline at t seconds (0 .. FullDuration).
    virtual void Goto(double t);
    // Marks nested: from now on the sequence drives it, with loops bounded.
    void MarkNested();
    void EnsureStarted();
    // Completes every Ended() wait.
    void NotifyEnded();

    bool m_Started = false;
    bool m_Completed = false;
    bool m_Killed = false;
    bool m_Nested = false;
    double m_DelayLeft = -1;  // -1: not yet read from delay
    double m_Elapsed = 0;
    int64_t m_CreatedFrame = 0;
    std::vector<CompletionSource<void>> m_EndWaits;
};

// Unclamped interpolation used by value tweens; t beyond 1 continues the line (incremental loops).
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    if constexpr (std::is_integral_v<T>)
        return T(std::lround(double(a) + (double(b) - double(a)) * double(t)));
    else
        return a + (b - a) * t;
}

// A tween of one value between a start (fixed, or read from a getter when it starts) and an end.
template <class T>
class ValueTweenCore final : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(const T&)> setter;
    T start{}, end{};

    void ReleaseCallbacks() override {
        TweenCore::ReleaseCallbacks();
        getter = nullptr;
        setter = nullptr;
    }

protected:
    void Startup() override {
        if (getter) start = getter();
    }
    void Apply(float eased, int loopIndex) override {
        if (!setter) return;
        float t = loopType == LoopType::Incremental ? eased + float(loopIndex) : eased;
        setter(TweenLerp(start, end, t));
    }
};

// A timeline of nested tweens, callbacks and intervals.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Positions are seconds from the sequence's start; false (with a logged warning) when refused.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool Append(std::shared_ptr<TweenCore> tween);
    bool Join(std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback);
    bool AppendInterval(double seconds);
    void ReleaseCallbacks() override;

protected:
    void Apply(float, int) override {}
    void Goto(double t) override;

private:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
        bool finished = false;
    };
    bool CanEdit(const char* what) const;
    void Rewind();
    void PlayItems(double local);
    void Recompute();

    std::vector<Item> m_Items;  // kept sorted by position (stable)
    double m_LastAppendAt = 0;
    int m_LastLoop = 0;
};

}  // namespace detail
}  // namespace Engine
