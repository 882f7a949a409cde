#include "engine/runtime/ThreadTimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

void RunTick(const ThreadTimer::Tick& tick) {
    try {
        tick();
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
        static TimerPool* pool = new TimerPool();  // outlives static destruction; the worker is detached
        return *pool;
    }

    void Schedule(SteadyClock::time_point due, std::shared_ptr<PooledTimer> timer) {
        std::lock_guard lock(m_Mutex);
        m_Queue.emplace(due, std::move(timer));
        m_Wake.notify_one();
    }

private:
    TimerPool() { std::thread([this] { Loop(); }).detach(); }
    void Loop();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::multimap<SteadyClock::time_point, std::shared_ptr<PooledTimer>> m_Queue;
};

class PooledTimer final : public ThreadTimer, public std::enable_shared_from_this<PooledTimer> {
public:
    PooledTimer(int period, Tick tick) : m_Period(period), m_Tick(std::move(tick)) {}
    void Stop() override {
        std::lock_guard lock(m_Mutex);
        m_Stopped = true;
    }
    bool IsStopped() const override { return m_Stopped; }

    // Called by the worker; returns whether to schedule again.
    bool Fire() {
        std::lock_guard lock(m_Mutex);
        if (m_Stopped) return false;
        RunTick(m_Tick);
        if (m_Period <= 0) m_Stopped = true;
        return !m_Stopped;
    }
    int Period() const { return m_Period; }

private:
    std::recursive_mutex m_Mutex;  // a tick may stop its own timer
    std::atomic<bool> m_Stopped{false};
    int m_Period;
    Tick m_Tick;
};

void TimerPool::Loop() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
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
        lock.unlock();
        bool again = timer->Fire();
        lock.lock();
        if (again) m_Queue.emplace(due + std::chrono::milliseconds(timer->Period()), timer);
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
    bool stopped = false;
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
        {
            std::lock_guard lock(g_ManualMutex);
            std::erase_if(g_Manual, [](auto& t) { return t->stopped; });
            for (auto& t : g_Manual) {
                if (t->due <= now + 1e-9 && (!next || t->due < next->due)) next = t;
            }
        }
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
