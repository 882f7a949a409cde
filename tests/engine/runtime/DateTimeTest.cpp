/*
 * Checks the date type, which holds a count of 100 ns ticks from 0001-01-01 together with a kind:
 * Utc, Local or Unspecified. Calendar fields, arithmetic, Unix milliseconds and ISO 8601 text are
 * each compared with known dates, and many are converted there and back. Results beyond either end
 * of the range are clamped, while malformed text gives an empty result. Tests that involve local
 * time set the offset through the manual clock in Frames before they format or parse.
 */
#include "engine/runtime/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/runtime/Frames.h"

using Engine::DateTime;
using Engine::DateTimeKind;

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case {
        int year;
        // 1900 and 2100 divide by 100 but not by 400 and so are common years; 2000 and 2400 divide
        // by 400 and are leap years.
        bool leap;
    } cases[] = {{1, false},    {4, true},     {1900, false}, {2000, true}, {2024, true},
                 {2025, false}, {2100, false}, {2400, true},  {9999, false}};
    for (auto c : cases) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    EXPECT_EQ(DateTime::DaysInMonth(2026, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 12), 31);
    // A month outside 1 to 12 has 0 days, so no day number can be valid in it.
    EXPECT_EQ(DateTime::DaysInMonth(2026, 0), 0);
    EXPECT_EQ(DateTime::DaysInMonth(2026, 13), 0);
}

TEST(DateTime, FieldsAndCalendarRoundTripOverManyDays) {
    DateTime d(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc, 123);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 2);
    EXPECT_EQ(d.Day(), 29);
    EXPECT_EQ(d.Hour(), 23);
    EXPECT_EQ(d.Minute(), 59);
    EXPECT_EQ(d.Second(), 58);
    EXPECT_EQ(d.Millisecond(), 123);
    // 31 days of January plus 29 of February make day 60; the count starts at 1.
    EXPECT_EQ(d.DayOfYear(), 60);
    EXPECT_EQ(d.DayOfWeek(), Engine::DayOfWeek::Thursday);
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), Engine::DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);

    // Every day from 1896 to 2104 (leap and century rules on both sides) maps back to itself.
    DateTime day(1896, 1, 1);
    // A second calendar kept by hand runs beside the ticks. Its 76,000 days end on 30 January
    // 2104, past the skipped leap days of 1900 and 2100.
    int y = 1896, m = 1, dd = 1;
    for (int i = 0; i < 76'000; ++i) {
        // ASSERT stops at the first wrong day; EXPECT would go on to report nearly every day after
        // it.
        ASSERT_EQ(day.Year(), y);
        ASSERT_EQ(day.Month(), m);
        ASSERT_EQ(day.Day(), dd);
        ASSERT_EQ(DateTime(y, m, dd).Ticks(), day.Ticks());
        day = day.AddDays(1);
        // The month length is looked up before month or year change. After 31 December 2025 the
        // day becomes 32, which exceeds 31, so the day and month go to 1 and the year to 2026.
        if (++dd > DateTime::DaysInMonth(y, m)) dd = 1, m = m == 12 ? (++y, 1) : m + 1;
    }
}

TEST(DateTime, ArithmeticClampsAtBothEnds) {
    auto min = DateTime::MinValue();
    auto max = DateTime::MaxValue();
    EXPECT_EQ(min.AddSeconds(-1).Ticks(), 0);
    EXPECT_EQ(min.AddMonths(-1).Ticks(), 0);
    EXPECT_EQ(min.AddYears(-5).Ticks(), 0);
    EXPECT_EQ(max.AddTicks(1).Ticks(), DateTime::MaxTicks);
    // 1e300 days is far beyond 64 bits, and converting such a double to an integer is undefined in
    // C++, so the limit has to be applied while the value is still a double.
    EXPECT_EQ(max.AddDays(1e300).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(min.AddDays(-1e300).Ticks(), 0);
    // Twelve times the largest int doesn't fit an int, so turning years into months needs a wider
    // type or an earlier clamp.
    EXPECT_EQ(min.AddYears(std::numeric_limits<int>::max()).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(max.AddMonths(std::numeric_limits<int>::max()).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(max.AddMonths(std::numeric_limits<int>::min()).Ticks(), 0);
    // The constructor clamps raw ticks as well, so a date outside the range can't be made that
    // way.
    EXPECT_EQ(DateTime(-5).Ticks(), 0);
    EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).Ticks(), DateTime::MaxTicks);

    DateTime d(2026, 3, 1, 12, 0, 0, DateTimeKind::Local);
    // NaN compares false with every bound and would slip through a range check; adding it leaves
    // the date as it was.
    EXPECT_EQ(d.AddMilliseconds(std::nan("")), d);
    EXPECT_EQ(d.AddHours(std::numeric_limits<double>::infinity()).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(d.AddHours(1).Kind(), DateTimeKind::Local);
}

TEST(DateTime, MonthArithmeticKeepsTheDayWhereItCan) {
    // A day the target month lacks becomes that month's last day, as 31 January plus one month
    // gives 29 February in 2024 and 28 in 2025. Going back 13 months from January 2026 crosses two
    // year ends, to December 2024.
    struct Case {
        DateTime from;
        int months;
        DateTime to;
    } cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2025, 1, 31), 1, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 12, DateTime(2025, 2, 28)},
        {DateTime(2024, 2, 29), 48, DateTime(2028, 2, 29)},
        {DateTime(2026, 3, 31, 8, 30), -1, DateTime(2026, 2, 28, 8, 30)},
        {DateTime(2026, 1, 15), -13, DateTime(2024, 12, 15)},
        {DateTime(1, 1, 1), 0, DateTime(1, 1, 1)},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.from.AddMonths(c.months), c.to) << c.from.ToIso8601() << " + " << c.months;
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
}

