/*
 * Checks how a tag's group is drawn, stored and read back. GetGroup looks in a JSON dictionary
 * kept in the preferences under LocalData.TagDic, and for the Level key it draws and saves a group
 * when none is there; SetGroup replaces the saved one. The tests write to the preferences before
 * their first TagMgr call, so that the first read finds the prepared value.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Log.h"
#include "engine/storage/PrefStore.h"
#include "framework/TagMgr.h"

using Framework::TagMgr;

TEST(TagMgr, TheLevelGroupIsDrawnOnceAndStored) {
    auto& prefs = Engine::Prefs::Get();
    // The test needs a store without the key, otherwise GetGroup would return an old group and
    // draw nothing.
    ASSERT_FALSE(prefs.HasKey("LocalData.TagDic"));
    TagGroup group = TagMgr::GetGroup(TagKey::Level);
    EXPECT_TRUE(group == TagGroup::A || group == TagGroup::B);
    EXPECT_EQ(prefs.GetString("LocalData.TagDic"), std::string(R"({"Level":)") + std::to_string(int(group)) + "}");
    // With two equally likely groups, fresh draws would match 20 times in a row about once in a
    // million runs, so repeated agreement means the stored group is used.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(TagMgr::GetGroup(TagKey::Level), group);
}

TEST(TagMgr, TheItemGroupIsAlwaysAAndStoresNothing) {
    EXPECT_EQ(TagMgr::GetGroup(TagKey::Item), TagGroup::A);
    EXPECT_EQ(TagMgr::ItemGroup(), TagGroup::A);
    EXPECT_FALSE(Engine::Prefs::Get().HasKey("LocalData.TagDic"));
}

TEST(TagMgr, AGroupStoredAtAnEarlierLaunchIsKept) {
    Engine::Prefs::Get().SetString("LocalData.TagDic", R"({"Level":1})");
    EXPECT_EQ(TagMgr::GetGroup(TagKey::Level), TagGroup::B);
}

TEST(TagMgr, SetGroupOverwritesAndSaves) {
    TagMgr::SetGroup(TagKey::Level, TagGroup::B);
    EXPECT_EQ(TagMgr::GetGroup(TagKey::Level), TagGroup::B);
    TagMgr::SetGroup(TagKey::Level, TagGroup::A);
    EXPECT_EQ(TagMgr::GetGroup(TagKey::Level), TagGroup::A);
    EXPECT_EQ(Engine::Prefs::Get().GetString("LocalData.TagDic"), R"({"Level":0})");
}

TEST(TagMgr, AnUnreadableStoredValueIsLoggedDeletedAndStartsEmpty) {
    Engine::Prefs::Get().SetString("LocalData.TagDic", "{broken");
    // The capture has to exist before GetGroup, because the read inside that call is what logs the
    // exception.
    Engine::LogCapture log;
    TagGroup group = TagMgr::GetGroup(TagKey::Level);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "LocalData.TagDic"));
    // Drawn anew and stored in place of the broken text.
    EXPECT_EQ(Engine::Prefs::Get().GetString("LocalData.TagDic"), std::string(R"({"Level":)") + std::to_string(int(group)) + "}");
}

TEST(TagMgr, AStoredGroupNumberThatDoesNotFitIsUnreadableNotAnotherGroup) {
    // 4294967297 would wrap to 1, group B.
    Engine::Prefs::Get().SetString("LocalData.TagDic", R"({"Level":4294967297})");
    Engine::LogCapture log;
    // The returned group is not checked: after the unreadable value either group may be drawn.
    TagMgr::GetGroup(TagKey::Level);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "LocalData.TagDic"));
}

// The stored user id is read once per run, so each id gets a process of its own.
TEST(TagMgr, ADrawWithAnEvenUserIdGivesA) {
    // The id ends in 4, an even digit, which gives A; the 7 in the next test is odd and gives B.
    Engine::Prefs::Get().SetString("PlatformUtil.userID", "abc4");
    EXPECT_EQ(TagMgr::GenerateRandomGroup(true), TagGroup::A);
}

TEST(TagMgr, ADrawWithAnOddUserIdGivesB) {
    Engine::Prefs::Get().SetString("PlatformUtil.userID", "abc7");
    EXPECT_EQ(TagMgr::GenerateRandomGroup(true), TagGroup::B);
    // The second call must agree with the first, since the result follows from the id and not from
    // chance.
    EXPECT_EQ(TagMgr::GenerateRandomGroup(true), TagGroup::B);
}

TEST(TagMgr, ADrawWithoutTheUserIdGivesBothGroups) {
    Engine::Prefs::Get().SetString("PlatformUtil.userID", "abc4");
    bool sawA = false, sawB = false;
    // The conditional picks which flag to set, and the loop ends once both are set. The even id
    // above would give A every time if it were used, so seeing B proves it was ignored.
    for (int i = 0; i < 200 && !(sawA && sawB); ++i) (TagMgr::GenerateRandomGroup(false) == TagGroup::A ? sawA : sawB) = true;
    EXPECT_TRUE(sawA && sawB);
}
