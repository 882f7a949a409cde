// Loads every shipped table through ConfigMgr, as start-up does, and checks what the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "config/ADConfig.h"
#include "config/CityConfig.h"
#include "config/ClassicFlyLetterConfig.h"
#include "config/ConfigJson.h"
#include "config/ConfigRange.h"
#include "config/CountryConfig.h"
#include "config/DailyRewardConfig.h"
#include "config/FlyLetterConfig.h"
#include "config/IAPProductConfig.h"
#include "config/IngameVideoRewardConfig.h"
#include "config/ItemsResourceConfig.h"
#include "config/PlayerSignConfig.h"
#include "config/RebusPictureCollectionConfig.h"
#include "config/RetentionTimeReportDataConfig.h"
#include "config/RewardConfig.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Time.h"
#include "framework/ConfigMgr.h"
#include "framework/GameTypes.h"
#include "platform/RemoteConfigFake.h"

using namespace Config;
using Framework::ConfigMgr;

namespace {

// Starts the config layer for a chosen locale, on a manual clock and a fake remote config, and
// gives the tests typed access to the loaded tables. LoadFor must run before Table, which throws
// when a table isn't there.
class ShippedTables : public ::testing::Test {
protected:
    void LoadFor(const char* locale) {
        // Set before Init, because the locale decides which country's files are loaded; the 1
        // overwrites a value already in the environment.
        setenv("LC_ALL", locale, 1);
        Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
        Platform::RemoteConfig::Install(std::make_unique<Platform::RemoteConfigFake>());
        auto init = ConfigMgr::Init();
        // Also lets the launch's fetch-and-activate finish.
        for (int i = 0; i < 20 && (!init.IsDone() || Engine::MainThread::PendingCount() > 0); ++i) {
            // Frames are run by hand, at most twenty of 1/60 s, a third of a second on the manual
            // clock. A load that never finishes therefore fails the assert below instead of
            // blocking the run.
            Engine::Time::Manual()->Advance(1.0 / 60);
            Engine::FrameLoop::Tick();
        }
        ASSERT_TRUE(init.IsDone());
        init.Result();  // rethrows a table that failed
    }
    void TearDown() override { unsetenv("LC_ALL"); }

    template <class T>
    const std::vector<T>& Table() {
        auto rows = ConfigMgr::GetAll<T>();
        // ASSERT needs a function that returns void, and this one returns a reference, so a
        // missing table ends the test through an exception.
        if (!rows) throw std::runtime_error("table missing");
        return *rows;
    }
};

// Rows are later picked by position, as in ads[inLevel - 1], which gives the right row only while
// row i holds id i + 1. The id is read through a callable because the rebus table names its field
// Id and not ID.
template <class T, class Id>
void ExpectIdsFromOneWithoutGaps(const std::vector<T>& rows, Id id, const char* table) {
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(id(rows[i]), int(i) + 1) << table << " row " << i;
}

std::set<int> RewardIds(const std::vector<RewardConfig>& rewards) {
    std::set<int> ids;
    // insert gives false in second when the id was there before, so a duplicate shows while the
    // set is built.
    for (auto& r : rewards) EXPECT_TRUE(ids.insert(r.ID).second) << "reward " << r.ID << " twice";
    return ids;
}

void ExpectRange(const std::string& text, const std::string& where) {
    auto r = ParseRange(text);
    // Leaves just this helper, so the caller still goes on to its other ranges; it also guards the
    // dereferences below.
    ASSERT_TRUE(r) << where << ": \"" << text << "\" is not a range";
    EXPECT_LE(r->first, r->second) << where;
    EXPECT_GE(r->first, 0) << where;
}

// Both ends count: "1,10" holds 1 and 10. A text that isn't a range holds nothing.
bool InRange(const std::string& text, int x) {
    auto r = ParseRange(text);
    return r && r->first <= x && x <= r->second;
}

void CheckFlyTable(const std::vector<ClassicFlyLetterConfig>& rows, const char* table) {
    ASSERT_FALSE(rows.empty()) << table;
    for (auto& row : rows) {
        std::string where = std::string(table) + " row " + std::to_string(row.ID);
        ExpectRange(row.LevelPosition, where + " LevelPosition");
        ExpectRange(row.LevelProgress, where + " LevelProgress");
        // Across starts at 3 and down at 2, as the accessors do; for a length without a column
        // they return null, which must not be dereferenced.
        for (int len = 3; len <= 12; ++len) ExpectRange(*row.HorizonQuestionLength(len), where + " horizontal " + std::to_string(len));
        for (int len = 2; len <= 12; ++len) ExpectRange(*row.VerticalQuestionLength(len), where + " vertical " + std::to_string(len));
    }
    // Every level of the world at every completion percentage has a deciding row.
    for (int level = 1; level <= 42; ++level)
        for (int progress = 0; progress <= 100; ++progress)
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](auto& r) {
                return InRange(r.LevelPosition, level) && InRange(r.LevelProgress, progress);
            })) << table << ": no row for level " << level << " at " << progress << "%";
}

}  // namespace

