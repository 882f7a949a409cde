#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

template <class T = void>
class Task;

namespace detail {

// Shared between a task, its coroutine and its awaiters. Completion may come from another thread
// (a completion source set by a worker); continuations then run on the main thread.
class TaskStateBase {
public:
    bool IsDone() const {
        std::lock_guard lock(m_Mutex);
        return m_Done;
    }
    std::exception_ptr Error() const {
        std::lock_guard lock(m_Mutex);
        return m_Error;
    }
    // Runs cb when the task finishes: at once (inline) when it already has.
    void OnComplete(std::function<void()> cb);
    // Registers cb unless already done; false means done (the caller continues inline).
    bool TryAddContinuation(std::function<void()> cb);
    void Forget();
    // First caller wins the right to complete the task (completion sources).
    bool Claim() {
        std::lock_guard lock(m_Mutex);
        if (m_Claimed || m_Done) return false;
        m_Claimed = true;
        return true;
    }
    void SetError(std::exception_ptr e) { m_Error = std::move(e); }
    // Marks the task done and runs continuations: inline on the main thread, posted from elsewhere.
    bool Finish();

protected:
    mutable std::mutex m_Mutex;
    bool m_Done = false;
    bool m_Forgotten = false;
    bool m_Claimed = false;
    std::exception_ptr m_Error;
    std::vector<std::function<void()>> m_Continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto st = h.promise().state;
            h.destroy();
            st->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }
};

}  // namespace detail

// An eager coroutine task: calling the coroutine runs it up to its first real suspension.
// Awaiting a finished task continues inline; other resumptions run on the main thread.
// Results are copied to each awaiter, so T must be copyable.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_State(std::move(state)) {}

    static Task FromResult(T value) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->value.emplace(std::move(value));
        st->Finish();
        return Task(st);
    }
    static Task FromException(std::exception_ptr e) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->SetError(std::move(e));
        st->Finish();
        return Task(st);
    }

    bool Valid() const { return bool(m_State); }
    bool IsDone() const { return m_State && m_State->IsDone(); }
    bool IsFaulted() const { return m_State && m_State->IsDone() && m_State->Error(); }
    std::exception_ptr Exception() const { return m_State ? m_State->Error() : nullptr; }
    // The result of a finished task; rethrows its exception.
    T Result() const {
        if (!m_State || !m_State->IsDone()) throw std::logic_error("Task::Result read before the task finished");
        if (auto e = m_State->Error()) std::rethrow_exception(e);
        return *m_State->value;
    }
    // Fire and forget: an exception that escapes goes to the log.
    void Forget() const {
        if (m_State) m_State->Forget();
    }
    // Callback bridge: cb(task) runs once the task finishes (inline if it already has).
    void Then(std::function<void(const Task&)> cb) const {
        if (!m_State) return;
        Task self = *this;
        m_State->OnComplete([self, cb = std::move(cb)] { cb(self); });
    }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<detail::TaskState<T>> st;
            bool await_ready() const { return !st || st->IsDone(); }
            bool await_suspend(std::coroutine_handle<> h) {
                return st->TryAddContinuation([h] { h.resume(); });
            }
            T await_resume() const {
                if (!st) throw std::logic_error("awaited an empty Task");
                if (auto e = st->Error()) std::rethrow_exception(e);
                return *st->value;
            }
        };
        return Awaiter{m_State};
    }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return m_State; }

private:
    std::shared_ptr<detail::TaskState<T>> m_State;
};

template <>
class Task<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> state) : m_State(std::move(state)) {}

    static Task Completed() {
        auto st = std::make_shared<detail::TaskState<void>>();
        st->Finish();
        return Task(st);
    }
    static Task FromException(std::exception_ptr e) {
        auto st = std::make_shared<detail::TaskState<void>>();
        st->SetError(std::move(e));
        st->Finish();
        return Task(st);
    }

    bool Valid() const { return bool(m_State); }
    bool IsDone() const { return m_State && m_State->IsDone(); }
    bool IsFaulted() const { return m_State && m_State->IsDone() && m_State->Error(); }
    std::exception_ptr Exception() const { return m_State ? m_State->Error() : nullptr; }
    void Result() const {
        if (!m_State || !m_State->IsDone()) throw std::logic_error("Task::Result read before the task finished");
        if (auto e = m_State->Error()) std::rethrow_exception(e);
    }
    void Forget() const {
        if (m_State) m_State->Forget();
    }
    void Then(std::function<void(const Task&)> cb) const {
        if (!m_State) return;
        Task self = *this;
        m_State->OnComplete([self, cb = std::move(cb)] { cb(self); });
    }

    auto operator co_await() const noexcept {
        struct Awaiter {
            std::shared_ptr<detail::TaskState<void>> st;
            bool await_ready() const { return !st || st->IsDone(); }
            bool await_suspend(std::coroutine_handle<> h) {
                return st->TryAddContinuation([h] { h.resume(); });
            }
            void await_resume() const {
                if (st)
                    if (auto e = st->Error()) std::rethrow_exception(e);
            }
        };
        return Awaiter{m_State};
    }

    const std::shared_ptr<detail::TaskState<void>>& State() const { return m_State; }

private:
    std::shared_ptr<detail::TaskState<void>> m_State;
};

// The producer side of a task (TaskCompletionSource). Safe to complete from any thread.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : m_State(std::make_shared<detail::TaskState<T>>()) {}
    Engine::Task<T> GetTask() const { return Engine::Task<T>(m_State); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) {
        if (!m_State->Claim()) return false;
        m_State->value.emplace(std::move(value));
        return m_State->Finish();
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool SetResult() {
        if (!m_State->Claim()) return false;
        return m_State->Finish();
    }
    bool SetException(std::exception_ptr e) {
        if (!m_State->Claim()) return false;
        m_State->SetError(std::move(e));
        return m_State->Finish();
    }
    bool IsDone() const { return m_State->IsDone(); }

private:
    std::shared_ptr<detail::TaskState<T>> m_State;
};

// Turns a callback-style call into a task: start(done) must call done(value) once.
template <class T>
Task<T> FromCallback(const std::function<void(std::function<void(T)>)>& start) {
    CompletionSource<T> source;
    try {
        start([source](T value) mutable { source.SetResult(std::move(value)); });
    } catch (...) {
        source.SetException(std::current_exception());
    }
    return source.GetTask();
}
Task<void> FromCallback(const std::function<void(std::function<void()>)>& start);

// Completes after ms milliseconds of real (unscaled) time, in the frame loop's timer step.
Task<void> Delay(int milliseconds);
// Completes in the next frame.
Task<void> Yield();

// Waits for every task; the first exception (in list order) is rethrown once all have finished.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            results.push_back(co_await t);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}
Task<void> WhenAll(std::vector<Task<void>> tasks);

// Pumped by the frame loop: completes due Delay/Yield tasks.
class TaskTimers {
public:
    static void Pump();
    static size_t PendingCount();
    static void Clear();
};

}  // namespace Engine
