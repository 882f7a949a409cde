#include "engine/runtime/Task.h"

#include <map>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace detail {

void TaskStateBase::OnComplete(std::function<void()> cb) {
    if (TryAddContinuation(cb)) return;
    cb();
}

bool TaskStateBase::TryAddContinuation(std::function<void()> cb) {
    std::lock_guard lock(m_Mutex);
    if (m_Done) return false;
    m_Continuations.push_back(std::move(cb));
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
    std::vector<std::function<void()>> continuations;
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
        for (auto& c : continuations) c();
    } else {
        for (auto& c : continuations) MainThread::Post(std::move(c));
    }
    return true;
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
    static TimerQueue q;
    return q;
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
    double due = Time::UnscaledTime() + (milliseconds > 0 ? milliseconds / 1000.0 : 0.0);
    Timers().byDue.emplace(due, TimerQueue::Entry{Time::FrameCount(), source});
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
    double now = Time::UnscaledTime();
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
void TaskTimers::Clear() { Timers().byDue.clear(); }

}  // namespace Engine
