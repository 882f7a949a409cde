#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/runtime/DateTime.h"

namespace Engine {

// Where the engine reads time. The real clock follows the machine; the manual clock moves only
// when a test (or the headless harness) advances it, so no test ever sleeps.
class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds since an arbitrary start.
    virtual double MonotonicSeconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    // A fixed local offset, or none to use the process time zone.
    virtual std::optional<int> LocalOffsetMinutes() const { return std::nullopt; }
    virtual bool IsManual() const { return false; }
};

class RealClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    DateTime UtcNow() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcStart = DateTime(2026, 1, 1, 9, 0, 0, DateTimeKind::Utc),
                         std::optional<int> localOffsetMinutes = 0)
        : m_UtcStart(utcStart), m_Offset(localOffsetMinutes) {}

    void Advance(double seconds);
    // Moves the wall clock without moving monotonic time (the player setting the phone's clock).
    void SetUtcNow(const DateTime& utc);
    void SetLocalOffsetMinutes(std::optional<int> minutes);

    double MonotonicSeconds() const override;
    DateTime UtcNow() const override;
    std::optional<int> LocalOffsetMinutes() const override;
    bool IsManual() const override { return true; }

private:
    mutable std::mutex m_Mutex;
    double m_Seconds = 0;
    DateTime m_UtcStart;
    int64_t m_WallShiftTicks = 0;
    std::optional<int> m_Offset;
};

}  // namespace Engine
