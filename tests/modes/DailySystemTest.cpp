/*
 * Covers the daily challenge from its stored records to its display rules: day states and themes,
 * reward boxes, the theme poll, vote shares, the calendar grid, answer rows and win streaks. Tests
 * built on the fixture go through the shared DailySystem instance and DataMgr, so they set the
 * stored values first, make the call, then read the values back. The poll runs against a local
 * HTTP server and needs frames to be ticked before its answers arrive. The remaining tests call
 * plain functions with tables of cases.
 */
#include "modes/DailySystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "framework/DateMgr.h"
#include "framework/LocalData.h"
#include "support/HttpTestServer.h"
#include "support/RowCollector.h"
#include "tests/framework/DataTestEnv.h"

using Framework::DataMgr;
using TestSupport::HttpTestServer;
using State = DailySystem::DayItemState;

namespace {

class DailySystemTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        DataMgr::Init();
        LoadConfig();
    }
    static DailySystem& Daily() { return DailySystem::Instance(); }
    // Looks the day up with find, so that asking for a record never creates one and an empty
    // result proves that none exists.
    static std::optional<DailyConfig> Record(int level) {
        auto& days = DataMgr::DailyLevelState();
        auto it = days.find(DailySystem::DayKey(level));
        return it == days.end() ? std::nullopt : std::optional(it->second);
    }
    // The box table, planted in place of the shipped one.
    void PlantBoxes(std::vector<Config::DailyRewardConfig> rows) {
        // The shared table itself is overwritten, so DailySystemInit has to run again before the
        // new rows take effect.
        auto table = Framework::ConfigMgr::GetAll<Config::DailyRewardConfig>();
        ASSERT_TRUE(table);
        *table = std::move(rows);
        Daily().DailySystemInit();
    }
};

TEST_F(DailySystemTest, DayRecordsAreMadeByReadingAStateOrChoosingATheme) {
    EXPECT_EQ(Daily().GetSelectedThemeId(20221101), 0);
    EXPECT_FALSE(Record(20221101)) << "asking for the theme creates nothing";
    // Reading the state has a side effect: a day without a record gets one, marked Uncomplete with
    // theme 0.
    EXPECT_EQ(Daily().GetLevelState(20221101), int(State::Uncomplete));
    EXPECT_EQ(Record(20221101), (DailyConfig{int(State::Uncomplete), 0}));

    Daily().SetSelectedThemeId(20221102, 3);
    // Choosing a theme also creates the record but leaves its state at None.
    EXPECT_EQ(Record(20221102), (DailyConfig{int(State::None), 3}));
    Daily().ChangeLevelState(20221102, State::Complete);
    Daily().ChangeLevelState(20221103, State::Future);
    EXPECT_EQ(Record(20221102), (DailyConfig{int(State::Complete), 3})) << "the theme stays with the new state";
    EXPECT_EQ(Record(20221103), (DailyConfig{int(State::Future), 0}));
    Daily().ChangeLevelState(20221101, State::Complete);
    // Days 20221101 and 20221102 are Complete; the Future day is not counted.
    EXPECT_EQ(Daily().GetCompleteLevelsCount(), 2);
}

TEST_F(DailySystemTest, BoxesCycleThroughTheTable) {
    // Each row ends with its star count and reward id. The ids 2001 to 2003 must exist in the
    // loaded reward table, because an id without a row counts as no box.
    PlantBoxes({{1, 3, 2001}, {2, 4, 2002}, {3, 5, 2003}});
    struct Case {
        int index, next;
    };
    // Index i needs 3 + i stars and pays reward 2001 + i. After the third row the index returns to
    // 0, and at index 0 there is no previous reward.
    for (auto c : {Case{0, 1}, Case{1, 2}, Case{2, 0}}) {
        DataMgr::localData->DailyRewardIndex = c.index;
        EXPECT_EQ(Daily().GetRewardStarCount(), 3 + c.index);
        EXPECT_EQ(Daily().GetRewardConfig()->ID, 2001 + c.index);
        EXPECT_EQ(Daily().GetLastRewardConfig().has_value(), c.index > 0);
        Daily().AddLocalDailyRewardIndex();
        EXPECT_EQ(DataMgr::localData->DailyRewardIndex.Value(), c.next) << c.index;
    }
    DataMgr::localData->DailyRewardIndex = 2;
    EXPECT_EQ(Daily().GetLastRewardConfig()->ID, 2002);
    Daily().SaveStarProcess(4);
    EXPECT_EQ(Daily().LoadStarProcess(), 4);
    EXPECT_EQ(DataMgr::localData->StarProcess.Value(), 4);
}

