/*
 * Drives a ThemedPuzzleSystem through level wins and compares the player's place, kept in DataMgr,
 * with what the system holds in memory and in the PrefUtil store. A win test sets the position
 * with Place, calls UpdateCurCountryAndCityLevelInfo once, then reads back the city, the completed
 * list or the resulting state. Other tests follow the cached playing level and the progress
 * records: served from memory, rebuilt from stored text, or counted as absent when that text can't
 * be read. The tables come from the loaded configuration, so the level numbers used here depend on
 * its layout of six levels a city.
 */
#include <gtest/gtest.h>

#include "board/LevelReader.h"
#include "engine/runtime/Log.h"
#include "engine/storage/PrefStore.h"
#include "framework/DataMgr.h"
#include "framework/PrefUtil.h"
#include "framework/ResMgr.h"
#include "modes/ThemePuzzleRemoteDataFetcher.h"
#include "modes/ThemedPuzzleSystem.h"
#include "tests/framework/DataTestEnv.h"

using Framework::DataMgr;
using Framework::PrefUtil;

namespace {

// The shipped world: cities of six levels, two cities a country, the fourth country's one city last.
class WorldProgressTest : public DataTestEnv {
protected:
    // The system is created last, when the data manager and the configuration are in place, and
    // anew for each test so that nothing it caches carries over.
    void SetUp() override {
        DataTestEnv::SetUp();
        DataMgr::Init();
        LoadConfig();
        world = std::make_unique<ThemedPuzzleSystem>();
    }
    // Sets both halves of the position: the ids and list in DataMgr and the system's own
    // currentLevelID, which have to agree because the win takes no arguments. The done list leaves
    // out the level about to be won.
    void Place(int country, int city, int level, std::vector<int> done) {
        DataMgr::SetGameCountryId(country);
        DataMgr::SetGameCityId(city);
        DataMgr::SetGameCurLevelId(level);
        DataMgr::CurrentCityLevelList() = std::move(done);
        world->currentLevelID = level;
    }
    static std::shared_ptr<ThemedPuzzleLevelProgressData> Progress(int percent) {
        auto p = std::make_shared<ThemedPuzzleLevelProgressData>();
        p->level_progress = percent;
        return p;
    }
    std::unique_ptr<ThemedPuzzleSystem> world;
};

TEST_F(WorldProgressTest, AMidCityWinAddsTheLevelAndMovesOn) {
    // With 1 to 4 listed, winning 5 makes five of the city's six levels, so the city stays open
    // and only the level moves on.
    Place(1, 1, 5, {1, 2, 3, 4});
    DataMgr::localData->CBBeeUsed = std::map<int, bool>{{5, true}, {2, true}};
    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(DataMgr::GameCurLevelId(), 6);
    EXPECT_EQ(DataMgr::CurrentCityLevelList(), (std::vector<int>{1, 2, 3, 4, 5}));
    // Only the won level's entry is dropped; level 2 keeps its entry although it is complete as
    // well.
    EXPECT_EQ(DataMgr::localData->CBBeeUsed.Value(), (std::map<int, bool>{{2, true}}));
    EXPECT_EQ(world->GetCompleteLevelsCount(), 5);
    EXPECT_EQ(world->GetThemedPuzzleLevelProgress(5), 100) << "a listed level is complete whatever is stored";
    EXPECT_EQ(DataMgr::localData->LastLevelState.Value(), 0);
}

TEST_F(WorldProgressTest, ACityEndMovesToTheNextCityAndForgetsOnlyWhatWasHeldInMemory) {
    // Level 6 is the sixth and last of city 1, so this win fills the city.
    Place(1, 1, 6, {1, 2, 3, 4, 5});
    // Level 3 goes through the system and is therefore held in memory. Level 20 is written
    // straight to the store under its two keys, so this system has never seen it.
    world->CacheThemedPuzzleLevelProgressData(3, Progress(40));
    PrefUtil::SetString(ThemedPuzzleSystem::ProgressKey(20), Progress(70)->ToString());
    PrefUtil::SetInt(ThemedPuzzleSystem::PercentKey(20), 70);
    // The fetcher is one shared instance, so the count is compared with this starting value and
    // not with a fixed number.
    int fetches = ThemePuzzleRemoteDataFetcher::DefaultInstance().FetchCount();

    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(DataMgr::GameCityId(), 2);
    EXPECT_EQ(DataMgr::GameCountryId(), 1);
    EXPECT_EQ(DataMgr::GameCurLevelId(), 7);
    EXPECT_TRUE(DataMgr::CurrentCityLevelList().empty());
    EXPECT_EQ(DataMgr::localData->LastLevelState.Value(), int(ThemedPuzzleLevelState::UnlockCity));
    EXPECT_EQ(world->themedPuzzleLevelState, ThemedPuzzleLevelState::UnlockCity);
    EXPECT_FALSE(DataMgr::localData->UnlockCountry.Value());
    // The current list is empty by now, so these six come from the finished city.
    EXPECT_EQ(world->GetCompleteLevelsCount(), 6);
    EXPECT_EQ(ThemePuzzleRemoteDataFetcher::DefaultInstance().FetchCount(), fetches + 1);

    // Level 3 loses its stored record along with the cached one, which is why its percent reads 0
    // instead of 40.
    EXPECT_FALSE(PrefUtil::HasKey(ThemedPuzzleSystem::ProgressKey(3)));
    EXPECT_EQ(world->GetThemedPuzzleLevelProgress(3), 0);
    EXPECT_EQ(world->GetThemedPuzzleLevelProgress(20), 70) << "not looked at this run: kept";
}

TEST_F(WorldProgressTest, ACountryEndOpensTheNextCountrysFirstCity) {
    // City 2 holds levels 7 to 12 and is the last of country 1, so winning 12 ends the city and
    // the country together. City ids run on across countries: the next place is country 2, city 3.
    Place(1, 2, 12, {7, 8, 9, 10, 11});
    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(DataMgr::GameCountryId(), 2);
    EXPECT_EQ(DataMgr::GameCityId(), 3);
    EXPECT_TRUE(DataMgr::localData->UnlockCountry.Value());
    EXPECT_EQ(DataMgr::localData->LastLevelState.Value(), int(ThemedPuzzleLevelState::UnlockContry));
    EXPECT_TRUE(DataMgr::CurrentCityLevelList().empty());
}

TEST_F(WorldProgressTest, TheWorldsEndIsRememberedInMemoryOnly) {
    // The stored state starts at a known 1, so a write made at the world's end would show in the
    // check below.
    DataMgr::localData->LastLevelState = 1;
    // Seven cities of six levels make 42, so this is the last win there is.
    Place(4, 7, 42, {37, 38, 39, 40, 41});
    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(world->themedPuzzleLevelState, ThemedPuzzleLevelState::End);
    EXPECT_EQ(DataMgr::localData->LastLevelState.Value(), 1);
    EXPECT_EQ(DataMgr::GameCityId(), 7);
    // The level number still goes up by one while the city stays. The completed count is 42: six
    // earlier cities give 36 and the current one adds 6.
    EXPECT_EQ(DataMgr::GameCurLevelId(), 43);
    EXPECT_EQ(world->GetCompleteLevelsCount(), 42);
    EXPECT_EQ(world->GetCompleteMaxLevelId(), 42);
}

TEST_F(WorldProgressTest, ACityNamingNoRowStopsAfterTheList) {
    Engine::LogCapture log;
    // No city has id 99. The won level joins the list before the row is looked up, so the list
    // changes while the city id does not.
    Place(1, 99, 5, {});
    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(DataMgr::GameCityId(), 99);
    EXPECT_EQ(DataMgr::CurrentCityLevelList(), std::vector<int>{5});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "CityConfig: no row with id 99"));
}

