#include "engine/runtime/ThreadTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

void RunTick(const ThreadTimer::Tick& tick) {
    try {
        if (tick) tick();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a timer tick");
    }
}

class PooledTimer;

// One worker thread serves every real timer; ticks are short (they post to the main thread).
class TimerPool {
public:
    static TimerPool& Instance() {
        static TimerPool* pool = new TimerPool();  // never destroyed: the worker is detached
        return *pool;
    }

    void Schedule(SteadyClock::time_point due, std::shared_ptr<PooledTimer> timer) {
        std::lock_guard lock(m_Mutex);
        m_Queue.emplace(due, std::move(timer));
        m_Wake.notify_one();
    }

private:
    TimerPool() {
        // The statics a tick may use exist before the exit hook is registered, so they are torn
        // down after it has stopped the worker.
        Log::ExceptionsOnly();
        MainThread::PendingCount();
        std::atexit([] { Instance().Shutdown(); });
        std::thread([this] { Loop(); }).detach();
    }
    void Loop();
    // At exit: no tick runs once this returns, so none sees statics being destroyed.
    void Shutdown() {
        std::unique_lock lock(m_Mutex);
        m_ShuttingDown = true;
        m_Wake.notify_all();
        m_Idle.wait(lock, [this] { return !m_Firing; });
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Idle;
    std::multimap<SteadyClock::time_point, std::shared_ptr<PooledTimer>> m_Queue;
    bool m_Firing = false;
    bool m_ShuttingDown = false;
};

class PooledTimer final : public ThreadTimer {
public:
    PooledTimer(int period, Tick tick) : m_Period(period), m_Tick(std::move(tick)) {}

    void Stop() override {
        std::lock_guard lock(m_Mutex);
        m_Stopped = true;
        // What the tick holds goes now, unless the tick is stopping itself (it is still running).
        if (!m_InTick) m_Tick = nullptr;
    }
    bool IsStopped() const override { return m_Stopped; }

    // Called by the worker; returns whether to schedule again.
    bool Fire() {
        std::lock_guard lock(m_Mutex);
        if (m_Stopped) return false;
        m_InTick = true;
        RunTick(m_Tick);
        m_InTick = false;
        if (m_Period <= 0) m_Stopped = true;
        if (m_Stopped) m_Tick = nullptr;
        return !m_Stopped;
    }
    int Period() const { return m_Period; }

private:
    // Held while a tick runs, so Stop from another thread returns only once no tick is running;
    // recursive because a tick may stop its own timer.
    std::recursive_mutex m_Mutex;
    std::atomic<bool> m_Stopped{false};
    bool m_InTick = false;
    int m_Period;
    Tick m_Tick;
};

void TimerPool::Loop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        if (m_ShuttingDown) return;
        if (m_Queue.empty()) {
            m_Wake.wait(lock);
            continue;
        }
        auto due = m_Queue.begin()->first;
        if (SteadyClock::now() < due) {
            m_Wake.wait_until(lock, due);
            continue;
        }
        auto timer = m_Queue.begin()->second;
        m_Queue.erase(m_Queue.begin());
        m_Firing = true;
        lock.unlock();
        bool again = timer->Fire();
        lock.lock();
        m_Firing = false;
        m_Idle.notify_all();
        if (again) {
            // After a stall the timer goes on from now instead of firing a burst to catch up.
            auto next = due + std::chrono::milliseconds(timer->Period());
            m_Queue.emplace(std::max(next, SteadyClock::now()), std::move(timer));
        }
    }
}

class ManualTimer final : public ThreadTimer {
public:
    ManualTimer(double due, int period, Tick tick) : due(due), period(period), tick(std::move(tick)) {}
    void Stop() override { stopped = true; }
    bool IsStopped() const override { return stopped; }

    double due;
    int period;
    Tick tick;
    std::atomic<bool> stopped{false};
};

std::mutex g_ManualMutex;
std::vector<std::shared_ptr<ManualTimer>> g_Manual;  // like the pool, keeps running timers alive

}  // namespace

std::shared_ptr<ThreadTimer> ThreadTimer::Start(int firstDelayMs, int periodMs, Tick tick) {
    firstDelayMs = std::max(firstDelayMs, 0);
    if (Time::GetClock().IsManual()) {
        auto t = std::make_shared<ManualTimer>(Time::RealtimeSinceStartup() + firstDelayMs / 1000.0, periodMs,
                                               std::move(tick));
        std::lock_guard lock(g_ManualMutex);
        g_Manual.push_back(t);
        return t;
    }
    auto t = std::make_shared<PooledTimer>(periodMs, std::move(tick));
    TimerPool::Instance().Schedule(SteadyClock::now() + std::chrono::milliseconds(firstDelayMs), t);
    return t;
}

void ThreadTimer::PumpManual() {
    double now = Time::RealtimeSinceStartup();
    // Fire in time order across timers, each as many times as its period fits.
    for (;;) {
        std::shared_ptr<ManualTimer> next;
        std::vector<std::shared_ptr<ManualTimer>> stopped;
        {
            std::lock_guard lock(g_ManualMutex);
            std::erase_if(g_Manual, [&](auto& t) {
                if (!t->stopped) return false;
                stopped.push_back(t);
                return true;
            });
            for (auto& t : g_Manual) {
                if (t->due <= now + 1e-9 && (!next || t->due < next->due)) next = t;
            }
        }
        // Released outside the lock and outside any tick, as the real timer does on Stop.
        for (auto& t : stopped) t->tick = nullptr;
        if (!next) return;
        if (next->period <= 0) next->stopped = true;
        else next->due += next->period / 1000.0;
        RunTick(next->tick);
    }
}

size_t ThreadTimer::ActiveManualCount() {
    std::lock_guard lock(g_ManualMutex);
    return size_t(std::count_if(g_Manual.begin(), g_Manual.end(), [](auto& t) { return !t->stopped; }));
}

}  // namespace Engine
