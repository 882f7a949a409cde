// The world's stored progress records: what a damaged one turns into.
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "framework/DataMgr.h"
#include "framework/PrefUtil.h"
#include "modes/ThemedPuzzleSystem.h"
#include "tests/framework/DataTestEnv.h"

using Framework::PrefUtil;

namespace {

class StoredProgressTest : public DataTestEnv {
protected:
    void SetUp() override {
        DataTestEnv::SetUp();
        Framework::DataMgr::Init();
        // Created after DataMgr::Init and anew for each test, so no record held in memory carries
        // over from another test.
        world = std::make_unique<ThemedPuzzleSystem>();
    }
    std::unique_ptr<ThemedPuzzleSystem> world;
};

TEST_F(StoredProgressTest, AnUnreadableRecordIsLoggedKeptAsideAndReplacedByAFreshOne) {
    // Rises with each text, so each one gets its own key and no record already held for an earlier
    // level answers for it.
    int level = 3;
    // Three kinds of damage: JSON that breaks off, valid JSON that is an array instead of an
    // object, and an object with a word where wordHints needs another type.
    for (const char* text : {"{\"LevelID\": 3, \"levelData\": ", "[]", R"({"LevelID": 3, "wordHints": {"SUN": "two"}})"}) {
        SCOPED_TRACE(text);
        const auto key = ThemedPuzzleSystem::ProgressKey(level);
        PrefUtil::SetString(key, text);
        Engine::LogCapture log;
        auto record = world->GetThemedPuzzleLevelProgressData(level);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->ToString(), ThemedPuzzleLevelProgressData{}.ToString());
        EXPECT_EQ(PrefUtil::GetString(key + ".Unreadable"), text) << "kept as it was stored";
        EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "kept under \"" + key + ".Unreadable\""));
        // Compares the pointers, not the contents: a second read must return the same object, or
        // changes made through the first would be lost.
        EXPECT_EQ(world->GetThemedPuzzleLevelProgressData(level), record) << "the fresh record is the one held";

        record->LevelID = level;
        world->CacheThemedPuzzleLevelProgressData(level, record);
        EXPECT_EQ(PrefUtil::GetString(key), record->ToString());
        EXPECT_EQ(PrefUtil::GetString(key + ".Unreadable"), text) << "storing the fresh one leaves the old aside";
        ++level;
    }
}

TEST_F(StoredProgressTest, ARecordWithNullMapsReadsWithEmptyOnesAndKeepsTheRest) {
    const auto key = ThemedPuzzleSystem::ProgressKey(5);
    // Null maps do not count as damage, so nothing is set aside. The other fields keep their
    // values, and the text key "1" in wrongTimesDic becomes the integer 1.
    PrefUtil::SetString(key, R"({"LevelID": 5, "totalUsedSeconds": 42, "levelData": null, "wordHints": null,
                                 "wordUseHint2": null, "cellsState": null, "wrongTimesDic": {"1": 2}})");
    auto record = world->GetThemedPuzzleLevelProgressData(5);
    EXPECT_EQ(record->LevelID, 5);
    EXPECT_EQ(record->totalUsedSeconds, 42.f);
    EXPECT_TRUE(record->levelData.empty());
    EXPECT_TRUE(record->cellsState.empty());
    EXPECT_EQ(record->wrongTimesDic, (std::map<int, int>{{1, 2}}));
    EXPECT_FALSE(PrefUtil::HasKey(key + ".Unreadable"));
}

}  // namespace