TEST_F(WorldProgressTest, ThePlayingCopyIsOneObjectUntilTheCityChanges) {
    EXPECT_EQ(world->GetPlayingPuzzleLevel(1), nullptr);
    auto read = LevelReader::ReadShipped(1);
    ASSERT_TRUE(read);
    // The level is copied to the heap because the cache shares ownership; the check after caching
    // compares pointers, not contents.
    auto level = std::make_shared<ThemedPuzzleLevel>(*read.level);
    world->CachePlayingPuzzleLevel(level);
    EXPECT_EQ(world->GetPlayingPuzzleLevel(1), level);

    // A changed city id makes the system let go of the object it held, so the next read builds a
    // new one from the stored text with equal contents.
    DataMgr::SetGameCityId(2);
    auto again = world->GetPlayingPuzzleLevel(1);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, level) << "read back from the store";
    EXPECT_TRUE(again->SameRecord(*level));
}

TEST_F(WorldProgressTest, UnreadableStoredValuesCountAsAbsent) {
    Engine::LogCapture log;
    // The closing brace is missing, so parsing fails; the bad copy is removed from the store and
    // the caller gets null.
    PrefUtil::SetString(ThemedPuzzleSystem::PlayingLevelKey(4), "{\"ID\": 4, \"Questions\": 7");
    EXPECT_EQ(world->GetPlayingPuzzleLevel(4), nullptr);
    EXPECT_FALSE(PrefUtil::HasKey(ThemedPuzzleSystem::PlayingLevelKey(4)));

    // A bad progress record is treated differently from a bad playing copy: the caller gets a
    // fresh record with LevelID -1, and the raw text is kept under a second key ending in
    // ".Unreadable".
    PrefUtil::SetString(ThemedPuzzleSystem::ProgressKey(4), "not json");
    auto record = world->GetThemedPuzzleLevelProgressData(4);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->LevelID, -1);
    EXPECT_EQ(PrefUtil::GetString(ThemedPuzzleSystem::ProgressKey(4) + ".Unreadable"), "not json");
    EXPECT_EQ(world->GetThemedPuzzleLevelProgress(4), 0);
    // The fallback of -1 tells a stored 0 from a missing key, so this proves that the read above
    // wrote its result.
    EXPECT_EQ(PrefUtil::GetInt(ThemedPuzzleSystem::PercentKey(4), -1), 0) << "derived once, then stored";
}

