#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Task.h"

namespace Engine {

class RoutineHost;
struct RoutineEntry;

// Waits a routine can co_await.
struct NextFrame {};
struct EndOfFrame {};
struct WaitSeconds {  // scaled game time
    double seconds;
};
struct WaitRealSeconds {  // real time, read from the clock (not the clamped frame steps)
    double seconds;
};
struct WaitForFixedUpdate {};  // the next fixed step (Time::FixedDeltaTime of game time)
struct WaitUntil {  // checked once a frame
    std::function<bool()> condition;
};

// A frame-driven coroutine run by a RoutineHost. It runs at once up to its first wait when started,
// then resumes in the frame loop's routine step (end-of-frame waits after drawing). It can co_await
// the waits above, another Routine (run nested, to its end) or a Task.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception();
        void return_void() {}

        struct WaitAwaiter {
            RoutineEntry* entry;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept {}
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(NextFrame);
        WaitAwaiter await_transform(EndOfFrame);
        WaitAwaiter await_transform(WaitSeconds w);
        WaitAwaiter await_transform(WaitRealSeconds w);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitForFixedUpdate);

        struct NestedAwaiter {
            RoutineEntry* entry;
            Handle child;
            bool await_ready() const noexcept { return !child; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
            void await_resume() const noexcept {}
        };
        NestedAwaiter await_transform(Routine&& nested);

        template <class T>
        auto await_transform(const Task<T>& task) {
            struct TaskAwaiter {
                RoutineEntry* entry;
                Task<T> task;
                bool await_ready() const { return !task.Valid() || task.IsDone(); }
                void await_suspend(std::coroutine_handle<>) { WaitForTask(entry, task.State()); }
                T await_resume() const { return task.Result(); }
            };
            return TaskAwaiter{entry, task};
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return bool(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    static void WaitForTask(RoutineEntry* entry, std::shared_ptr<detail::TaskStateBase> state);
    Handle m_Handle;
};

// Refers to a started routine; reads as not running once it finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : m_Entry(std::move(e)) {}
    bool IsRunning() const;
    void Stop() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& o) const { return !m_Entry.owner_before(o.m_Entry) && !o.m_Entry.owner_before(m_Entry); }

private:
    std::weak_ptr<RoutineEntry> m_Entry;
};

// Owns running routines. Destroying the host (or StopAll) stops them; a stopped routine never resumes.
// NOTE: a routine stopped while it runs (it stopped itself, or destroyed its owner) goes on to its
// next wait, where it ends; it must not touch what it destroyed in between.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost();

    RoutineHandle Start(Routine routine);
    void Stop(const RoutineHandle& handle) { handle.Stop(); }
    void StopAll();
    size_t RunningCount() const;

private:
    friend struct RoutineEntry;
    std::vector<std::shared_ptr<RoutineEntry>> m_Entries;
    size_t m_SweepAt = 16;
};

// The frame loop's side of routines.
class RoutineScheduler {
public:
    // Resumes routines whose wait is over (next frame, seconds, condition, task).
    static void PumpUpdate();
    // Resumes routines that waited for the end of the frame.
    static void PumpEndOfFrame();
    // Resumes routines that waited for a fixed step; the frame loop calls it once per step.
    static void PumpFixedStep();
    static size_t RunningCount();
};

}  // namespace Engine
