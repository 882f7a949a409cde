/*
 * Builds one level in code and compares it with a stored JSON text in both directions: dumped, it
 * must match the text exactly, and the parsed text must give the same record.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/ThemedPuzzleLevel.h"
#include "engine/json/Json.h"

namespace {

ThemedPuzzleLevel Level() {
    ThemedPuzzleLevel l;
    l.ID = 4;
    l.SizeRow = 5;
    l.SizeCol = 6;
    l.version = 2;
    l.Theme = "Rivers";
    ThemedPuzzleQuestion q;
    q.ID = 1;
    q.Clue = "Flows to the sea";
    q.Answer = "RIVER";
    q.PosX = 1;
    q.PosY = 2;
    // Stored as the number 2, and also the source of IsHorizontal false and IsVertical true.
    q.Type = WordType::Vertical;
    q.VerticalWordGroup = 1;
    q.WordIndexInVerticalGroup = 1;
    l.Questions = {q};
    l.ChooseThemes = std::vector<std::string>{"Rivers", "Seas"};
    return l;
}

}  // namespace

// As an earlier build wrote it: empty texts as null, the derived flags written, never read back.
TEST(StoredLevel, ALevelWrittenByAnEarlierBuildReadsBackAndIsWrittenTheSame) {
    const char* stored = R"({"ID":4,"SizeRow":5,"SizeCol":6,"version":2,"Theme":"Rivers","ThemeImage":null,"IsForcedUpdate":false,"Questions":[{"ID":1,"Clue":"Flows to the sea","Answer":"RIVER","wordSplit":null,"SpriteName":null,"PosX":1,"PosY":2,"Type":2,"banLetter":0,"VerticalWordGroup":1,"WordIndexInVerticalGroup":1,"IsCoineWord":false,"Number":0,"IsHorizontal":false,"IsVertical":true,"IsFirstInGroup":true}],"ChooseThemes":["Rivers","Seas"]})";
    // A text comparison, so the order of the keys and the nulls count too, not just the values.
    EXPECT_EQ(Engine::JsonUtil::Dump(Engine::Json(Level())), stored);
    auto read = Engine::Json::parse(stored).get<ThemedPuzzleLevel>();
    EXPECT_TRUE(read.SameRecord(Level()));
    // The stored null comes back as an empty string.
    EXPECT_EQ(read.ThemeImage, "");
}
