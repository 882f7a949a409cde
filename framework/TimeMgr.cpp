#include "framework/TimeMgr.h"

#include <algorithm>

#include "engine/runtime/MainThread.h"

namespace Framework {

namespace {
int ToMilliseconds(float seconds) { return int(seconds * 1000.0f); }
}  // namespace

TimeMgr::SchedulerPtr TimeMgr::AddScheduler(std::function<void()> callback, float delay, int count, float interval) {
    if (count == 0) return nullptr;
    auto scheduler = std::make_shared<Scheduler>(std::move(callback), count);
    int periodMs = ToMilliseconds(interval);
    // A timer with no period ticks once; its scheduler must then leave the set whatever its count,
    // or an endless count would keep it there for the rest of the run.
    bool once = periodMs <= 0;
    std::weak_ptr<Scheduler> weak = scheduler;
    {
        // Added before the timer starts, so a tick never finds its scheduler missing.
        std::lock_guard lock(s_Lock);
        s_SchedulerHash.push_back(scheduler);
    }
    auto timer = Engine::ThreadTimer::Start(ToMilliseconds(delay), periodMs, [weak, once] { OnTick(weak, once); });
    bool removed;
    {
        std::lock_guard lock(s_Lock);
        removed = scheduler->m_Removed;
        if (!removed) scheduler->m_Timer = timer;
    }
    // A fast worker may have run the scheduler out before the timer was stored.
    if (removed) timer->Stop();
    return scheduler;
}

void TimeMgr::OnTick(const std::weak_ptr<Scheduler>& weak, bool once) {
    auto scheduler = weak.lock();
    if (!scheduler || scheduler->m_Removed) return;
    int left = scheduler->m_Count.load();
    if (left > 0) scheduler->m_Count = --left;
    if (left == 0 || once) RemoveScheduler(scheduler);
    // Delivered even when the scheduler has just left the set: a count of n gives n callbacks.
    if (scheduler->m_Callback) Engine::MainThread::Post(scheduler->m_Callback);
}

void TimeMgr::RemoveScheduler(const SchedulerPtr& scheduler) {
    if (!scheduler) return;
    std::shared_ptr<Engine::ThreadTimer> timer;
    {
        std::lock_guard lock(s_Lock);
        scheduler->m_Removed = true;
        timer = std::move(scheduler->m_Timer);
        std::erase(s_SchedulerHash, scheduler);
    }
    // Stopped outside the lock: a tick holds its timer while it takes the lock.
    if (timer) timer->Stop();
}

size_t TimeMgr::SchedulerCount() {
    std::lock_guard lock(s_Lock);
    return s_SchedulerHash.size();
}

bool TimeMgr::Contains(const SchedulerPtr& scheduler) {
    std::lock_guard lock(s_Lock);
    return std::find(s_SchedulerHash.begin(), s_SchedulerHash.end(), scheduler) != s_SchedulerHash.end();
}

}  // namespace Framework