// Loads the US tables once and walks them in turn. The reward ids are collected first because
// cities, sign-in days, daily boxes and ads refer to them.
TEST_F(ShippedTables, EveryTableLoadsAndHoldsWhatTheGameReadsFromIt) {
    LoadFor("en_US.UTF-8");
    auto& rewards = Table<RewardConfig>();
    auto rewardIds = RewardIds(rewards);
    for (int fixed : {5001, 6001, 7001, 8001}) EXPECT_TRUE(rewardIds.count(fixed)) << "fixed reward " << fixed;

    // World: 4 countries, 7 cities of 6 levels, levels 1 to 42 in order.
    auto& cities = Table<CityConfig>();
    auto& countries = Table<CountryConfig>();
    ASSERT_EQ(cities.size(), 7u);
    ASSERT_EQ(countries.size(), 4u);
    ExpectIdsFromOneWithoutGaps(cities, [](auto& c) { return c.ID; }, "cities");
    ExpectIdsFromOneWithoutGaps(countries, [](auto& c) { return c.ID; }, "countries");
    // Each city has to start where the one before ended: 1 to 6, 7 to 12 and so on up to 37 to 42,
    // which leaves 43 after the seventh.
    int nextLevel = 1;
    for (auto& c : cities) {
        EXPECT_EQ(c.StartLevel, nextLevel) << "city " << c.ID;
        EXPECT_EQ(c.EndLevel - c.StartLevel + 1, 6) << "city " << c.ID;
        nextLevel = c.EndLevel + 1;
        // Subsection splits a city's six levels in two: a text such as 3;3 gives 3 + 3 = 6. The
        // ASSERT comes before the uses because a text that doesn't parse gives no pair to read.
        auto chests = ParsePair(c.Subsection);
        ASSERT_TRUE(chests) << "city " << c.ID << " Subsection";
        EXPECT_GT(chests->first, 0);
        EXPECT_EQ(chests->first + chests->second, c.EndLevel - c.StartLevel + 1) << "city " << c.ID;
        EXPECT_TRUE(rewardIds.count(c.Reward1ID)) << "city " << c.ID << " chest";
        EXPECT_TRUE(rewardIds.count(c.Reward2ID)) << "city " << c.ID << " map chest";
        EXPECT_FALSE(c.CityName.empty());
        EXPECT_FALSE(c.CityPic.empty());
    }
    EXPECT_EQ(nextLevel, 43);
    std::set<int> cityChests;
    for (auto& c : cities) EXPECT_TRUE(cityChests.insert(c.Reward1ID).second) << "one chest reward per city";
    int nextCity = 1;
    for (auto& c : countries) {
        EXPECT_EQ(c.StartCity, nextCity) << "country " << c.ID;
        EXPECT_LE(c.StartCity, c.EndCity);
        nextCity = c.EndCity + 1;
        // Countries 1 to 3 have CountryState true and two cities each, the fourth has it false and
        // one city: 3 * 2 + 1 = 7, so nextCity ends at 8.
        EXPECT_EQ(c.CountryState, c.ID <= 3) << "country " << c.ID;
        EXPECT_EQ(c.EndCity - c.StartCity + 1, c.ID <= 3 ? 2 : 1) << "country " << c.ID;
    }
    EXPECT_EQ(nextCity, 8);
    // Joins both tables: the fourth country starts at city 7, index 6, after six cities of six
    // levels, so at level 6 * 6 + 1 = 37.
    EXPECT_EQ(cities[size_t(countries[3].StartCity) - 1].StartLevel, 37);

    // Sign-in board: two weeks of days, each naming a reward.
    auto& sign = Table<PlayerSignConfig>();
    EXPECT_GE(sign.size(), 14u);
    for (auto& s : sign) EXPECT_TRUE(rewardIds.count(s.RewardId)) << "sign-in day " << s.ID;

    for (auto& d : Table<DailyRewardConfig>()) {
        EXPECT_GT(d.StarCount, 0);
        EXPECT_TRUE(rewardIds.count(d.RewardID)) << "daily box " << d.ID;
    }

    // Items: one row per item type the hints and the reward icons read; the first-run bag never
    // grants ad removal.
    auto& items = Table<ItemsResourceConfig>();
    // Reading a missing type through operator[] gives 0, so the comparison with 1 catches an
    // absent row as well as a doubled one.
    std::map<int, int> rowsOfType;
    for (auto& i : items) rowsOfType[i.ID]++;
    for (auto type : {EItemType::Coin, EItemType::Finger, EItemType::Bulb, EItemType::Lightning, EItemType::Bee,
                      EItemType::RemoveAD, EItemType::Timelimit8Bee})
        EXPECT_EQ(rowsOfType[int(type)], 1) << "item " << int(type);
    for (auto& i : items) {
        if (i.ID >= 11 && i.ID <= 13) {
            EXPECT_GT(i.Cost, 0) << "hint " << i.ID << " has a coin price";
        }
        if (i.ID == int(EItemType::RemoveAD) || i.ID == int(EItemType::Timelimit8Bee)) {
            EXPECT_EQ(i.DefaultCount, 0);
        }
        EXPECT_FALSE(i.Name.empty());
    }
    for (auto& r : rewards)
        if (r.ADItemCount > 0) {
            EXPECT_EQ(rowsOfType[r.ADItem], 1) << "reward " << r.ID << " video extra";
        }

    // Ads: the twelve placements, in order.
    auto& ads = Table<ADConfig>();
    ASSERT_EQ(ads.size(), 12u);
    // The order lets the checks below take a placement by id: id 5 is index 4 and id 11 is index
    // 10.
    ExpectIdsFromOneWithoutGaps(ads, [](auto& a) { return a.ID; }, "ads");
    for (auto& a : ads) {
        EXPECT_GE(a.Probability, 0);
        EXPECT_LE(a.Probability, 100);
    }
    EXPECT_TRUE(rewardIds.count(ads[0].RewardID)) << "the shop's video row names its reward";
    for (int inLevel : {5, 11}) {  // the in-level video buttons of the two game modes
        auto& a = ads[size_t(inLevel) - 1];
        EXPECT_GT(a.StayTime, 0);
        EXPECT_GT(a.WordWrongCount, 0);
        EXPECT_GT(a.LevelMaxCount, 0);
    }
    EXPECT_GT(ads[8 - 1].DayMaxCount, 0) << "a banner day cap of 0 keeps it off";

    // Store: a product of every type, three bee packs for the bee shop, distinct store ids.
    auto& products = Table<IAPProductConfig>();
    std::map<int, int> ofType;
    std::set<std::string> storeIds;
    for (auto& p : products) {
        ofType[p.ProductType]++;
        EXPECT_TRUE(storeIds.insert(p.ProductID).second) << p.ProductID;
        EXPECT_GT(p.ProductDollarPrice, 0);
        // The store hasn't described the products here, so GetPrice builds its text from the
        // dollar price.
        EXPECT_EQ(p.GetPrice().front(), '$');
        if (p.ProductType == int(IAPType::RemoveAd)) {
            EXPECT_GT(p.RemoveAD, 0);
        }
        if (p.ProductType == int(IAPType::Gift)) {
            EXPECT_TRUE(p.SubScript >= 0 && p.SubScript <= 2);
        }
    }
    // Counts on the types from Normal to BeePack having consecutive values; a type without a
    // product reads as 0 and fails.
    for (int type = int(IAPType::Normal); type <= int(IAPType::BeePack); ++type) EXPECT_GT(ofType[type], 0) << "type " << type;
    EXPECT_EQ(ofType[int(IAPType::BeePack)], 3);
    EXPECT_EQ(ofType[int(IAPType::Icebreak)], 1);

    // Fly letters.
    auto& fly = Table<FlyLetterConfig>();
    ASSERT_FALSE(fly.empty());
    for (auto* text : {&fly[0].HorizontalCount, &fly[0].Logic2CloseVerticalCount, &fly[0].Logic2OpenVerticalCount,
                       &fly[0].BanLetterCount})
        EXPECT_TRUE(ParsePair(*text)) << *text;
    CheckFlyTable(Table<ClassicFlyLetterConfig>(), "classic fly letters");
    auto& newRows = Table<ClassicFlyLetterNewConfig>();
    // Copying turns the rows into ClassicFlyLetterConfig, so one helper checks both tables.
    CheckFlyTable(std::vector<ClassicFlyLetterConfig>(newRows.begin(), newRows.end()), "new classic fly letters");

    // In-level video prizes: something to draw in the first three offers, which leave out rows 1 and 4.
    auto& prizes = Table<IngameVideoRewardConfig>();
    ExpectIdsFromOneWithoutGaps(prizes, [](auto& p) { return p.ID; }, "video prizes");
    // With rows 1 and 4 left out, at least one other row needs a Weight above 0, or a weighted
    // draw would have nothing to choose.
    EXPECT_TRUE(std::any_of(prizes.begin(), prizes.end(), [](auto& p) { return p.ID != 1 && p.ID != 4 && p.Weight > 0; }));
    for (auto& p : prizes) {
        EXPECT_TRUE(p.RewardType == 10 || p.RewardType == 22 || p.RewardType == 50) << p.ID;
        EXPECT_GT(p.RewardCount, 0);
    }

    auto& rebus = Table<RebusPictureCollectionConfig>();
    ExpectIdsFromOneWithoutGaps(rebus, [](auto& r) { return r.Id; }, "rebus pictures");
    for (auto& r : rebus) {
        EXPECT_TRUE(r.LevelId >= 1 && r.LevelId <= 42);
        EXPECT_FALSE(r.Picture.empty());
    }

    // Retention thresholds fall on the 5-second steps of the play-time counter, in rising order.
    int last = 0;
    for (auto& r : Table<RetentionTimeReportDataConfig>()) {
        EXPECT_GT(r.RetentionTime, last);
        EXPECT_EQ(r.RetentionTime % 5, 0);
        last = r.RetentionTime;
    }
}