TEST_F(DailySystemTest, ABoxWithoutARewardCountsAsNoBox) {
    struct Case {
        const char* name;
        std::vector<Config::DailyRewardConfig> rows;
        int index;
    } cases[] = {
        {"an empty table", {}, 0},
        {"a reward id naming no row", {{1, 3, 999999}}, 0},
        {"no stars needed", {{1, 0, 2001}}, 0},
        {"a position past the end", {{1, 3, 2001}}, 4},
    };
    for (auto& c : cases) {
        PlantBoxes(c.rows);
        DataMgr::localData->DailyRewardIndex = c.index;
        Engine::LogCapture log;
        EXPECT_FALSE(Daily().HasOpenableBox()) << c.name;
        // A box refused for bad data must also leave an error in the log, so that a broken table
        // does not go unnoticed.
        EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << c.name;
    }
    PlantBoxes({});
    DataMgr::localData->DailyRewardIndex = 3;
    EXPECT_EQ(Daily().GetRewardStarCount(), 0);
    EXPECT_FALSE(Daily().GetRewardConfig());
    // With no rows there is no length to wrap around, so the index goes from 3 to 4 and is not
    // reset.
    Daily().AddLocalDailyRewardIndex();
    EXPECT_EQ(DataMgr::localData->DailyRewardIndex.Value(), 4) << "with no rows the index only grows";
    // A complete row makes the box openable again, which shows that the refusals above came from
    // the rows and the index.
    PlantBoxes({{1, 3, 2001}});
    DataMgr::localData->DailyRewardIndex = 0;
    EXPECT_TRUE(Daily().HasOpenableBox());
}

TEST(DailyPollAnswer, ReadsFiguresAndRefusesTheRest) {
    using K = DailySystem::PollAnswer;
    // The expected kinds separate a proper answer without figures, where data is null or absent,
    // from a failed one: a failed request, a code other than 200, text that is not a JSON object,
    // or unusable counts. In the negative case -1 + 2 + 2 still equals the levelCount of 3, so a
    // matching sum does not excuse a negative count. In the next one the sum goes past the range
    // of int.
    struct Case {
        bool succeeded;
        const char* text;
        K kind;
    } cases[] = {
        {true, R"({"mId":104,"code":200,"data":{"levelCount":8,"id1Count":1,"id2Count":2,"id3Count":5}})", K::Figures},
        {true, R"({"mId":104,"code":200,"data":null})", K::NoData},
        {true, R"({"mId":104,"code":200})", K::NoData},
        {true, R"({"mId":104,"code":500,"data":{"levelCount":1}})", K::Failed},
        {false, R"({"code":200,"data":{}})", K::Failed},
        {true, "", K::Failed},
        {true, "<html>busy</html>", K::Failed},
        {true, R"([200])", K::Failed},
        {true, R"({"code":200,"data":{"levelCount":3,"id1Count":-1,"id2Count":2,"id3Count":2}})", K::Failed},
        {true, R"({"code":200,"data":{"levelCount":3,"id1Count":2147483647,"id2Count":2,"id3Count":2}})", K::Failed},
        {true, R"({"code":200,"data":{"levelCount":"3"}})", K::Failed},
    };
    for (auto& c : cases) {
        auto answer = DailySystem::ReadShowAnswer(c.succeeded, c.text);
        EXPECT_EQ(answer.kind, c.kind) << c.text;
        // Only Figures carries data; the other kinds leave the pointer null.
        EXPECT_EQ(answer.data != nullptr, c.kind == K::Figures) << c.text;
    }
    auto figures = DailySystem::ReadShowAnswer(true, cases[0].text).data;
    EXPECT_EQ(figures->levelCount, 8);
    EXPECT_EQ(figures->id1Count, 1);
    EXPECT_EQ(figures->id2Count, 2);
    EXPECT_EQ(figures->id3Count, 5);
}

