#pragma once

#include <functional>
#include <memory>

namespace Engine {

// A thread-pool timer: the tick runs on a worker thread after the first delay and then every
// period (a period of 0 ticks once). Under a manual clock the ticks run instead from the frame
// loop's timer step, when the clock has passed their time, so tests drive them by hand.
class ThreadTimer {
public:
    using Tick = std::function<void()>;

    static std::shared_ptr<ThreadTimer> Start(int firstDelayMs, int periodMs, Tick tick);
    // No tick starts after Stop returns (one already running on a worker may finish).
    virtual void Stop() = 0;
    virtual bool IsStopped() const = 0;
    virtual ~ThreadTimer() = default;

    // Runs due manual ticks; the frame loop calls it every frame.
    static void PumpManual();
    static size_t ActiveManualCount();
};

}  // namespace Engine
