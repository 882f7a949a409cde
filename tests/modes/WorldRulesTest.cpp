/*
 * Runs the WorldRules functions on small tables built in memory, with no saved data behind them.
 * Win takes a place, the level won and the two tables, and returns a step holding the new place,
 * the state and the flags, so a case can compare the outcome field by field. Countries and Cities
 * build the shared world, and the numbers in the win cases follow from it. The remaining tests
 * cover which copy of a level is entered and how a fly letter row and column are picked.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "modes/WorldRules.h"

using namespace WorldRules;

namespace {

// Three countries of 2, 2 and 1 cities; every city holds three levels.
std::vector<Config::CountryConfig> Countries() {
    std::vector<Config::CountryConfig> rows(3);
    int firsts[] = {1, 3, 5}, lasts[] = {2, 4, 5};
    for (int i = 0; i < 3; ++i) {
        rows[i].ID = i + 1;
        rows[i].StartCity = firsts[i];
        rows[i].EndCity = lasts[i];
        // Only the third country has CountryState false; winning its last level still ends the
        // world in the usual way.
        rows[i].CountryState = i < 2;
    }
    return rows;
}

// City n holds levels 3n-2 to 3n: index 3 gives city 4 with levels 10 to 12.
std::vector<Config::CityConfig> Cities() {
    std::vector<Config::CityConfig> rows(5);
    for (int i = 0; i < 5; ++i) {
        rows[i].ID = i + 1;
        rows[i].StartLevel = i * 3 + 1;
        rows[i].EndLevel = i * 3 + 3;
    }
    return rows;
}

TEST(WorldWin, AdvancesThroughCitiesCountriesAndTheWorldsEnd) {
    struct Case {
        const char* name;
        Place before;
        // Kept apart from the place's current level because the two may differ, as in the last two
        // cases.
        int won;
        Place after;
        ThemedPuzzleLevelState state;
        // True when a city ends inside its country; a country end raises countryChanged instead,
        // and the world's end raises neither.
        bool cityCompleteDue;
        bool countryChanged;
    };
    using S = ThemedPuzzleLevelState;
    // The length of the list decides whether a city is finished, not which ids it holds. Winning 2
    // again leaves two of three entries, so the city stays open though the level goes from 3 to 4.
    // Winning 1 in city 3 makes a third entry beside 7 and 8, so the city ends and city 4 starts
    // at level 10. At a country end, winning 6 completes city 2, the EndCity of country 1, so
    // country 2 opens at its StartCity 3.
    const Case cases[] = {
        {"mid-city", {1, 1, 2, {1}}, 2, {1, 1, 3, {1, 2}}, S::None, false, false},
        {"city end inside its country", {1, 1, 3, {1, 2}}, 3, {1, 2, 4, {}}, S::UnlockCity, true, false},
        {"country end", {1, 2, 6, {4, 5}}, 6, {2, 3, 7, {}}, S::UnlockContry, false, true},
        {"world end keeps the full list", {3, 5, 15, {13, 14}}, 15, {3, 5, 16, {13, 14, 15}}, S::End, false, false},
        {"an id already listed still moves the level on", {1, 1, 3, {1, 2}}, 2, {1, 1, 4, {1, 2}}, S::None, false, false},
        {"an id outside the city counts toward it", {2, 3, 9, {7, 8}}, 1, {2, 4, 10, {}}, S::UnlockCity, true, false},
    };
    for (const auto& c : cases) {
        auto step = Win(c.before, c.won, Countries(), Cities());
        EXPECT_EQ(step.place, c.after) << c.name;
        EXPECT_EQ(step.state, c.state) << c.name;
        EXPECT_EQ(step.cityCompleteDue, c.cityCompleteDue) << c.name;
        EXPECT_EQ(step.countryChanged, c.countryChanged) << c.name;
        // finishedCity is checked only when the flag is set, and names the city being left, not
        // the one entered.
        if (c.cityCompleteDue) {
            EXPECT_EQ(step.finishedCity, c.before.city) << c.name;
        }
    }
}

TEST(WorldWin, ACityOrCountryNamingNoRowStopsAfterTheList) {
    // The first place names an unknown city and the second an unknown country. Both keep their
    // city, yet level 5 is listed and the current level becomes 6, because those updates come
    // before the rows are needed.
    for (Place p : {Place{1, 9, 5, {}}, Place{7, 1, 5, {}}}) {
        // Created inside the loop so that each place has to log its own error.
        Engine::LogCapture log;
        auto step = Win(p, 5, Countries(), Cities());
        EXPECT_TRUE(step.missingRow);
        EXPECT_EQ(step.place.currentLevel, 6);
        EXPECT_EQ(step.place.completed, std::vector<int>{5});
        EXPECT_EQ(step.place.city, p.city);
        EXPECT_GE(log.Count(Engine::LogType::Error), 1u);
    }
}

TEST(WorldWin, TheLastCityIsFoundWithoutReorderingTheTable) {
    auto countries = Countries();
    // After the swap the last row is country 1, whose EndCity is 2, so simply taking the last row
    // would give 2 instead of 5.
    std::swap(countries[0], countries[2]);
    auto before = countries;
    EXPECT_EQ(LastCityId(countries), 5);
    for (size_t i = 0; i < countries.size(); ++i) EXPECT_EQ(countries[i].ID, before[i].ID);
    // An empty table gives 0, which is no city's id here since ids start at 1.
    EXPECT_EQ(LastCityId({}), 0);
}

TEST(EntryChoice, PicksTheCopyByProgressVersionAndPictures) {
    ThemedPuzzleLevel d2, d2forced, s1;
    d2.ID = d2forced.ID = s1.ID = 7;
    d2.version = d2forced.version = 2;
    d2forced.IsForcedUpdate = true;
    s1.version = 1;
    // s2 matches the version of both downloads, while s1 stays one behind them.
    ThemedPuzzleLevel s2 = s1;
    s2.version = 2;
    struct Case {
        const char* name;
        int percent;
        const ThemedPuzzleLevel* downloaded;
        bool complete;
        const ThemedPuzzleLevel* saved;
        bool shipped;
        EntryChoice expected;
    };
    // A started level keeps its saved copy unless the download has another version, is forced and
    // has its pictures, all three at once. Saved version 1 against a forced, complete version 2
    // gives Downloaded, and that is the one case where the second value is true. Without a saved
    // copy the percent no longer matters: a complete download is taken first, then the shipped
    // level.
    const Case cases[] = {
        {"unstarted, complete download", 0, &d2, true, nullptr, true, {Source::Downloaded, false}},
        {"unstarted, a picture missing", 0, &d2, false, nullptr, true, {Source::Shipped, false}},
        {"unstarted, nothing downloaded", 0, nullptr, false, nullptr, true, {Source::Shipped, false}},
        {"started, same version", 40, &d2forced, true, &s2, true, {Source::Saved, false}},
        {"started, forced other version", 40, &d2forced, true, &s1, true, {Source::Downloaded, true}},
        {"started, forced other version missing a picture", 40, &d2forced, false, &s1, true, {Source::Saved, false}},
        {"started, other version not forced", 40, &d2, true, &s1, true, {Source::Saved, false}},
        {"completed level", 100, nullptr, false, &s1, true, {Source::Saved, false}},
        {"started without a saved copy enters as unstarted", 40, &d2, true, nullptr, true, {Source::Downloaded, false}},
        {"started without a saved copy or download", 40, nullptr, false, nullptr, true, {Source::Shipped, false}},
        {"no copy at all", 0, nullptr, false, nullptr, false, {Source::None, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseEntry(c.percent, c.downloaded, c.complete, c.saved, c.shipped), c.expected) << c.name;
}

TEST(FlyLetters, RangeTextsHoldBothEndsAndNothingElse) {
    struct Case {
        const char* text;
        int x;
        bool in;
    };
    // A range is exactly two numbers with both ends included, so "1,10" holds 1 and 10 but not 0
    // or 11. One number, three numbers or a letter hold nothing. Spaces are ignored, and a
    // reversed pair such as "4,2" is empty, not swapped.
    const Case cases[] = {{"1,10", 1, true},  {"1,10", 10, true}, {"1,10", 11, false}, {"1,10", 0, false},
                          {"5", 5, false},    {"1,2,3", 2, false}, {"a,3", 2, false},  {"", 0, false},
                          {" 2 , 4 ", 3, true}, {"4,2", 3, false}};
    for (const auto& c : cases) EXPECT_EQ(InRange(c.text, c.x), c.in) << '"' << c.text << "\" " << c.x;
}

TEST(FlyLetters, TheColumnFollowsDirectionAndLength) {
    Config::ClassicFlyLetterConfig row;
    row.HorizonQuestionLength3 = "h3";
    row.HorizonQuestionLength12 = "h12";
    row.VerticalQuestionLength2 = "v2";
    row.VerticalQuestionLength12 = "v12";
    struct Case {
        int length;
        bool horizontal;
        const char* column;  // null: no column
    };
    // Across, a length needs its own column, so 13 has none. Down, lengths above 12 share the
    // column for 12, so 14 gives "v12". The shortest with a column is 3 across and 2 down.
    const Case cases[] = {{3, true, "h3"},   {12, true, "h12"}, {13, true, nullptr}, {2, true, nullptr},
                          {2, false, "v2"},  {12, false, "v12"}, {14, false, "v12"}, {1, false, nullptr}};
    for (const auto& c : cases) {
        const std::string* got = FlyLetterColumn(row, c.length, c.horizontal);
        std::string want = c.column ? c.column : "(none)";
        EXPECT_EQ(got ? *got : "(none)", want) << c.length << (c.horizontal ? " across" : " down");
    }
}

TEST(FlyLetters, TheFirstRowHoldingLevelAndProgressDecides) {
    std::vector<Config::ClassicFlyLetterConfig> rows(3);
    // The first two rows overlap: level 1 at progress 0 fits both and the earlier row wins, while
    // progress 50 is past "0,49" and falls to the second.
    rows[0] = {.ID = 1, .LevelPosition = "1,10", .LevelProgress = "0,49"};
    rows[1] = {.ID = 2, .LevelPosition = "1,10", .LevelProgress = "0,100"};
    // A position that can't be read matches no level, so level 11 finds no row although the
    // progress fits.
    rows[2] = {.ID = 3, .LevelPosition = "bad", .LevelProgress = "0,100"};
    EXPECT_EQ(FlyLetterRow(rows, 1, 0)->ID, 1);
    EXPECT_EQ(FlyLetterRow(rows, 10, 50)->ID, 2);
    EXPECT_EQ(FlyLetterRow(rows, 11, 0), nullptr);
}

}  // namespace
