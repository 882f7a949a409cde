#pragma once

#include <concepts>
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

// What runs when a task finishes: a waiting task coroutine (which can also be destroyed if the task
// is abandoned) or a plain callback. A coroutine bound to an owner is destroyed instead of resumed
// once its owner has gone, so it never resumes into a freed object.
struct Continuation {
    std::coroutine_handle<> frame;
    std::function<void()> callback;
    std::weak_ptr<const void> owner;
    bool ownerBound = false;

    void Run() const {
        if (frame) {
            if (ownerBound && owner.expired()) frame.destroy();
            else frame.resume();
        } else if (callback) {
            callback();
        }
    }
};

// An object that can bind the task coroutines it runs (its member coroutines) to its lifetime: the
// token expires when the object stops wanting them resumed.
template <class S>
concept LifetimeOwner = requires(const S& s) {
    { s.OwnerToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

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
    // Registers c unless already done; false means done (the caller continues inline).
    bool TryAddContinuation(Continuation c);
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
    // Nothing can finish the task any more (its last completion source or its coroutine frame is
    // gone): waiting task coroutines are destroyed, never resumed, so their frames do not leak,
    // and callbacks are dropped. On the main thread at once, otherwise posted there.
    void Abandon();

protected:
    mutable std::mutex m_Mutex;
    bool m_Done = false;
    bool m_Forgotten = false;
    bool m_Claimed = false;
    std::exception_ptr m_Error;
    std::vector<Continuation> m_Continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

// Lets an awaiter tell task coroutines (whose frames it may destroy) from other coroutine types.
struct TaskPromiseTag {};

template <class T>
struct TaskPromiseBase : TaskPromiseTag {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    bool finished = false;
    // Set for a member coroutine of a LifetimeOwner: every later resumption checks it.
    std::weak_ptr<const void> owner;
    bool ownerBound = false;

    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    // Destroyed before the end only when what it awaited was abandoned: its own awaiters go too.
    ~TaskPromiseBase() {
        if (!finished) state->Abandon();
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto st = h.promise().state;
            h.promise().finished = true;
            h.destroy();
            st->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }
};

// Parks the awaiting coroutine on a task state; a task coroutine's frame may be destroyed if the
// state is abandoned, any other coroutine is only ever resumed.
template <class P>
bool SuspendOn(TaskStateBase& state, std::coroutine_handle<P> h) {
    if constexpr (std::is_base_of_v<TaskPromiseTag, P>)
        return state.TryAddContinuation(Continuation{h, {}, h.promise().owner, h.promise().ownerBound});
    else return state.TryAddContinuation(Continuation{{}, [h] { h.resume(); }});
}

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> st;

    bool await_ready() const { return !st || st->IsDone(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> h) {
        return SuspendOn(*st, h);
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            if (st)
                if (auto e = st->Error()) std::rethrow_exception(e);
        } else {
            if (!st) throw std::logic_error("awaited an empty Task");
            if (auto e = st->Error()) std::rethrow_exception(e);
            return *st->value;
        }
    }
};

// The promise: a value-returning or a void coroutine.
template <class T, class TaskT>
struct TaskPromise : TaskPromiseBase<T> {
    TaskT get_return_object() { return TaskT(this->state); }
    template <class U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <class TaskT>
struct TaskPromise<void, TaskT> : TaskPromiseBase<void> {
    TaskT get_return_object() { return TaskT(this->state); }
    void return_void() {}
};

}  // namespace detail

// An eager coroutine task: calling the coroutine runs it up to its first real suspension.
// Awaiting a finished task continues inline; other resumptions run on the main thread.
// Results are copied to each awaiter, so T must be copyable.
template <class T>
class Task {
public:
    struct promise_type : detail::TaskPromise<T, Task> {
        promise_type() = default;
        // A member coroutine of an owner (a view object): once the owner's token has expired, the
        // coroutine ends at its next wait instead of resuming.
        template <class Self, class... Rest>
            requires detail::LifetimeOwner<Self>
        explicit promise_type(Self& self, Rest&...) {
            this->owner = self.OwnerToken();
            this->ownerBound = true;
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : m_State(std::move(state)) {}

    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto st = std::make_shared<detail::TaskState<T>>();
        st->value.emplace(std::move(value));
        st->Finish();
        return Task(st);
    }
    template <class U = T>
        requires std::is_void_v<U>
    static Task Completed() {
        auto st = std::make_shared<detail::TaskState<T>>();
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
        if constexpr (!std::is_void_v<T>) return *m_State->value;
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

    detail::TaskAwaiter<T> operator co_await() const noexcept { return {m_State}; }

    const std::shared_ptr<detail::TaskState<T>>& State() const { return m_State; }

private:
    std::shared_ptr<detail::TaskState<T>> m_State;
};

// The producer side of a task (TaskCompletionSource). Safe to complete from any thread. Copies share
// one task; when the last copy goes without completing it, the task is abandoned (see Abandon).
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : m_Producer(std::make_shared<Producer>()) {}
    Engine::Task<T> GetTask() const { return Engine::Task<T>(m_Producer->state); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool SetResult(U value) {
        auto st = m_Producer->state;  // a continuation may destroy this source
        if (!st->Claim()) return false;
        st->value.emplace(std::move(value));
        return st->Finish();
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool SetResult() {
        auto st = m_Producer->state;
        if (!st->Claim()) return false;
        return st->Finish();
    }
    bool SetException(std::exception_ptr e) {
        auto st = m_Producer->state;
        if (!st->Claim()) return false;
        st->SetError(std::move(e));
        return st->Finish();
    }
    bool IsDone() const { return m_Producer->state->IsDone(); }

private:
    struct Producer {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> m_Producer;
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

// Completes after ms milliseconds of real (unscaled, unclamped) time, in the frame loop's timer
// step of a later frame. Called off the main thread, it starts counting when the main thread takes it.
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
    // When the earliest delay is due, in Time::RealtimeSinceStartup seconds; none when none waits.
    static std::optional<double> NextDue();
};

}  // namespace Engine
