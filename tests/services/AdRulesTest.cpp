/*
 * Runs the ad rules on hand-made state, with the clock and the random draw passed in, so a test
 * needs no ad SDK and no waiting. Two tests send a placement's state through Check: one starts
 * from a state that passes and spoils it case by case, the other varies the draw and the
 * probability. The last test gives LoadGate a unit's status, retry count and times, and reads back
 * whether a load starts and which status the unit then has.
 */
#include <gtest/gtest.h>

#include "services/AdRules.h"

using AdRules::Verdict;

namespace {

// The limits sit right beside the base state below: 5 completed levels meet BeginLevel 5, 61
// seconds exceed the CD of 60, and a draw of 49 is just under Probability 50.
Config::ADConfig Row() {
    Config::ADConfig r;
    r.ID = 1;
    r.IsOpen = true;
    r.BeginLevel = 5;
    r.DayMaxCount = 3;
    r.CDGroup = 1;
    r.CD = 60;
    r.Probability = 50;
    return r;
}

}  // namespace

TEST(AdRulesTest, EachCheckFailsAloneAndInItsOrder) {
    Config::ADConfig row = Row(), closed = Row();
    closed.IsOpen = false;
    auto base = [&] {
        AdRules::PlacementState s;
        s.ready = true;
        s.row = &row;
        s.todayShowCount = 0;
        s.groupStamp = 1000;
        s.nowUnix = 1061;
        s.completedLevels = 5;
        return s;
    };
    struct Case {
        const char* name;
        std::function<void(AdRules::PlacementState&)> change;
        ADLocation location;
        Verdict expected;
    };
    // Several cases break a later check too, and that fixes the order of the checks. "closed" also
    // has 0 completed levels, "4 of 5 levels" is also over the day cap, and "day cap" has 0
    // seconds since the group's ad; the earlier check must give the verdict. The INT64_MAX stamp
    // must still read as cooling down, so the comparison may not overflow by adding the CD to it.
    std::vector<Case> cases = {
        {"all pass, draw 49 < 50", [](auto&) {}, ADLocation::InShopVideo, Verdict::Allowed},
        {"ad removal", [](auto& s) { s.removeAd = true, s.ready = false; }, ADLocation::InShopVideo, Verdict::RemovedOrNone},
        {"no placement", [](auto&) {}, ADLocation::None, Verdict::RemovedOrNone},
        {"not ready", [](auto& s) { s.ready = false, s.row = nullptr; }, ADLocation::InShopVideo, Verdict::NotReady},
        {"not ready but ignored", [](auto& s) { s.ready = false, s.ignoreReady = true; }, ADLocation::InShopVideo, Verdict::Allowed},
        {"no row", [](auto& s) { s.row = nullptr; }, ADLocation::InShopVideo, Verdict::NoRow},
        {"closed", [&](auto& s) { s.row = &closed, s.completedLevels = 0; }, ADLocation::InShopVideo, Verdict::Closed},
        {"4 of 5 levels", [](auto& s) { s.completedLevels = 4, s.todayShowCount = 9; }, ADLocation::InShopVideo, Verdict::BelowBeginLevel},
        {"day cap", [](auto& s) { s.todayShowCount = 3, s.nowUnix = 1000; }, ADLocation::InShopVideo, Verdict::DayCapReached},
        {"60 s after the group's ad", [](auto& s) { s.nowUnix = 1060; }, ADLocation::InShopVideo, Verdict::CoolingDown},
        {"group never used", [](auto& s) { s.groupStamp = 0, s.nowUnix = 1767000000; }, ADLocation::InShopVideo, Verdict::Allowed},
        {"stamp far in the future", [](auto& s) { s.groupStamp = INT64_MAX; }, ADLocation::InShopVideo, Verdict::CoolingDown},
    };
    for (auto& c : cases) {
        auto s = base();
        c.change(s);
        int draws = 0;
        Verdict v = AdRules::Check(c.location, s, [&] { return ++draws, 49; });
        EXPECT_EQ(v, c.expected) << c.name << ": " << AdRules::ToString(v);
        // The draw callback runs once when the other checks have passed, and not at all when one
        // of them refuses.
        EXPECT_EQ(draws, v == Verdict::Allowed || v == Verdict::LostDraw ? 1 : 0) << c.name;
    }
}

TEST(AdRulesTest, TheDrawDecidesLastAgainstTheProbability) {
    Config::ADConfig row = Row();
    AdRules::PlacementState s;
    s.ready = true, s.row = &row, s.completedLevels = 9, s.nowUnix = 100000;
    EXPECT_EQ(AdRules::Check(ADLocation::InShopVideo, s, [] { return 50; }), Verdict::LostDraw);
    // The draw must be strictly below the probability, so 0 loses even with a draw of 0, and 100
    // wins with 99.
    row.Probability = 0;
    EXPECT_EQ(AdRules::Check(ADLocation::InShopVideo, s, [] { return 0; }), Verdict::LostDraw);
    row.Probability = 100;
    EXPECT_EQ(AdRules::Check(ADLocation::InShopVideo, s, [] { return 99; }), Verdict::Allowed);
}

TEST(AdRulesTest, TheLoadGateWaitsLongerAfterEachStartAndFreesAStaleLoad) {
    using S = AdRules::AdStatus;
    struct Case {
        const char* name;
        S status;
        int retry;
        float stamp, now;
        bool start;
        S after;
    };
    // The wait doubles with the retry count and stops growing at 64 s: 1 s for retry 0, 8 s for
    // retry 3, 64 s for retry 9. A load of 30 s still blocks, while one of 61 s counts as stale
    // and its unit is freed. The wait then applies as usual: 61 s is enough for retry 1 (2 s) but
    // not for retry 6 (64 s), which leaves the unit at NotFill.
    Case cases[] = {
        {"fresh unit at 0.5 s", S::NotFill, 0, 0, 0.5f, false, S::NotFill},
        {"fresh unit at 1 s", S::NotFill, 0, 0, 1.0f, true, S::Loading},
        {"three starts: 7.9 s later", S::NotFill, 3, 100, 107.9f, false, S::NotFill},
        {"three starts: 8 s later", S::NotFill, 3, 100, 108, true, S::Loading},
        {"loading refuses", S::Loading, 0, 100, 130, false, S::Loading},
        {"filled refuses", S::Filled, 0, 100, 130, false, S::Filled},
        {"loading for 61 s, retry 1", S::Loading, 1, 100, 161, true, S::Loading},
        {"loading for 61 s, retry 6", S::Loading, 6, 100, 161, false, S::NotFill},
        {"retry 9 waits 64 s", S::NotFill, 9, 100, 164, true, S::Loading},
    };
    for (auto& c : cases) {
        auto d = AdRules::LoadGate(c.status, c.retry, c.stamp, c.now);
        EXPECT_EQ(d.start, c.start) << c.name;
        EXPECT_EQ(d.status, c.after) << c.name;
    }
}