// Loads the British tables through ConfigMgr and reads the US ones straight from their files, then
// compares them row by row with the names blanked out.
TEST_F(ShippedTables, BritishTablesDifferOnlyInNames) {
    LoadFor("en_GB.UTF-8");
    // Copies, since the names are blanked below and the tables held by ConfigMgr should stay as
    // loaded.
    auto gbCities = *ConfigMgr::GetAll<CityConfig>();
    auto gbCountries = *ConfigMgr::GetAll<CountryConfig>();
    auto us = [](const char* file) {
        std::ifstream in(std::string(CLUEWAY_ASSET_ROOT) + "/Config/" + file);
        std::stringstream buf;
        buf << in.rdbuf();
        return buf.str();
    };
    auto usCities = TableFromText<CityConfig>(us("cityconfig_android_us_a.json"), "us cities");
    auto usCountries = TableFromText<CountryConfig>(us("countryconfig_android_us_a.json"), "us countries");
    // Ends the test on a size mismatch, as the loops use one index for both vectors.
    ASSERT_EQ(gbCities.size(), usCities.size());
    ASSERT_EQ(gbCountries.size(), usCountries.size());
    bool someNameDiffers = false;
    for (size_t i = 0; i < gbCities.size(); ++i) {
        // Compared before the next line clears both names; afterwards they would look equal in
        // every row.
        someNameDiffers |= gbCities[i].CityName != usCities[i].CityName;
        gbCities[i].CityName = usCities[i].CityName = "";
        // Comparing the JSON covers all the fields a row is written with, without a list of them
        // here.
        EXPECT_EQ(RowToJson(gbCities[i]), RowToJson(usCities[i])) << "city " << i + 1;
    }
    for (size_t i = 0; i < gbCountries.size(); ++i) {
        someNameDiffers |= gbCountries[i].CountryName != usCountries[i].CountryName;
        gbCountries[i].CountryName = usCountries[i].CountryName = "";
        EXPECT_EQ(RowToJson(gbCountries[i]), RowToJson(usCountries[i])) << "country " << i + 1;
    }
    EXPECT_TRUE(someNameDiffers) << "the British files are loaded, not the others";
}
