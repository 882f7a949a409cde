/*
 * Pins down the text forms in which floats, doubles, dates and whole documents are stored as JSON,
 * and that they read back unchanged. Most checks go both ways: a value is written, the exact text
 * is compared, then the text is parsed and compared with the value. The date tests share a fixture
 * that fixes the local offset, and the last test repeats the main forms under a locale whose
 * decimal sign is a comma.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "engine/runtime/Time.h"
#include "support/CommaLocale.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Json;
namespace JsonUtil = Engine::JsonUtil;

namespace {

TEST(JsonFloat, ShortestRoundTripText) {
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {0.99f, "0.99"}, {0.1f, "0.1"}, {1.f, "1"}, {-2.5f, "-2.5"}, {1e-7f, "1e-07"},
        {3.4028235e38f, "3.4028235e+38"}, {16777216.f, "16777216"}, {0.f, "0"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(JsonUtil::FormatFloat(c.value), c.text);
        // Stored through JSON the float keeps its short form and reads back as the same float.
        std::string dumped = JsonUtil::Dump(Json(JsonUtil::FloatValue(c.value)));
        // Dump marks a whole floating-point number with ".0" so that it stays a float when read:
        // 16777216 becomes 16777216.0. Text that already has a point or an exponent, such as
        // 1e-07, is left alone.
        EXPECT_EQ(dumped, std::string(c.text).find_first_of(".e") == std::string::npos ? std::string(c.text) + ".0"
                                                                                         : std::string(c.text));
        auto back = JsonUtil::Parse(dumped);
        ASSERT_TRUE(back);
        // FloatValue matters here: 0.99f widened directly to double would print as
        // 0.9900000095367432, not 0.99, though both read back as the same float.
        EXPECT_EQ(back->get<float>(), c.value);
    }
    EXPECT_EQ(JsonUtil::FormatDouble(0.1 + 0.2), "0.30000000000000004");
    EXPECT_TRUE(std::isnan(JsonUtil::FloatValue(std::numeric_limits<float>::quiet_NaN())));
}

// The entire text must be one number, fractions included. Spaces around it and a single leading
// plus are accepted; a second sign, a comma or anything after the number gives an empty result.
TEST(JsonFloat, ParseDoubleTakesWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5},   {" 2.25 ", 2.25}, {"+3", 3.0},           {"-1e3", -1000.0}, {"0.30000000000000004", 0.1 + 0.2},
        {"", {}},       {"  ", {}},       {"1,5", {}},           {"1.5x", {}},      {"abc", {}},
        {"+-1", {}},    {"+", {}},        {"1.5 2", {}},
    };
    for (auto& c : cases) EXPECT_EQ(JsonUtil::ParseDouble(c.text), c.value) << '"' << c.text << '"';
}

class JsonDate : public ::testing::Test {
protected:
    // A fixed local offset of +02:00, so local forms are the same on every machine.
    void SetUp() override {
        // The offset is given in minutes, so 120 is +02:00.
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>(
            DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc), 120));
    }
};

TEST_F(JsonDate, RoundTripFormsOfEachKind) {
    // The suffix carries the kind: none for Unspecified, Z for Utc, an offset for Local. A tick is
    // 100 ns, so 1234567 ticks print as .1234567, and trailing zeros are dropped: 500 ms prints as
    // .5.
    struct Case {
        DateTime date;
        const char* text;
    } cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00"},
        {DateTime(2026, 12, 26, 8, 30, 0), "2026-12-26T08:30:00"},
        {DateTime(2026, 12, 26, 8, 30, 0, DateTimeKind::Utc, 500), "2026-12-26T08:30:00.5Z"},
        {DateTime(2026, 12, 26, 8, 30, 0, DateTimeKind::Local).AddTicks(1234567), "2026-12-26T08:30:00.1234567+02:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999"},
        // The earliest local date lies before the earliest UTC instant and must still come back whole.
        {DateTime::MinValue().WithKind(DateTimeKind::Local), "0001-01-01T00:00:00+02:00"},
    };
    for (auto& c : cases) {
        Json j = JsonUtil::FromDate(c.date);
        EXPECT_EQ(j, c.text);
        auto back = JsonUtil::ToDate(j);
        ASSERT_TRUE(back) << c.text;
        // Ticks and kind are compared separately, so a date that returns with the right clock
        // reading but another kind still fails.
        EXPECT_EQ(back->Ticks(), c.date.Ticks()) << c.text;
        EXPECT_EQ(back->Kind(), c.date.Kind()) << c.text;
    }
}

TEST_F(JsonDate, ReadsOtherWritersFormsAndRejectsTheRest) {
    // Another offset converts to local time; the full seven-digit fraction reads as well.
    auto other = JsonUtil::ToDate("2026-12-26T08:30:00.0000000-05:00");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->Kind(), DateTimeKind::Local);
    // 08:30 at -05:00 is 13:30 UTC, which is 15:30 at the fixture's +02:00.
    EXPECT_EQ(other->Hour(), 15);
    EXPECT_EQ(JsonUtil::ToDate("0001-01-01T00:00:00.0000000")->Ticks(), 0);

    // Wrong JSON types, impossible days or hours and an offset without minutes give an empty
    // result, not an exception or a clamped date.
    for (Json bad : {Json(nullptr), Json(5), Json("yesterday"), Json("2026-02-30T00:00:00"), Json("2026-12-26T25:00:00"),
                     Json("2026-12-26T08:30:00+02")})
        EXPECT_FALSE(JsonUtil::ToDate(bad)) << bad.dump();
}

TEST(JsonText, OrderNullsAndFailures) {
    // Keys must come out in the order of insertion, not sorted, and a null member is written, not
    // left out.
    Json j;
    j["zeta"] = 1;
    j["alpha"] = nullptr;
    j["mid"] = Json::array({1, "two"});
    EXPECT_EQ(JsonUtil::Dump(j), R"({"zeta":1,"alpha":null,"mid":[1,"two"]})");
    auto back = JsonUtil::Parse(R"({"b":1,"a":{"y":2,"x":3}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(JsonUtil::Dump(*back), R"({"b":1,"a":{"y":2,"x":3}})");

    for (const char* bad : {"", "{", "{\"a\":}", "nul", "[1,]", "{} trailing"}) EXPECT_FALSE(JsonUtil::Parse(bad)) << bad;
    // Text that is not UTF-8 must not throw out of a save.
    EXPECT_EQ(JsonUtil::Dump(Json("ok\xFF")), "\"ok\xEF\xBF\xBD\"");
}

// Everything stored must read the same whatever the player's locale: run under a comma-decimal one.
TEST(JsonLocale, FormsIgnoreACommaDecimalLocale) {
    auto name = TestSupport::CommaDecimalLocale();
    if (!name) GTEST_SKIP() << "no comma-decimal locale installed and localedef could not make one";
    ASSERT_TRUE(std::setlocale(LC_ALL, name->c_str()));
    char buf[16];
    // Without this probe the test could pass under a locale that still uses a point and so prove
    // nothing.
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5") << "the locale is not in effect";

    EXPECT_EQ(JsonUtil::FormatFloat(0.99f), "0.99");
    EXPECT_EQ(JsonUtil::FormatDouble(1234.5), "1234.5");
    EXPECT_EQ(JsonUtil::ParseDouble("1.5"), 1.5);
    // The locale's own decimal form must be refused too, or the same text would mean different
    // things on different machines.
    EXPECT_EQ(JsonUtil::ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(JsonUtil::Dump(Json{{"f", JsonUtil::FloatValue(0.99f)}, {"d", 1234.5}}), R"({"f":0.99,"d":1234.5})");
    auto parsed = JsonUtil::Parse(R"({"f":0.99,"d":1234.5,"e":1e-07})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["f"].get<float>(), 0.99f);
    EXPECT_EQ((*parsed)["d"].get<double>(), 1234.5);
    EXPECT_EQ((*parsed)["e"].get<double>(), 1e-07);

    DateTime d(2026, 12, 26, 8, 30, 0, DateTimeKind::Utc, 250);
    EXPECT_EQ(JsonUtil::FromDate(d), "2026-12-26T08:30:00.25Z");
    EXPECT_EQ(JsonUtil::ToDate("2026-12-26T08:30:00.25Z")->Ticks(), d.Ticks());

    // setlocale acts on the whole process, so the C locale is put back for whatever runs next.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
