/*
 * Supplies two time sources: one reads the standard library's steady and system clocks, the other
 * computes time from stored values. Manual UTC is the start plus the advanced seconds plus a wall
 * shift, so the two can move apart. A mutex guards the fields that change.
 */
#include "engine/runtime/Clock.h"

#include <chrono>
#include <cmath>

namespace Engine {

double RealClock::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateTime RealClock::UtcNow() const {
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    // A tick is 100 ns, so leftover microseconds count ten each: 1'234'567 us is 1'234 ms plus
    // 5'670 ticks.
    return DateTime::FromUnixMilliseconds(us / 1000, DateTimeKind::Utc).AddTicks((us % 1000) * 10);
}

void ManualClock::Advance(double seconds) {
    if (!(seconds > 0)) return;
    std::lock_guard lock(m_Mutex);
    m_Seconds += seconds;
}

void ManualClock::SetUtcNow(const DateTime& utc) {
    std::lock_guard lock(m_Mutex);
    // Computed here because UtcNow() would lock the same non-recursive mutex again.
    int64_t current = m_UtcStart.Ticks() + std::llround(m_Seconds * DateTime::TicksPerSecond) + m_WallShiftTicks;
    m_WallShiftTicks += utc.Ticks() - current;
}

void ManualClock::SetLocalOffsetMinutes(std::optional<int> minutes) {
    std::lock_guard lock(m_Mutex);
    m_Offset = minutes;
}

double ManualClock::MonotonicSeconds() const {
    std::lock_guard lock(m_Mutex);
    return m_Seconds;
}

DateTime ManualClock::UtcNow() const {
    std::lock_guard lock(m_Mutex);
    return m_UtcStart.AddTicks(std::llround(m_Seconds * DateTime::TicksPerSecond) + m_WallShiftTicks)
        .WithKind(DateTimeKind::Utc);
}

std::optional<int> ManualClock::LocalOffsetMinutes() const {
    std::lock_guard lock(m_Mutex);
    return m_Offset;
}

}  // namespace Engine
