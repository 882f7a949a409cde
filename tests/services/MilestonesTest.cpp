/*
 * Checks the milestone functions as plain calculations: a total before and after, a window in
 * hours and an age in seconds go in, and a list of named events with tokens comes out. An event is
 * due when a threshold lies above the old total and at or below the new one, so callers must pass
 * the total from before the change. The repeating variants apply the same rule to multiples of a
 * threshold. Most cases run on the shipped threshold maps, so a change to those maps can change
 * the expected names here.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Settings.h"
#include "services/Milestones.h"

using namespace Milestones;

namespace {

// Keeps the order of the events, so the comparisons below also fix the order in which they are
// sent.
std::vector<std::string> Names(const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (auto& e : events) out.push_back(e.name);
    return out;
}
using Names_ = std::vector<std::string>;
constexpr double kHour = 3600;

}  // namespace

TEST(Milestones, TwoDigitCodes) {
    // The code is ten times the value, padded to two digits: 0.3 gives 03 and 1.2 gives 12.
    for (auto [c, code] : {std::pair{0.1f, "01"}, {0.3f, "03"}, {0.8f, "08"}, {1.f, "10"}, {1.2f, "12"}, {1.5f, "15"}})
        EXPECT_EQ(TwoDigitCode(c), code) << c;
}

TEST(Milestones, CoinSpendingWithinItsWindows) {
    const auto& m = Shipped();
    // {0} takes the window's hours and {1} the threshold passed.
    const char* form = "E_{0}h_coinconsume{1}";
    EXPECT_EQ(Names(ReportEvent(0, 350, 24, 0, m.CoinConsumeDic24h, form)), Names_{"E_24h_coinconsume300"});
    EXPECT_TRUE(ReportEvent(0, 350, 72, 0, m.CoinConsumeDic72h, form).empty());
    EXPECT_EQ(Names(ReportEvent(350, 650, 24, 2 * kHour, m.CoinConsumeDic24h, form)),
              (Names_{"E_24h_coinconsume400", "E_24h_coinconsume500", "E_24h_coinconsume600"}));
    // The 72-hour map has nothing up to 350 and no 400, so the same spending gives one event fewer
    // than the 24-hour map.
    EXPECT_EQ(Names(ReportEvent(350, 650, 72, 2 * kHour, m.CoinConsumeDic72h, form)),
              (Names_{"E_72h_coinconsume500", "E_72h_coinconsume600"}));
    EXPECT_TRUE(ReportEvent(350, 650, 24, 30 * kHour, m.CoinConsumeDic24h, form).empty()) << "after 30 hours";
    EXPECT_EQ(ReportEvent(350, 650, 72, 30 * kHour, m.CoinConsumeDic72h, form).size(), 2u);
    // The window holds at exactly its hours and closes one second later.
    EXPECT_EQ(ReportEvent(350, 650, 72, 72 * kHour, m.CoinConsumeDic72h, form).size(), 2u);
    EXPECT_TRUE(ReportEvent(350, 650, 72, 72 * kHour + 1, m.CoinConsumeDic72h, form).empty());
    EXPECT_EQ(ReportEvent(0, 350, 24, 0, m.CoinConsumeDic24h, form)[0].token, "27r8wg");
}

TEST(Milestones, RepeatingThresholds) {
    const auto& m = Shipped();
    struct Case {
        int pre, cur;
        Names_ want;
    };
    // Events come threshold by threshold, not in the order the total reached them. From 0 to 6 the
    // threshold 3 is met at 3 and at 6 and so appears twice before 5, while 10 counts both as
    // twice 5 and as 10 itself.
    for (const Case& c : {Case{5, 6, {"levelpass3"}}, Case{9, 10, {"levelpass5", "levelpass10"}},
                          Case{0, 6, {"levelpass3", "levelpass3", "levelpass5"}}, Case{6, 6, {}}})
        EXPECT_EQ(Names(ReportEventRepeat(c.pre, c.cur, 168, 0, m.LevelPassDic_7d, "levelpass{0}")), c.want)
            << c.pre << " to " << c.cur;
    EXPECT_TRUE(ReportEventRepeat(5, 6, 168, 168 * kHour + 1, m.LevelPassDic_7d, "levelpass{0}").empty());

    // Revenue repeats go once however many multiples were passed.
    EXPECT_EQ(Names(ReportLTVRepeat(0, 0.25f, 168, 0, m.AdLtvDic7d, "adltv{0}")), Names_{"adltv01"});
    // The step over 1.0 is at once the tenth multiple of 0.1, the second of 0.5 and the first of
    // 1.0, so three thresholds report.
    EXPECT_EQ(Names(ReportLTVRepeat(0.95f, 1.05f, 168, 0, m.LtvDic7d, "ltv{0}")), (Names_{"ltv01", "ltv05", "ltv10"}));
    EXPECT_EQ(Names(ReportLTV(0.25f, 1.6f, 72, 0, m.adLtvDic_72h, "E_72h_AdLTV")),
              (Names_{"E_72h_AdLTV03", "E_72h_AdLTV05", "E_72h_AdLTV08", "E_72h_AdLTV10", "E_72h_AdLTV12",
                      "E_72h_AdLTV15"}));
}

TEST(Milestones, PlayMinutes) {
    const auto& m = Shipped();
    // Totals are in seconds and thresholds in minutes: 1800 s is exactly 30 minutes, and reaching
    // a threshold is enough.
    EXPECT_EQ(Names(LogPlayingTime(1790, 1800, 24, 0, m.OnlinetimeDic24h)), Names_{"E_24h_onlinetime30"});
    EXPECT_TRUE(LogPlayingTime(1800, 1830, 24, 0, m.OnlinetimeDic24h).empty()) << "30 was already reached";
    // 1150 to 2450 s is about 19.2 to 40.8 minutes, so 20 is met at 20 and at 40, 30 and 40 once
    // each, and 50 and 60 not at all.
    EXPECT_EQ(Names(LogPlayingTimeRepeat(1150, 2450, 168, 0, m.OnlineTimeDic_7d, "onlinetime{0}")),
              (Names_{"onlinetime20", "onlinetime20", "onlinetime30", "onlinetime40"}));
    EXPECT_EQ(Names(RewardAdTimes(2, 3, m.rewardADTimeDic_72h)), Names_{"E_72h_rewardadtimes3"});
    // A stored play time longer than the window itself counts as the window's 10080 minutes: each
    // multiple of 20, 30, 40, 50 and 60 inside it once, not millions of events.
    EXPECT_EQ(LogPlayingTimeRepeat(0, 6e10f, 168, 0, m.OnlineTimeDic_7d, "onlinetime{0}").size(),
              size_t(504 + 336 + 252 + 201 + 168));
}

TEST(Milestones, DailyRankPlacesAndInstallDays) {
    std::vector<float> us = {0.14f, 0.18f, 0.25f, 0.35f, 0.6f};
    std::vector<std::string> tokens = {"t0", "t1", "t2", "t3", "t4"};
    // Going from 0.1 to 0.3 passes the first three places. The place's index sets both the
    // percentage, 50 less 10 per step, and the token taken from the list.
    auto rank = DailyRank(0.1f, 0.3f, us, tokens);
    EXPECT_EQ(Names(rank), (Names_{"AdLTV_OneDay_Top50Percent", "AdLTV_OneDay_Top40Percent", "AdLTV_OneDay_Top30Percent"}));
    EXPECT_EQ(rank[2].token, "t2");
    std::vector<float> six = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    auto beyond = DailyRank(0, 1, six, tokens);
    ASSERT_EQ(beyond.size(), 6u);
    EXPECT_EQ(beyond[5].name, "AdLTV_OneDay_Top0Percent");
    EXPECT_FALSE(beyond[5].token) << "a sixth place has no token";

    // Days are rounded up: a fifth of a day is already day 1, exactly 86400 s is still day 1, and
    // one second more is day 2. Zero and negative ages give day 0.
    for (auto [age, day] : {std::pair{0.0, 0}, {0.2 * 86400, 1}, {86400.0, 1}, {86401.0, 2}, {-5.0, 0}})
        EXPECT_EQ(InstallDay(age), day) << age;
}

TEST(Milestones, RemoteThresholdTexts) {
    struct Case {
        std::optional<std::string> text;
        std::optional<std::vector<float>> want;
    };
    // A bad item is dropped alone and its neighbours stay. A text with no usable item gives an
    // empty list, whereas an empty or absent text gives no list at all, which lets a caller tell
    // the two apart.
    const Case cases[] = {
        {"0.1,abc,,0.2", std::vector<float>{0.1f, 0.2f}},
        {" 0.5 , +0.3,-1e-1", std::vector<float>{0.5f, 0.3f, -0.1f}},
        {"nan,inf,-infinity,1e999,0x10,1_0", std::vector<float>{}},
        {"", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(ParseThresholds(c.text), c.want) << c.text.value_or("(none)");
}

// The 119 attribution tokens of the build settings: one per threshold of the nineteen maps, five
// daily-rank places, purchases and the total ad revenue, all distinct, six lower-case letters or digits.
TEST(Milestones, EveryThresholdOfTheShippedMapsHasItsOwnWellFormedToken) {
    const auto& m = Shipped();
    std::vector<std::optional<std::string>> tokens;
    size_t maps = 0;
    for (auto& [name, map] : m.IntMaps()) {
        ++maps;
        for (auto& [k, t] : *map) {
            // Does not stop at a missing token, so a single run names every map and threshold that
            // lacks one.
            EXPECT_TRUE(t) << name << " " << k;
            tokens.push_back(t);
        }
    }
    for (auto& [name, map] : m.FloatMaps()) {
        ++maps;
        for (auto& [c, t] : *map) {
            EXPECT_TRUE(t) << name << " " << c;
            tokens.push_back(t);
        }
    }
    EXPECT_EQ(maps, 19u);
    // These 112, the five places and the two single tokens added below make the 119.
    EXPECT_EQ(tokens.size(), 112u);
    ASSERT_EQ(m.dailyRankTokens.size(), 5u);
    for (auto& t : m.dailyRankTokens) tokens.push_back(t);
    tokens.push_back(m.purchaseToken);
    tokens.push_back(m.totalAdRevenueToken);
    std::set<std::string> distinct;
    for (auto& t : tokens) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->size(), 6u) << *t;
        EXPECT_EQ(t->find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << *t;
        distinct.insert(*t);
    }
    // The set drops duplicates, so a token used twice would make this count fall short.
    EXPECT_EQ(distinct.size(), 119u);
}
