#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/runtime/ThreadTimer.h"

namespace Framework {

// Delayed or repeating callbacks. The ticks run on timer threads; the callbacks always run on the
// main thread, posted there by the tick.
class TimeMgr {
public:
    class Scheduler {
    public:
        Scheduler(std::function<void()> callback, int count) : m_Callback(std::move(callback)), m_Count(count) {}
        // Runs left; negative means endless.
        int Count() const { return m_Count; }

    private:
        friend class TimeMgr;
        std::function<void()> m_Callback;
        std::atomic<int> m_Count;
        std::shared_ptr<Engine::ThreadTimer> m_Timer;  // under s_Lock
        std::atomic<bool> m_Removed{false};
    };
    using SchedulerPtr = std::shared_ptr<Scheduler>;

    // Calls back after `delay` seconds and then every `interval` seconds, `count` times (negative:
    // for ever). Both times are truncated to whole milliseconds. A count of 0 schedules nothing
    // and returns null.
    static SchedulerPtr AddScheduler(std::function<void()> callback, float delay, int count, float interval);
    // Stops the scheduler's timer and forgets it. NOTE: only ticks call this; there is no cancel.
    static void RemoveScheduler(const SchedulerPtr& scheduler);

    // Live schedulers (tests, diagnostics).
    static size_t SchedulerCount();
    static bool Contains(const SchedulerPtr& scheduler);

private:
    static void OnTick(const std::weak_ptr<Scheduler>& weak, bool once);

    static inline std::mutex s_Lock;  // guards s_SchedulerHash: ticks remove from timer threads
    static inline std::vector<SchedulerPtr> s_SchedulerHash;
};

}  // namespace Framework
