/*
 * Pins down the stored form of a level and its questions, and the values worked out from them.
 * Records are parsed from JSON text or built in code, written, and read back, so defaults, key
 * order and null handling are all visible. Values derived from a question's type and group place
 * are written too, but reading computes them anew. The last test covers the text that tells where
 * an answer of several words is split.
 */
#include <gtest/gtest.h>

#include "board/ThemedPuzzleLevel.h"
#include "board/Util.h"

namespace {

ThemedPuzzleLevel FromText(const char* text) {
    return Engine::Json::parse(text).get<ThemedPuzzleLevel>();
}

TEST(LevelRecord, AbsentKeysKeepTheirDefaults) {
    auto level = FromText(R"({"Questions": [{"Answer": "CAT"}]})");
    EXPECT_EQ(level.ID, 0);
    EXPECT_EQ(level.SizeRow, 0);
    EXPECT_EQ(level.version, 0);
    EXPECT_FALSE(level.IsForcedUpdate);
    EXPECT_EQ(level.Theme, "");
    // ChooseThemes is optional: an absent key leaves it unset, which is different from an empty
    // list.
    EXPECT_FALSE(level.ChooseThemes.has_value());
    ASSERT_EQ(level.Questions.size(), 1u);
    const auto& q = level.Questions[0];
    EXPECT_EQ(q.Type, WordType::Horizontal);
    EXPECT_TRUE(q.IsHorizontal());
    EXPECT_EQ(q.banLetter, 0);
    EXPECT_EQ(q.Number, 0);
    EXPECT_FALSE(q.IsCoineWord);
    EXPECT_EQ(q.wordSplit, "");
}

TEST(LevelRecord, WritesEveryMemberInOrderAndReadsItBack) {
    ThemedPuzzleLevel level;
    level.ID = 7;
    level.SizeRow = 9;
    level.SizeCol = 8;
    level.version = 3;
    level.Theme = "Breakfast in Paris";
    level.IsForcedUpdate = true;
    level.ChooseThemes = std::vector<std::string>{"Tea", "Coffee"};
    ThemedPuzzleQuestion q;
    q.ID = 12;
    q.Clue = "Morning drink";
    q.Answer = "CAFE AU LAIT";
    // One length per word of the answer, spaces not counted: CAFE is 4, AU is 2, LAIT is 4.
    q.wordSplit = "4,2,4";
    q.SpriteName = "level1_1.png";
    q.PosX = 2;
    q.PosY = 1;
    q.Type = WordType::VerticalColored;
    q.banLetter = 1;
    q.VerticalWordGroup = 2;
    q.WordIndexInVerticalGroup = 3;
    q.IsCoineWord = true;
    q.Number = 5;
    // The second question stays at its defaults, to show how empty strings are written.
    level.Questions = {q, ThemedPuzzleQuestion{}};

    Engine::Json j = level;
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    // The list is not alphabetical, so the JSON type has to keep the order in which members were
    // written.
    EXPECT_EQ(keys, (std::vector<std::string>{"ID", "SizeRow", "SizeCol", "version", "Theme", "ThemeImage",
                                              "IsForcedUpdate", "Questions", "ChooseThemes"}));
    // An empty string is written as null, and the key is still there. Reading has to turn that
    // null back into an empty string for the comparison below to hold.
    EXPECT_TRUE(j["ThemeImage"].is_null());
    std::vector<std::string> qkeys;
    for (auto& [k, v] : j["Questions"][0].items()) qkeys.push_back(k);
    EXPECT_EQ(qkeys, (std::vector<std::string>{"ID", "Clue", "Answer", "wordSplit", "SpriteName", "PosX", "PosY",
                                               "Type", "banLetter", "VerticalWordGroup", "WordIndexInVerticalGroup",
                                               "IsCoineWord", "Number", "IsHorizontal", "IsVertical",
                                               "IsFirstInGroup"}));
    EXPECT_EQ(j["Questions"][0]["Type"], 5);
    EXPECT_EQ(j["Questions"][0]["IsVertical"], true);
    EXPECT_TRUE(j["Questions"][1]["Answer"].is_null());

    auto back = j.get<ThemedPuzzleLevel>();
    EXPECT_TRUE(back.SameRecord(level));
    // Number is compared on its own, so this check does not depend on SameRecord covering it.
    EXPECT_EQ(back.Questions[0].Number, 5);
}

TEST(LevelRecord, WrittenDerivedKeysAreIgnoredOnReading) {
    // The three derived keys contradict the stored type on purpose. Type 1 is horizontal, and a
    // horizontal word counts as first in its group even at place 2.
    auto level = FromText(R"({"Questions": [{"Type": 1, "WordIndexInVerticalGroup": 2,
        "IsHorizontal": false, "IsVertical": true, "IsFirstInGroup": false}]})");
    const auto& q = level.Questions[0];
    EXPECT_TRUE(q.IsHorizontal());
    EXPECT_FALSE(q.IsVertical());
    EXPECT_TRUE(q.IsFirstInGroup());
}

TEST(LevelRecord, DerivedValuesOverTypesAndGroupPlaces) {
    struct Case {
        int type;
        int place;
        bool horizontal, vertical, first;
    };
    // Types 1 and 4 are horizontal; 2, 3 and 5 are vertical; 0 and 6 are neither. A word is first
    // when it is horizontal or its place is 1, so type 0 at place 1 is first while type 6 at place
    // 0 is not.
    const Case cases[] = {
        {1, 0, true, false, true},   {4, 0, true, false, true},  {2, 1, false, true, true},
        {3, 2, false, true, false},  {5, 1, false, true, true},  {5, 3, false, true, false},
        {0, 1, false, false, true},  {6, 0, false, false, false},
    };
    for (const auto& c : cases) {
        ThemedPuzzleQuestion q;
        q.Type = WordType(c.type);
        q.WordIndexInVerticalGroup = c.place;
        SCOPED_TRACE("type " + std::to_string(c.type) + " place " + std::to_string(c.place));
        EXPECT_EQ(q.IsHorizontal(), c.horizontal);
        EXPECT_EQ(q.IsVertical(), c.vertical);
        EXPECT_EQ(q.IsFirstInGroup(), c.first);
    }
    // Place 1 makes a word first in its group even without a group number.
    ThemedPuzzleQuestion q;
    q.Type = WordType::Vertical;
    q.VerticalWordGroup = 0;
    q.WordIndexInVerticalGroup = 1;
    EXPECT_TRUE(q.IsFirstInGroup());
}

TEST(LevelRecord, WordSplitPositions) {
    struct Case {
        const char* text;
        std::vector<int> splits;
    };
    // Splits are running sums of the lengths without the final total: "3,4,5" gives 3 and 3+4=7,
    // and 12 is left out. A single positive number is returned as it is. Spaces around numbers are
    // accepted, but an empty part, a non-number or an overflow voids the whole text: 2000000000
    // twice sums to 4000000000, beyond a 32-bit int.
    const Case cases[] = {
        {"", {}},          {"5", {5}},         {" 5 ", {5}},          {"0", {}},           {"-2", {}},
        {"abc", {}},       {"3,5", {3}},       {"3,4,5", {3, 7}},     {"4,4,2", {4, 8}},   {"3,,5", {}},
        {"3,5,", {}},      {"0,5", {0}},       {"3, 5", {3}},         {"3,x", {}},         {"99999999999", {}},
        {"2000000000,2000000000,1", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::GetWordSplit(c.text), c.splits) << '"' << c.text << '"';
}

}  // namespace