TEST(DateTime, UnixMillisecondsRoundDownAlsoBefore1970) {
    EXPECT_EQ(DateTime(1970, 1, 1).ToUnixMilliseconds(), 0);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'767'258'000'000).ToIso8601(), "2026-01-01T09:00:00.0000000Z");
    // One tick before 1970 lies within millisecond -1. Plain integer division would cut towards
    // zero and give 0, merging the last millisecond before 1970 with the first one after.
    EXPECT_EQ(DateTime(1970, 1, 1).AddTicks(-1).ToUnixMilliseconds(), -1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    // The smallest 64-bit count lies long before year 1, so it clamps to tick 0.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(std::numeric_limits<int64_t>::min()).Ticks(), 0);
    EXPECT_EQ(DateTime(2026, 1, 1).SecondsSince(DateTime(2025, 12, 31, 23, 0, 0)), 3600.0);
}

TEST(DateTime, IsoRoundTripKeepsTicksAndKind) {
    Frames frames;  // a manual clock: local time is UTC+0 unless a test says otherwise
    // Writing and reading a Local date both use this offset, so it is set before the first
    // conversion; 90 minutes appears as +01:30 below.
    frames.clock->SetLocalOffsetMinutes(90);
    DateTime values[] = {
        DateTime::MinValue(),
        DateTime::MaxValue().WithKind(DateTimeKind::Utc),
        DateTime(2024, 2, 29, 13, 5, 9, DateTimeKind::Utc).AddTicks(1234567),
        DateTime(2026, 12, 26, 8, 30, 0, DateTimeKind::Local),
        DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind::Unspecified, 999),
    };
    for (auto& v : values) {
        auto text = v.ToIso8601();
        auto back = DateTime::ParseIso8601(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->Ticks(), v.Ticks()) << text;
        EXPECT_EQ(back->Kind(), v.Kind()) << text;
    }
    // This form writes seven fraction digits even when they are all zero.
    EXPECT_EQ(DateTime::MinValue().ToIso8601(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime(2026, 12, 26, 8, 30, 0, DateTimeKind::Local).ToIso8601(),
              "2026-12-26T08:30:00.0000000+01:30");
}

TEST(DateTime, ParsesShorterFormsAndOffsets) {
    Frames frames;
    frames.clock->SetLocalOffsetMinutes(-300);
    // Missing time parts count as zero, and a space may stand in for the T. Of nine fraction
    // digits the first seven are kept and the rest cut off, not rounded: .123456789 gives 1234567
    // ticks, where rounding would give 1234568.
    struct Case {
        const char* text;
        DateTime expected;
    } cases[] = {
        {"2026-05-04", DateTime(2026, 5, 4)},
        {"2026-05-04T07:08", DateTime(2026, 5, 4, 7, 8)},
        {"2026-05-04 07:08:09", DateTime(2026, 5, 4, 7, 8, 9)},
        {"2026-05-04T07:08:09.5", DateTime(2026, 5, 4, 7, 8, 9, DateTimeKind::Unspecified, 500)},
        {"2026-05-04T07:08:09.123456789Z",
         DateTime(2026, 5, 4, 7, 8, 9, DateTimeKind::Utc).AddTicks(1234567)},
        // 10:00 at +02:00 is 08:00 UTC, 03:00 at the local -05:00.
        {"2026-05-04T10:00:00+02:00", DateTime(2026, 5, 4, 3, 0, 0, DateTimeKind::Local)},
    };
    for (auto& c : cases) {
        auto v = DateTime::ParseIso8601(c.text);
        ASSERT_TRUE(v) << c.text;
        EXPECT_EQ(v->Ticks(), c.expected.Ticks()) << c.text;
    }
    // The loop compares ticks only, so the kind of a date read with an offset is checked here.
    EXPECT_EQ(DateTime::ParseIso8601("2026-05-04T10:00:00+02:00")->Kind(), DateTimeKind::Local);
}

TEST(DateTime, RejectsMalformedText) {
    // Fields need their full width, the day must exist in that month and year, hours need minutes,
    // a point needs digits after it, and nothing may follow the end, not even a space.
    const char* bad[] = {"",
                         "2026",
                         "2026-5-4",
                         "2026-02-30",
                         "2025-02-29",
                         "0000-01-01",
                         "2026-13-01",
                         "2026-01-01T24:00",
                         "2026-01-01T10:60",
                         "2026-01-01T10:00:61",
                         "2026-01-01T10",
                         "2026-01-01T10:00:00.",
                         "2026-01-01T10:00:00X",
                         "2026-01-01T10:00:00+2:00",
                         "2026-01-01T10:00:00+15:00",
                         "2026-01-01T10:00:00Z ",
                         "2026-01-01x",
                         "abcd-ef-gh"};
    for (auto text : bad) EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
    // The same day was refused for 2025 above, so the check really depends on the year.
    EXPECT_TRUE(DateTime::ParseIso8601("2024-02-29"));
}
