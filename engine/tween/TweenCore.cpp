/*
 * Turns elapsed time into eased values for single tweens and for timelines of nested tweens. A
 * free tween is stepped by Advance, which spends the delay, starts the tween once, places it with
 * Goto and then runs its callbacks. A sequence overrides Goto to place its children itself, so
 * they never pass through Advance. Ending goes through the completed and killed flags, which are
 * set before the matching callbacks so that a call back into the tween finds it already ended.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenManager.h"

namespace Engine::detail {
namespace {

// Frame steps add up in floats; a place reached within this much counts as reached.
constexpr double Eps = 1e-5;

}  // namespace

TweenCore::TweenCore() : ease(TweenManager::DefaultEase()), m_CreatedFrame(Time::FrameCount()) {}

double TweenCore::FullDuration() const {
    int l = loops;
    if (l < 0 && m_Nested) l = 1;
    if (l < 0) return std::numeric_limits<double>::infinity();
    return double(std::max(duration, 0.f)) * std::max(l, 1);
}

// The sequence has already added the delay to the item's position, so none is left to wait for
// here.
void TweenCore::MarkNested() {
    m_Nested = true;
    m_DelayLeft = 0;
}

// The flag also closes a sequence to further edits. For a child this runs when the playhead
// reaches it, so a getter reads the value that earlier items left behind.
void TweenCore::EnsureStarted() {
    if (m_Started) return;
    m_Started = true;
    Startup();
}

// With a duration of 2 and 3 loops, t = 5 gives loop 2 at local 1, so p = 0.5. At t = 6 the index
// would be 3, so it is pulled back to loop 2 at full length; otherwise the tween would finish on
// the start of a fourth loop.
void TweenCore::Goto(double t) {
    int l = loops < 0 ? (m_Nested ? 1 : -1) : std::max(loops, 1);
    double d = std::max(duration, 0.f);
    if (d <= 0) {
        Apply(1.f, l > 0 ? l - 1 : 0);
        return;
    }
    int loopIndex = int(std::floor(t / d));
    double local = t - loopIndex * d;
    if (l > 0 && loopIndex >= l) {
        loopIndex = l - 1;
        local = d;
    }
    float p = float(std::clamp(local / d, 0.0, 1.0));
    // Flipped before easing, so the way back retraces the same curve. Two Yoyo loops therefore end
    // on the eased value at 0.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) p = 1.f - p;
    Apply(Eases::Evaluate(ease, p), loopIndex);
}

void TweenCore::Advance(double dt) {
    if (m_Killed || m_Completed) return;
    if (!TargetAlive()) {
        Kill(false, true);
        return;
    }
    // Read on the first step rather than at creation, so a delay set through the handle still
    // counts.
    if (m_DelayLeft < 0) m_DelayLeft = delay;
    if (m_DelayLeft > 0) {
        if (dt < m_DelayLeft - Eps) {
            m_DelayLeft -= dt;
            return;
        }
        // The rest of the step goes into the tween: with 0.25 s of delay left and a step of 0.75
        // s, it plays 0.5 s.
        dt = std::max(0.0, dt - m_DelayLeft);
        m_DelayLeft = 0;
    }
    EnsureStarted();
    m_Elapsed += dt;
    double full = FullDuration();
    // An endless tween has an infinite length, so this stays false for it.
    bool done = m_Elapsed >= full - Eps;
    if (done) m_Elapsed = full;
    Goto(m_Elapsed);
    // The setter or a callback may have killed the tween, hence the check after each of them.
    if (m_Killed) return;
    if (onUpdate) onUpdate();
    if (m_Killed || !done) return;
    m_Completed = true;
    if (onComplete) onComplete();
    NotifyEnded();
    if (autoKill && !m_Killed) Kill(false);
}

void TweenCore::Complete() {
    if (m_Killed || m_Completed) return;
    if (!TargetAlive()) {
        Kill(false, true);
        return;
    }
    m_DelayLeft = 0;
    EnsureStarted();
    double full = FullDuration();
    if (std::isinf(full)) {
        // Endless: the end of the loop now playing.
        double d = std::max(duration, 0.f);
        full = d > 0 ? (std::floor(m_Elapsed / d + Eps) + 1) * d : 0;
    }
    m_Elapsed = full;
    Goto(full);
    if (m_Killed) return;
    if (onUpdate) onUpdate();
    if (m_Killed) return;
    m_Completed = true;
    if (onComplete) onComplete();
    NotifyEnded();
    if (autoKill && !m_Killed) Kill(false);
}

void TweenCore::Kill(bool complete, bool silent) {
    if (m_Killed) return;
    if (complete && !m_Completed) {
        // Auto-kill is held off so that Complete leaves the kill to the code below, where silent
        // is honoured. If the target is dead, Complete has already killed the tween and nothing is
        // left to do.
        bool keep = autoKill;
        autoKill = false;
        Complete();
        autoKill = keep;
        if (m_Killed) return;
    }
    m_Killed = true;
    // NOTE: callbacks stay set until the manager's sweep; this may run inside one of them.
    if (!silent && onKill) onKill();
    NotifyEnded();
}

Task<void> TweenCore::Ended() {
    if (m_Killed || m_Completed) return Task<void>::Completed();
    CompletionSource<void> source;
    m_EndWaits.push_back(source);
    return source.GetTask();
}

void TweenCore::NotifyEnded() {
    // A wait that resumes may start or end tweens; the list is taken first.
    auto waits = std::move(m_EndWaits);
    m_EndWaits.clear();
    for (auto& w : waits) w.SetResult();
}

// Waits are completed here too, because a sequence marks its children killed without calling Kill
// on them. Clearing the functions also breaks the cycle of a callback that captures its own
// tween's handle.
void TweenCore::ReleaseCallbacks() {
    NotifyEnded();
    onComplete = nullptr;
    onUpdate = nullptr;
    onKill = nullptr;
    alive = nullptr;
}

// ---- sequences

SequenceCore::SequenceCore() { ease = Ease::Linear; }

bool SequenceCore::CanEdit(const char* what) const {
    if (m_Started || m_Killed) {
        Log::Warning(std::string("Sequence: ") + what + " ignored, the sequence has already started; build it in one go.");
        return false;
    }
    return true;
}

// Never shrinks the duration, so an interval added at the end survives a later insert of something
// shorter.
void SequenceCore::Recompute() {
    double d = 0;
    for (auto& it : m_Items) d = std::max(d, it.at + (it.tween ? it.tween->FullDuration() : 0.0));
    duration = std::max(duration, float(d));
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanEdit("Insert")) return false;
    if (!tween || tween->IsKilled() || tween.get() == this) {
        Log::Warning("Sequence: a killed or empty tween cannot be added.");
        return false;
    }
    if (tween->IsNested() || tween->IsStarted()) {
        Log::Warning("Sequence: a tween can be added to one sequence only, before it starts.");
        return false;
    }
    if (tween->loops < 0) Log::Warning("Sequence: an endless tween plays one loop inside a sequence.");
    at = std::max(0.0, at) + tween->delay;
    // Must come before Recompute: once nested, an endless tween reports the length of one loop
    // instead of infinity.
    tween->MarkNested();
    Item item;
    item.at = at;
    item.tween = std::move(tween);
    // upper_bound places the item after those at the same position, so equal times run in the
    // order they were added.
    auto pos = std::upper_bound(m_Items.begin(), m_Items.end(), at, [](double a, const Item& i) { return a < i.at; });
    m_Items.insert(pos, std::move(item));
    m_LastAppendAt = at;
    Recompute();
    return true;
}

bool SequenceCore::Append(std::shared_ptr<TweenCore> tween) { return Insert(duration, std::move(tween)); }

bool SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    double at = m_LastAppendAt;
    if (tween) at -= tween->delay;  // Insert adds the delay back
    return Insert(at, std::move(tween));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanEdit("InsertCallback")) return false;
    at = std::max(0.0, at);
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    auto pos = std::upper_bound(m_Items.begin(), m_Items.end(), at, [](double a, const Item& i) { return a < i.at; });
    m_Items.insert(pos, std::move(item));
    m_LastAppendAt = at;
    duration = std::max(duration, float(at));
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) { return InsertCallback(duration, std::move(callback)); }

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanEdit("AppendInterval")) return false;
    // Taken before the duration grows, so a following Join lands at the start of the interval.
    m_LastAppendAt = duration;
    duration += float(std::max(0.0, seconds));
    return true;
}

void SequenceCore::Rewind() {
    // Goes backwards so that, when several tweens drive one property, the earliest writes last and
    // its start value stands.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it) {
        it->fired = false;
        if (!it->tween || it->tween->IsKilled() || !it->tween->IsStarted()) continue;
        auto& c = *it->tween;
        c.m_Completed = false;
        c.m_Elapsed = 0;
        if (c.TargetAlive()) c.Goto(0);
    }
}

void SequenceCore::PlayItems(double local) {
    for (size_t i = 0; i < m_Items.size(); ++i) {
        auto& it = m_Items[i];
        if (it.tween) {
            auto child = it.tween;  // a callback may drop the sequence's last handle
            double lt = local - it.at;
            // A child not yet reached is left unstarted. One already started is still placed, at
            // 0, if easing moves the playhead back before it.
            if (child->IsKilled() || (lt < -Eps && !child->IsStarted())) continue;
            double full = child->FullDuration();
            // A finished child stops writing, so it cannot overwrite a later tween of the same
            // property.
            if (child->m_Completed && lt >= full - Eps) continue;
            if (!child->TargetAlive()) {
                child->Kill(false, true);
                continue;
            }
            lt = std::clamp(lt, 0.0, full);
            bool end = lt >= full - Eps;
            if (end) lt = full;
            child->EnsureStarted();
            child->m_Elapsed = lt;
            child->Goto(lt);
            if (child->onUpdate) child->onUpdate();
            // A long step can start and finish a child in one pass. The completed flag keeps
            // onComplete to one run until Rewind clears it.
            if (end && !child->m_Completed && !child->IsKilled()) {
                child->m_Completed = true;
                if (child->onComplete) child->onComplete();
                child->NotifyEnded();
            }
        } else if (!it.fired && local >= it.at - Eps) {
            it.fired = true;
            if (it.callback) it.callback();
        }
        if (m_Killed) return;
    }
}

void SequenceCore::Goto(double t) {
    double d = std::max(duration, 0.f);
    int l = loops < 0 ? (m_Nested ? 1 : -1) : std::max(loops, 1);
    int loopIndex = 0;
    double local = 0;
    if (d > 0) {
        loopIndex = int(std::floor(t / d + Eps));
        local = t - loopIndex * d;
        if (l > 0 && loopIndex >= l) {
            loopIndex = l - 1;
            local = d;
        }
    }
    // Sequences loop by restarting: finish the old loop, put everything back, play on.
    if (loopIndex != m_LastLoop) {
        PlayItems(d);
        if (m_Killed) return;
        Rewind();
        m_LastLoop = loopIndex;
    }
    // The ease bends the time of the whole timeline, not of each child; the children then apply
    // their own.
    if (d > 0) local = Eases::Evaluate(ease, float(local / d)) * d;
    PlayItems(local);
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    // The list is taken first, so code run by destroyed captures finds the sequence empty.
    // Children are flagged directly, so their onKill does not run.
    auto items = std::move(m_Items);
    for (auto& it : items) {
        if (!it.tween) continue;
        it.tween->m_Killed = true;
        it.tween->ReleaseCallbacks();
    }
}

}  // namespace Engine::detail