TEST_F(WorldProgressTest, AProgressRecordRoundTripsThroughItsStoredForm) {
    auto p = Progress(55);
    p->LevelID = 9;
    p->levelData["CAT"] = "1A0";
    p->wrongTimesDic[3] = 2;
    p->CompletedVerticalGroups = {1, 2};
    // 12.5 has an exact binary form, so comparing the texts does not depend on rounding.
    p->totalUsedSeconds = 12.5f;
    world->CacheThemedPuzzleLevelProgressData(9, p);

    // A second system has nothing in memory, so the record has to come from the store.
    ThemedPuzzleSystem fresh;
    auto back = fresh.GetThemedPuzzleLevelProgressData(9);
    EXPECT_EQ(back->ToString(), p->ToString());
    EXPECT_EQ(fresh.GetThemedPuzzleLevelProgress(9), 55);
    // The key is written even though this test never touches that map.
    EXPECT_TRUE(Engine::Json::parse(p->ToString()).contains("flyMap"));
}

TEST_F(WorldProgressTest, RebusIdsMatchTheLevelsVersionAndPictures) {
    auto read = LevelReader::ReadShipped(1);
    ASSERT_TRUE(read);
    auto ids = ThemedPuzzleSystem::GetAllRebusId(*read.level);
    EXPECT_FALSE(ids.empty());
    // One version off is enough to get no ids at all, even though the pictures are unchanged.
    read.level->version += 1;
    EXPECT_TRUE(ThemedPuzzleSystem::GetAllRebusId(*read.level).empty());
}

}  // namespace

namespace {

// The world as shipped ends in a country announced as coming soon, whose last level is the last
// shipped level: winning it ends the world instead of reaching a level that does not exist.
TEST_F(WorldProgressTest, TheShippedWorldEndsInAComingSoonCountryAtTheLastShippedLevel) {
    auto countries = world->GetCountryConfigList();
    auto cities = world->GetCityConfigList();
    ASSERT_TRUE(countries && cities);
    const auto& last = countries->back();
    EXPECT_FALSE(last.CountryState);
    EXPECT_EQ(world->GetLasCityId(), last.EndCity);
    int lastLevel = cities->back().EndLevel;
    EXPECT_EQ(cities->back().ID, last.EndCity);
    for (int id = 1; id <= lastLevel; ++id) EXPECT_TRUE(LevelReader::ReadShipped(id)) << "level " << id;
    EXPECT_FALSE(Framework::ResMgr::AssetExists(ThemedPuzzleSystem::GetLevelFile(0, lastLevel + 1)));

    int lastCountry = last.ID, lastCity = last.EndCity;
    // City ids start at 1 and follow the row order, so city 7 is found at index 6.
    const auto& city = (*cities)[size_t(lastCity) - 1];
    std::vector<int> done;
    // The loop stops before EndLevel because that level is the one being won: a city of levels 37
    // to 42 gets 37 to 41 here.
    for (int id = city.StartLevel; id < city.EndLevel; ++id) done.push_back(id);
    Place(lastCountry, lastCity, city.EndLevel, done);
    world->UpdateCurCountryAndCityLevelInfo();
    EXPECT_EQ(world->themedPuzzleLevelState, ThemedPuzzleLevelState::End);
    EXPECT_EQ(DataMgr::GameCityId(), lastCity);
}

}  // namespace
