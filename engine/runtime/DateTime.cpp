/*
 * Keeps a moment as one count of 100 ns ticks since 0001-01-01 and converts it to and from
 * calendar fields, Unix milliseconds and ISO 8601 text. DaysFromCivil and CivilFromTicks are the
 * two directions of the calendar conversion that the rest builds on. Arithmetic saturates at the
 * ends of the range instead of wrapping. Local text also depends on LocalUtcOffsetMinutes, which
 * takes a UTC value.
 */
#include "engine/runtime/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/runtime/Time.h"

namespace Engine {
namespace {

// Days before each month. The thirteenth entry is the year's length, so December's length can be a
// difference too.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719'162;

// Whole days since 0001-01-01; month must be 1 to 12. For 1970-01-01, y is 1969: 718'685 + 492 -
// 19 + 4 = 719'162, which is kUnixEpochDays.
int64_t DaysFromCivil(int year, int month, int day) {
    const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

void CivilFromTicks(int64_t ticks, int& year, int& month, int& day) {
    int64_t n = ticks / DateTime::TicksPerDay;
    int64_t y400 = n / 146'097;
    n -= y400 * 146'097;
    // The cap handles the last day of a 400-year cycle. Day 146'096 divides to 4 here, but belongs
    // to the fourth century (index 3); y1 is capped for the same reason, and the result is
    // 0400-12-31.
    int64_t y100 = std::min<int64_t>(n / 36'524, 3);
    n -= y100 * 36'524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = std::min<int64_t>(n / 365, 3);
    n -= y1 * 365;
    year = int(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = int(n - table[m - 1] + 1);
}

int64_t ClampTicks(long double t) {
    // The negated test also sends NaN to 0. The range is checked before the cast, since casting an
    // out-of-range value is undefined.
    if (!(t > 0)) return 0;
    if (t > (long double)DateTime::MaxTicks) return DateTime::MaxTicks;
    return int64_t(t);
}

bool ReadInt(std::string_view s, size_t pos, size_t len, int& out) {
    if (pos + len > s.size()) return false;
    // from_chars alone would take a minus sign or stop early at a non-digit; the field must be
    // exactly len digits.
    for (size_t i = pos; i < pos + len; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    auto r = std::from_chars(s.data() + pos, s.data() + pos + len, out);
    return r.ec == std::errc();
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind,
                   int millisecond)
    : m_Kind(kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Clamped after year and month, which decide its upper limit. The time parts are not clamped
    // but carry over: hour 25 becomes 01:00 on the next day.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    m_Ticks = DaysFromCivil(year, month, day) * TicksPerDay + int64_t(hour) * TicksPerHour +
              int64_t(minute) * TicksPerMinute + int64_t(second) * TicksPerSecond +
              int64_t(millisecond) * TicksPerMillisecond;
    m_Ticks = std::clamp<int64_t>(m_Ticks, 0, MaxTicks);
}

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) {
    // Multiplied in long double because a large ms would overflow 64 bits before it could be
    // clamped.
    return DateTime(ClampTicks((long double)kUnixEpochDays * TicksPerDay + (long double)ms * TicksPerMillisecond),
                    kind);
}

// Whole milliseconds rounded down, also before 1970.
int64_t DateTime::ToUnixMilliseconds() const {
    return m_Ticks / TicksPerMillisecond - kUnixEpochDays * (TicksPerDay / TicksPerMillisecond);
}

// Each getter splits the ticks again, so code needing several fields calls CivilFromTicks once.
int DateTime::Year() const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    return int(m_Ticks / TicksPerDay - DaysFromCivil(y, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(ClampTicks((long double)m_Ticks + (long double)ticks), m_Kind);
}
DateTime DateTime::AddMilliseconds(double ms) const {
    // Without this, ClampTicks would turn NaN into the minimum date.
    if (std::isnan(ms)) return *this;
    // In long double: a huge count must clamp, not overflow a 64-bit rounding.
    return DateTime(ClampTicks(std::roundl((long double)m_Ticks + (long double)ms * TicksPerMillisecond)), m_Kind);
}
DateTime DateTime::AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
DateTime DateTime::AddMinutes(double m) const { return AddMilliseconds(m * 60'000.0); }
DateTime DateTime::AddHours(double h) const { return AddMilliseconds(h * 3'600'000.0); }
DateTime DateTime::AddDays(double d) const { return AddMilliseconds(d * 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    // Months counted so that January of year 1 is 12, hence the limits below. 2024-01-31 plus one
    // month gives 24'289: year 2024, remainder 1, February, with the day cut to 29.
    int64_t total = int64_t(y) * 12 + (m - 1) + months;
    if (total < 12) return MinValue().WithKind(m_Kind);
    if (total >= 10'000 * 12) return MaxValue().WithKind(m_Kind);
    int ny = int(total / 12), nm = int(total % 12) + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DaysFromCivil(ny, nm, nd) * TicksPerDay + m_Ticks % TicksPerDay, m_Kind);
}

std::string DateTime::ToIso8601() const {
    int y, m, d;
    CivilFromTicks(m_Ticks, y, m, d);
    char buf[48];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", y, m, d, Hour(), Minute(),
                          Second(), (long long)(m_Ticks % TicksPerSecond));
    std::string out(buf, size_t(n));
    if (m_Kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (m_Kind == DateTimeKind::Local) {
        // The offset lookup needs a UTC value, so the local time is first shifted back by Time's
        // offset.
        int offset = LocalUtcOffsetMinutes(AddMinutes(-Time::LocalOffsetMinutes()));
        // Taken before abs: an offset of -30 has zero hours, and only the sign makes it "-00:30".
        char sign = offset < 0 ? '-' : '+';
        offset = std::abs(offset);
        std::snprintf(buf, sizeof buf, "%c%02d:%02d", sign, offset / 60, offset % 60);
        out += buf;
    }
    return out;
}

// Accepts a date, optionally a time with optional seconds and fraction, then nothing, Z or an
// offset. Any leftover text gives nullopt.
std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
    int y, mo, d, h = 0, mi = 0, se = 0;
    // The size test comes before the separators are indexed, so short input fails without reading
    // past its end.
    if (!ReadInt(s, 0, 4, y) || s.size() < 10 || s[4] != '-' || !ReadInt(s, 5, 2, mo) || s[7] != '-' ||
        !ReadInt(s, 8, 2, d))
        return std::nullopt;
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
    size_t pos = 10;
    int64_t fraction = 0;
    if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
        if (!ReadInt(s, pos + 1, 2, h) || s.size() < pos + 6 || s[pos + 3] != ':' || !ReadInt(s, pos + 4, 2, mi))
            return std::nullopt;
        pos += 6;
        if (pos < s.size() && s[pos] == ':') {
            if (!ReadInt(s, pos + 1, 2, se)) return std::nullopt;
            pos += 3;
        }
        if (pos < s.size() && s[pos] == '.') {
            ++pos;
            int digits = 0;
            while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
                // Seven digits make whole ticks; further ones are read but dropped. ".5" is padded
                // below to 5'000'000.
                if (digits < 7) fraction = fraction * 10 + (s[pos] - '0'), ++digits;
                ++pos;
            }
            if (digits == 0) return std::nullopt;
            for (; digits < 7; ++digits) fraction *= 10;
        }
        if (h > 23 || mi > 59 || se > 59) return std::nullopt;
    }
    DateTime value(DaysFromCivil(y, mo, d) * TicksPerDay + h * TicksPerHour + mi * TicksPerMinute +
                   se * TicksPerSecond + fraction);
    if (pos == s.size()) return value;
    if (s[pos] == 'Z' && pos + 1 == s.size()) return value.WithKind(DateTimeKind::Utc);
    if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
        int oh, om;
        if (!ReadInt(s, pos + 1, 2, oh) || !ReadInt(s, pos + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
        int offset = (oh * 60 + om) * (s[pos] == '-' ? -1 : 1);
        // Only the result is clamped: the minimum local date written with a positive offset has a
        // UTC instant before the minimum, and must still read back as the minimum.
        int64_t utcTicks = value.Ticks() - int64_t(offset) * TicksPerMinute;
        DateTime utc(std::clamp<int64_t>(utcTicks, 0, MaxTicks), DateTimeKind::Utc);
        // Starts from the unclamped ticks. With a local offset of 120, 0001-01-01T00:00+02:00 goes
        // to -2 h and back to 0; from the clamped value it would read 02:00.
        int64_t localTicks = utcTicks + int64_t(LocalUtcOffsetMinutes(utc)) * TicksPerMinute;
        return DateTime(std::clamp<int64_t>(localTicks, 0, MaxTicks), DateTimeKind::Local);
    }
    return std::nullopt;
}

int LocalUtcOffsetMinutes(const DateTime& utc) {
    // The engine clock may fix the offset (tests, the developer clock); otherwise the time zone decides.
    if (auto fixed = Time::FixedLocalOffsetMinutes()) return *fixed;
    int64_t ms = utc.ToUnixMilliseconds();
    std::time_t t = std::time_t(ms / 1000);
    std::tm local{};
    if (!localtime_r(&t, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC and includes daylight saving: 5'400 gives 90.
    return int(local.tm_gmtoff / 60);
}

}  // namespace Engine