TEST_F(DailySystemTest, PollMessagesReachTheGameServerAndItsAnswersReachTheCaller) {
    // Atomic, so the handler may read it on a different thread from the one that sets it.
    std::atomic<int> mode = 0;
    HttpTestServer server([&](const HttpTestServer::Request&) {
        switch (mode.load()) {
            case 0: return HttpTestServer::Response::Text(200, R"({"mId":104,"code":200,"data":{"levelCount":2,"id1Count":1,"id2Count":1,"id3Count":0}})");
            case 1: return HttpTestServer::Response::Text(200, R"({"mId":104,"code":200,"data":null})");
            case 2: return HttpTestServer::Response::Text(500, R"({"code":500})");
            case 3: return HttpTestServer::Response::Drop();
            default: return HttpTestServer::Response::Text(200, "not json");
        }
    });
    // Both addresses lead to the same server, so the test does not depend on which one is in use.
    TestSupport::SetSetting("GameServer.TestUrl", server.Url("/api"));
    TestSupport::SetSetting("GameServer.ReleaseUrl", server.Url("/api"));

    struct Case {
        int mode;
        bool called;
        bool figures;
        // Whether GetTmpThemeData still holds figures after the case. The order of cases matters:
        // null data keeps the figures of the case before it, while the HTTP 500 clears them. Mode
        // 0 then runs again so that the dropped connection has something to clear.
        bool keptFigures;
    } cases[] = {{0, true, true, true}, {1, false, false, true}, {2, true, false, false},
                 {0, true, true, true},  {3, true, false, false}, {4, true, false, false}};
    for (auto& c : cases) {
        mode = c.mode;
        // The server's list grows through all cases, so a new request is recognised by comparing
        // with the size before the call.
        size_t before = server.Requests().size();
        bool called = false;
        std::shared_ptr<DailySystem::ShowThemeData> got;
        Daily().RequestShowThemeData(20221101, [&](auto data) {
            called = true;
            got = data;
        });
        // For the null answer, called is already false as expected, so this wait ends as soon as
        // the request arrives.
        ASSERT_TRUE(TestSupport::TickUntil([&] { return server.Requests().size() > before && called == c.called; }))
            << c.mode;
        // A few more frames give an unwanted callback time to show itself before the checks.
        frames.Step(5);
        EXPECT_EQ(called, c.called) << c.mode;
        EXPECT_EQ(got != nullptr, c.figures) << c.mode;
        EXPECT_EQ(Daily().GetTmpThemeData() != nullptr, c.keptFigures) << c.mode;
    }
    auto show = Engine::Json::parse(server.Requests()[0].body);
    // Both sides are compared as parsed JSON, so spacing in the body does not matter.
    EXPECT_EQ(show, Engine::Json::parse(R"({"mId":104,"levelId":20221101})"));
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/json");

    size_t before = server.Requests().size();
    mode = 3;  // a vote that fails is simply dropped
    Daily().RequestChoiceUploadThemeData(20221101, 2);
    // The vote takes no callback, so the request reaching the server is the only thing to wait
    // for.
    ASSERT_TRUE(TestSupport::TickUntil([&] { return server.Requests().size() > before; }));
    EXPECT_EQ(Engine::Json::parse(server.Requests().back().body),
              Engine::Json::parse(R"({"mId":103,"levelId":20221101,"selectId":2})"));
}

TEST(DailyShares, VoteSharesAddUpToAHundredAndShowAsWholePercent) {
    // The first share absorbs the rounding error. Votes 1, 2, 5 round to 0.12, 0.25 and 0.62,
    // which make 0.99, so the first becomes 0.13. Votes 3, 3, 2 round to 0.38, 0.38 and 0.25,
    // which make 1.01, so it becomes 0.37. Votes 1, 2, 3 already reach 1.00 and the first share
    // stays 1/6. With no votes at all the shares are 0.
    struct Case {
        int c1, c2, c3;
        std::array<float, 3> shares;
        std::array<const char*, 3> shown;
    } cases[] = {
        {1, 1, 1, {0.34f, 1.f / 3, 1.f / 3}, {"34%", "33%", "33%"}},
        {1, 2, 5, {0.13f, 0.25f, 0.625f}, {"13%", "25%", "62%"}},
        {3, 3, 2, {0.37f, 0.375f, 0.25f}, {"37%", "38%", "25%"}},
        {1, 2, 3, {1.f / 6, 1.f / 3, 0.5f}, {"17%", "33%", "50%"}},
        {0, 0, 0, {0.f, 0.f, 0.f}, {"0%", "0%", "0%"}},
        {0, 0, 4, {0.f, 0.f, 1.f}, {"0%", "0%", "100%"}},
    };
    for (auto& c : cases) {
        auto s = DailySystem::CalculatePercentage(c.c1, c.c2, c.c3);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(s[k], c.shares[k], 1e-6) << c.c1 << c.c2 << c.c3 << " share " << k;
            // The share is rounded to two places before it is turned into text, so the three whole
            // percents shown add up to 100 when there are votes.
            EXPECT_EQ(DailyRules::PercentText(DailyRules::RoundHalfEven(s[k], 2), 2), c.shown[k]) << c.c1 << c.c2 << c.c3;
        }
    }
}

