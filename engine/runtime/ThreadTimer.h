#pragma once

#include <functional>
#include <memory>

namespace Engine {

// A thread-pool timer: the tick runs on a worker thread after the first delay and then every
// period (a period of 0 or less ticks once). A running timer keeps itself alive until stopped. Under a manual clock the ticks run instead from the frame
// loop's timer step, when the clock has passed their time, so tests drive them by hand.
class ThreadTimer {
public:
    using Tick = std::function<void()>;

    static std::shared_ptr<ThreadTimer> Start(int firstDelayMs, int periodMs, Tick tick);
    // No tick starts after Stop returns, and a tick running on the worker has finished by then
    // (a tick may stop its own timer). The tick and what it captured are released.
    // NOTE: Stop from another thread waits for a running tick: do not call it while holding a lock
    // that the tick takes.
    virtual void Stop() = 0;
    virtual bool IsStopped() const = 0;
    virtual ~ThreadTimer() = default;

    // Runs due manual ticks; the frame loop calls it every frame.
    static void PumpManual();
    static size_t ActiveManualCount();
};

}  // namespace Engine
