#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time counted in 100 ns ticks from 0001-01-01T00:00:00, with a kind that says
// whether it is UTC, local or unspecified. Stored dates round-trip through ToIso8601/ParseIso8601.
class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;  // 9999-12-31T23:59:59.9999999

    constexpr DateTime() = default;
    // Ticks outside 0..MaxTicks are clamped to that range.
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks), m_Kind(kind) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime FromUnixMilliseconds(int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return m_Ticks; }
    DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return int((m_Ticks / TicksPerHour) % 24); }
    int Minute() const { return int((m_Ticks / TicksPerMinute) % 60); }
    int Second() const { return int((m_Ticks / TicksPerSecond) % 60); }
    int Millisecond() const { return int((m_Ticks / TicksPerMillisecond) % 1000); }
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const { return Engine::DayOfWeek((m_Ticks / TicksPerDay + 1) % 7); }
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TicksPerDay, m_Kind); }
    int64_t ToUnixMilliseconds() const;

    // Arithmetic clamps to the representable range instead of wrapping; adding NaN changes nothing.
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(std::clamp(years, -20'000, 20'000) * 12); }
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }

    // Seconds between two dates (this minus other), ignoring kinds as the stored game values do.
    double SecondsSince(const DateTime& other) const {
        return double(m_Ticks - other.m_Ticks) / double(TicksPerSecond);
    }

    // Round-trip form: 2026-12-26T08:30:00.0000000 with "Z" for UTC and the offset for local.
    std::string ToIso8601() const;
    // Also accepts fewer fraction digits, no fraction, a date alone, "Z" and "+hh:mm"/"-hh:mm"
    // (an offset converts the value to local time, as a round-trip reader does).
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    auto operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }

private:
    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

// Offset of local time from UTC in minutes at a given UTC instant, from the process time zone.
int LocalUtcOffsetMinutes(const DateTime& utc);

}  // namespace Engine
