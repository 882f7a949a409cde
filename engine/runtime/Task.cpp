#include "engine/runtime/Task.h"

#include <map>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace detail {

namespace {

// One continuation failing must not keep the others from running.
void RunGuarded(const Continuation& c) {
    try {
        c.Run();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a task continuation");
    }
}

void Discard(std::vector<Continuation>& continuations) {
    for (auto& c : continuations)
        if (c.frame) c.frame.destroy();
    continuations.clear();
}

}  // namespace

void TaskStateBase::OnComplete(std::function<void()> cb) {
    if (TryAddContinuation(Continuation{{}, cb})) return;
    cb();
}

bool TaskStateBase::TryAddContinuation(Continuation c) {
    std::lock_guard lock(m_Mutex);
    if (m_Done) return false;
    m_Continuations.push_back(std::move(c));
    return true;
}

void TaskStateBase::Forget() {
    std::exception_ptr error;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Forgotten) return;
        m_Forgotten = true;
        if (m_Done) error = m_Error;
    }
    if (error) Log::Exception(error);
}

bool TaskStateBase::Finish() {
    std::vector<Continuation> continuations;
    std::exception_ptr forgottenError;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Done) return false;
        m_Done = true;
        continuations.swap(m_Continuations);
        if (m_Forgotten) forgottenError = m_Error;
    }
    if (forgottenError) Log::Exception(forgottenError);
    if (MainThread::IsCurrent()) {
        for (auto& c : continuations) RunGuarded(c);
    } else {
        for (auto& c : continuations) MainThread::Post([c = std::move(c)] { c.Run(); });
    }
    return true;
}

void TaskStateBase::Abandon() {
    std::vector<Continuation> continuations;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Done || m_Continuations.empty()) return;
        continuations.swap(m_Continuations);
    }
    // Frames belong to the main thread; destroying one runs its destructors and may abandon more.
    if (MainThread::IsCurrent()) {
        Discard(continuations);
    } else {
        auto shared = std::make_shared<std::vector<Continuation>>(std::move(continuations));
        MainThread::Post([shared] { Discard(*shared); });
    }
}

}  // namespace detail

namespace {

struct TimerQueue {
    struct Entry {
        int64_t frame;  // never completes in the frame that started it
        CompletionSource<void> source;
    };
    std::multimap<double, Entry> byDue;  // real seconds since start-up
};

TimerQueue& Timers() {
    // Never destroyed: tasks still waiting at exit stay reachable instead of being torn down
    // while other statics are already gone.
    static TimerQueue* q = new TimerQueue();
    return *q;
}

void AddDelay(int milliseconds, const CompletionSource<void>& source) {
    double due = Time::RealtimeSinceStartup() + (milliseconds > 0 ? milliseconds / 1000.0 : 0.0);
    Timers().byDue.emplace(due, TimerQueue::Entry{Time::FrameCount(), source});
}

}  // namespace

Task<void> FromCallback(const std::function<void(std::function<void()>)>& start) {
    CompletionSource<void> source;
    try {
        start([source]() mutable { source.SetResult(); });
    } catch (...) {
        source.SetException(std::current_exception());
    }
    return source.GetTask();
}

Task<void> Delay(int milliseconds) {
    CompletionSource<void> source;
    // The queue and the frame time are the main thread's.
    if (MainThread::IsCurrent()) AddDelay(milliseconds, source);
    else MainThread::Post([milliseconds, source] { AddDelay(milliseconds, source); });
    return source.GetTask();
}

Task<void> Yield() { return Delay(0); }

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void TaskTimers::Pump() {
    auto& q = Timers().byDue;
    double now = Time::RealtimeSinceStartup();
    // Take due entries first: a continuation may add delays of its own, which wait for a later frame.
    std::vector<CompletionSource<void>> due;
    int64_t frame = Time::FrameCount();
    for (auto it = q.begin(); it != q.end() && it->first <= now + 1e-9;) {
        if (it->second.frame < frame) {
            due.push_back(it->second.source);
            it = q.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& s : due) s.SetResult();
}

size_t TaskTimers::PendingCount() { return Timers().byDue.size(); }

std::optional<double> TaskTimers::NextDue() {
    const auto& q = Timers().byDue;
    if (q.empty()) return std::nullopt;
    return q.begin()->first;
}

void TaskTimers::Clear() {
    // Moved out first: abandoning a delay destroys frames whose destructors may start new delays.
    auto dropped = std::move(Timers().byDue);
    Timers().byDue.clear();
}

}  // namespace Engine