TEST(DailyShares, PercentTextRoundsHalvesToEvenWithNoTrailingZeros) {
    // decimals counts the places of the fraction, not of the percent: with 4, 0.12345 is 12.345
    // percent and becomes 12.34, as the half goes to the even digit. With 2, 0.125 goes down to
    // 12% and 0.135 up to 14%.
    struct Case {
        double fill;
        int decimals;
        const char* text;
    } cases[] = {{0.125, 2, "12%"},  {0.135, 2, "14%"},  {0.01, 2, "1%"},      {0.34, 2, "34%"},
                 {1.0, 2, "100%"},   {0.0, 2, "0%"},     {0.12345, 4, "12.34%"}, {0.33335, 4, "33.34%"},
                 {0.5, 4, "50%"},    {0.1001, 4, "10.01%"}};
    for (auto& c : cases) EXPECT_EQ(DailyRules::PercentText(c.fill, c.decimals), c.text) << c.fill;
}

TEST(DailyGrid, WeekdayOfTheFirstDaysAndCells) {
    // Weekdays count from 0 for Sunday to 6 for Saturday. The two Februaries cover a leap year and
    // a common one.
    struct Case {
        int year, month, first, days;
    } cases[] = {{2024, 9, 0, 30}, {2026, 8, 6, 31}, {2022, 11, 2, 30}, {2024, 2, 4, 29}, {2023, 2, 3, 28}};
    for (auto& c : cases) {
        EXPECT_EQ(DailyRules::FirstWeekday(c.year, c.month), c.first) << c.year << "-" << c.month;
        EXPECT_EQ(DailyRules::DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    }
    // A Sunday start fills from cell 0; a 31-day month starting on Saturday reaches cell 36.
    EXPECT_EQ(DailyRules::DayOfCell(2024, 9, 0), 1);
    // The day is cell - first weekday + 1, and 0 marks a cell outside the month. In September 2024
    // cell 29 is day 30 and cell 30 is blank; in August 2026 cell 36 gives 36 - 6 + 1 = 31.
    EXPECT_EQ(DailyRules::DayOfCell(2024, 9, 29), 30);
    EXPECT_EQ(DailyRules::DayOfCell(2024, 9, 30), 0);
    EXPECT_EQ(DailyRules::DayOfCell(2026, 8, 5), 0);
    EXPECT_EQ(DailyRules::DayOfCell(2026, 8, 6), 1);
    EXPECT_EQ(DailyRules::DayOfCell(2026, 8, 36), 31);
    EXPECT_EQ(DailyRules::AbbreviatedMonthName(9), "SEPT");
    EXPECT_EQ(DailyRules::AbbreviatedMonthName(11), "NOV");
    // A month outside 1 to 12 gives an empty name.
    EXPECT_EQ(DailyRules::AbbreviatedMonthName(0), "");
    EXPECT_EQ(DailyRules::AbbreviatedMonthName(13), "");
}

TEST(DailyThemeWord, AnswersFillRowsOfTwentyCharactersShortestFirst) {
    // The sorted lengths are 3, 4, 4, 5, 5, 6, 9. The first 5 starts row 1 although 3 + 4 + 4 + 5
    // is only 16, so the letters alone do not decide where a row breaks.
    auto p = DailyRules::PackThemeWords({"AAAAAAAAA", "BBBBB", "CCC", "DDDDDD", "EEEE", "FFFFF", "GGGG"});
    std::vector<size_t> lengths;
    for (auto& a : p.order) lengths.push_back(a.size());
    EXPECT_EQ(lengths, (std::vector<size_t>{3, 4, 4, 5, 5, 6, 9}));
    EXPECT_EQ(p.rows, (std::vector<int>{0, 0, 0, 1, 1, 1, 2}));
    // The single answer has 25 letters and lands in row 1, leaving row 0 empty.
    EXPECT_EQ(DailyRules::PackThemeWords({"ABCDEFGHIJKLMNOPQRSTUVWXY"}).rows, (std::vector<int>{1}))
        << "an answer longer than a row breaks before it";
    EXPECT_TRUE(DailyRules::PackThemeWords({}).rows.empty());
}

// Adds nothing to the fixture; it groups the streak tests while keeping the data set-up they need.
class DailyStreakTest : public DailySystemTest {};

TEST_F(DailyStreakTest, AWinCountsWholeLocalDaysSinceTheLastWin) {
    const Engine::DateTime now(2026, 3, 10, 9, 0, 0, Engine::DateTimeKind::Utc);
    struct Case {
        const char* name;
        std::optional<int> daysSinceLastWin;  // none: no win ever
        int streakBefore, maxBefore;
        int streakAfter, maxAfter;
        // Two days without a win restart the streak at 1, because the new win counts itself, and
        // the best streak stays at 9. The best moves only when it is passed, as from 5 to 6.
        bool addStreak;
    } cases[] = {
        {"same day", 0, 3, 5, 3, 5, false},
        {"next day", 1, 3, 5, 4, 5, true},
        {"next day past the best", 1, 5, 5, 6, 6, true},
        {"two days later", 2, 7, 9, 1, 9, true},
        {"no win ever", std::nullopt, 0, 0, 1, 1, true},
    };
    for (auto& c : cases) {
        DataMgr::SetDailyStreak(c.streakBefore);
        DataMgr::SetMaxDailyStreak(c.maxBefore);
        // The extra 8 hours put the last win at 01:00 UTC, so one day back means 32 hours before
        // now and still has to count as one day. MinValue stands for a player who never won.
        DataMgr::SetLastWinDailyDate(c.daysSinceLastWin ? now.AddDays(-*c.daysSinceLastWin).AddHours(-8)
                                                        : Engine::DateTime::MinValue());
        DailySystem::RecordDailyWin(now);
        EXPECT_EQ(DataMgr::DailyStreak(), c.streakAfter) << c.name;
        EXPECT_EQ(DataMgr::MaxDailyStreak(), c.maxAfter) << c.name;
        // The date moves to the new win in every case, even on the same day when the streak does
        // not change.
        EXPECT_EQ(DataMgr::LastWinDailyDate(), now) << c.name;
    }
}

TEST_F(DailyStreakTest, AtHomeAStreakEndsWhenMoreThanADayLiesSinceTheLastWin) {
    // One day back keeps the streak, since today's win can still continue it; two days back or no
    // win at all sets it to 0.
    struct Case {
        std::optional<int> daysSinceLastWin;
        int streakAfter;
    } cases[] = {{0, 4}, {1, 4}, {2, 0}, {std::nullopt, 0}};
    for (auto& c : cases) {
        DataMgr::SetDailyStreak(4);
        auto today = Framework::DateMgr::UtcNow();
        DataMgr::SetLastWinDailyDate(c.daysSinceLastWin ? today.AddDays(-*c.daysSinceLastWin) : Engine::DateTime::MinValue());
        DailySystem::DropBrokenStreak();
        EXPECT_EQ(DataMgr::DailyStreak(), c.streakAfter);
    }
    // The daily clock's offset counts: a win "yesterday" seen three days ahead is a broken streak.
    DataMgr::SetDailyStreak(4);
    // Stored from the engine's own clock, before the offset of 2 moves the daily clock: 1 + 2 = 3
    // days apart, beyond the one day allowed.
    DataMgr::SetLastWinDailyDate(Engine::Time::UtcNow().AddDays(-1));
    Framework::DateMgr::DailyOffsetDays() = 2;
    DailySystem::DropBrokenStreak();
    EXPECT_EQ(DataMgr::DailyStreak(), 0);
}

}  // namespace
