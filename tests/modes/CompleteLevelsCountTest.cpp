/*
 * Checks that the completed level count is made of all levels before the current city plus the
 * length of that city's completed list, and that a city id outside the table is clamped.
 */
#include <gtest/gtest.h>

#include "config/CityConfig.h"
#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "tests/framework/DataTestEnv.h"

using Framework::DataMgr;

class CompleteLevelsCountTest : public DataTestEnv {
protected:
    void SetUp() override {
        // The base environment comes first, then player data, then the tables the tests read.
        DataTestEnv::SetUp();
        DataMgr::Init();
        LoadConfig();
    }
};

TEST_F(CompleteLevelsCountTest, CountsTheCitysEarlierLevelsAndItsCompletedOnes) {
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    ASSERT_TRUE(cities && cities->size() >= 2);
    EXPECT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), 0);
    DataMgr::SetGameCityId(2);
    // With two levels listed, the sum is StartLevel - 1 earlier levels plus 2.
    DataMgr::CurrentCityLevelList() = {(*cities)[1].StartLevel, (*cities)[1].StartLevel + 1};
    EXPECT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), (*cities)[1].StartLevel - 1 + 2);
}

TEST_F(CompleteLevelsCountTest, ACityOutsideTheTableIsClampedAndLogged) {
    auto cities = Framework::ConfigMgr::GetAll<Config::CityConfig>();
    ASSERT_TRUE(cities && !cities->empty());
    struct Case {
        int city;
        int expected;
    };
    for (auto c : {Case{999, cities->back().StartLevel - 1}, Case{0, 0}, Case{-3, 0}}) {
        // A new capture for each case keeps an earlier case's error from satisfying the check.
        Engine::LogCapture log;
        DataMgr::SetGameCityId(c.city);
        EXPECT_EQ(ThemedPuzzleSystem::GetCompleteLevelsCount(), c.expected) << c.city;
        EXPECT_GE(log.Count(Engine::LogType::Error), 1u) << c.city;
    }
}
