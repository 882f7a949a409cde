// The level's progress record as data: its JSON form, the entry keys, the percentage, and the play
// time a play collects.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "board/GameCollectData.h"
#include "board/ThemedPuzzleLevelProgressData.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Time.h"

namespace {

using Record = ThemedPuzzleLevelProgressData;

// Malformed text and a failed conversion both surface as exceptions here; the refusal test below
// relies on that.
Record Read(const std::string& text) { return Engine::Json::parse(text).get<Record>(); }

TEST(ProgressRecordJson, AFreshRecordIsWrittenWithEveryKeyInOrder) {
    auto expected = Engine::Json::parse(R"({"LevelID": -1, "SeeWrongUsed": false, "SeeWrong": false, "SeeWrongFree": -1,
        "totalUsedSeconds": 0, "preBeeCoinCount": 0, "watchADCount": 0, "levelData": {}, "IsNewRecord": true,
        "wordHints": {}, "wordUseHint2": {}, "cellsState": {}, "BeeUsedCount": 0, "hintCount": 0, "flyMap": {},
        "level_progress": 0, "wrongTimesDic": {}, "finishSepDic": {}, "SelectWordSequence": 0,
        "CompletedVerticalGroups": []})");
    // Both sides are parsed before the comparison, so spacing in the written text does not matter.
    EXPECT_EQ(Engine::Json::parse(Record{}.ToString()), expected);
}

TEST(ProgressRecordJson, ARecordReadsBackAsWritten) {
    Record r;
    r.LevelID = 12;
    r.totalUsedSeconds = 61.5f;
    r.preBeeCoinCount = 4;
    r.watchADCount = 1;
    // "SUN#2" is the key for the second word with the answer SUN, so two equal answers keep
    // separate entries.
    r.levelData = {{"SUN", "1A0"}, {"SUN#2", "S00"}};
    r.IsNewRecord = false;
    r.wordHints = {{"SUN", 2}};
    r.wordUseHint2 = {{"SUN#2", true}};
    r.cellsState = {{"SUN", "001"}};
    r.BeeUsedCount = 1;
    r.level_progress = 66;
    r.wrongTimesDic = {{1, 3}, {2, 0}};
    r.finishSepDic = {{1, 0}, {2, 1}};
    r.SelectWordSequence = 7;
    r.CompletedVerticalGroups = {2, 1};
    auto text = r.ToString();
    // Write, read and write again must give the same text. Nearly every member set above differs
    // from its default, so one lost on the way would show up as a changed text.
    EXPECT_EQ(Read(text).ToString(), text);
    // JSON object keys are strings, so the integer keys 1 and 2 are written as "1" and "2" and
    // must be turned back into numbers on reading.
    EXPECT_EQ(Engine::Json::parse(text)["wrongTimesDic"], Engine::Json::parse(R"({"1": 3, "2": 0})"));
}

struct ReadCase {
    const char* name;
    const char* text;
    // Each case sets only what should differ from the defaults, so a member changed by accident
    // makes the texts differ.
    std::function<void(Record&)> expect;  // applied to a fresh record
};

TEST(ProgressRecordJson, StoredTextsReadByNameKeepingDefaults) {
    // Key names are case-sensitive: "seewrong" counts as unknown and leaves SeeWrong false. A null
    // SeeWrongFree stays -1 and a null IsNewRecord stays true, rather than becoming zero or false.
    const ReadCase cases[] = {
        {"unknown keys are ignored, absent ones keep the default",
         R"({"Extra": [1, 2], "LevelID": 4, "levelData": {"SUN": "1A0"}, "seewrong": true})",
         [](Record& r) { r.LevelID = 4, r.levelData = {{"SUN", "1A0"}}; }},
        {"null members keep the default, maps read as empty",
         R"({"LevelID": null, "SeeWrongFree": null, "IsNewRecord": null, "levelData": null, "wordHints": null,
             "wordUseHint2": null, "cellsState": null, "flyMap": null, "wrongTimesDic": null, "finishSepDic": null,
             "CompletedVerticalGroups": null, "level_progress": 40})",
         [](Record& r) { r.level_progress = 40; }},
        {"a null letter string reads as empty", R"({"levelData": {"SUN": null}})",
         [](Record& r) { r.levelData = {{"SUN", ""}}; }},
        {"a whole number written with a fraction part", R"({"BeeUsedCount": 2.0})", [](Record& r) { r.BeeUsedCount = 2; }},
    };
    for (const auto& c : cases) {
        Record expected;
        c.expect(expected);
        EXPECT_EQ(Read(c.text).ToString(), expected.ToString()) << c.name;
    }
}

TEST(ProgressRecordJson, TextsThatAreNoRecordAreRefused) {
    // Refused are roots that are not objects, values of the wrong kind, and map keys that are not
    // numbers. 2.5 is no whole number, unlike the 2.0 accepted above, and 1 does not stand in for
    // true.
    for (const char* text : {"[]", "null", "7", R"({"wordHints": {"SUN": "two"}})", R"({"LevelID": 2.5})",
                             R"({"wrongTimesDic": {"first": 1}})", R"({"levelData": ["1A0"]})", R"({"IsNewRecord": 1})"})
        EXPECT_ANY_THROW(Read(text)) << text;
}

TEST(ProgressRecordKeys, LaterWordsOfOneAnswerAreNumberedInBoardOrder) {
    // Each answer has its own count: SUN at positions 0, 2 and 4 becomes SUN, SUN#2 and SUN#3. The
    // number depends on board order, so reordering equal answers would attach stored entries to
    // other words.
    EXPECT_EQ(ProgressEntryKeys(std::vector<std::string>{"SUN", "SEA", "SUN", "SEA", "SUN", "TEA"}),
              (std::vector<std::string>{"SUN", "SEA", "SUN#2", "SEA#2", "SUN#3", "TEA"}));
    EXPECT_TRUE(ProgressEntryKeys(std::vector<std::string>{}).empty());
}

TEST(ProgressRecordPercentage, FilledHorizontalCellsTruncated) {
    using S = CellState;
    // The share is rounded down: two filled cells of three are 66.67 percent and give 66. Typed
    // but unfilled cells add nothing, and an empty list gives 0 instead of dividing by zero.
    struct Case {
        std::vector<CellState> cells;
        int percent;
    } cases[] = {
        {{}, 0},
        {{S::filled, S::filled, S::normal}, 66},
        {{S::filled, S::inputted, S::normal}, 33},
        {{S::inputted, S::inputted, S::inputted}, 0},
        {std::vector<CellState>(7, S::filled), 100},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelProgressOf(c.cells), c.percent) << c.cells.size() << " cells";
}

// ---- play time --------------------------------------------------------------------------------

struct Step {
    // Counted from the start of the play, not from the previous step, so steps must be listed in
    // rising order.
    double at;  // seconds after the start
    enum { Lose, Gain, SetClockBack, Win } what;
};

struct PlayCase {
    const char* name;
    std::vector<Step> steps;
    double playSeconds;
};

struct RecordingCollect : ThemedPuzzleGameCollectData {
    // Stays at -1 until a win is reported, so a missing report cannot pass for a play time of 0.
    double reported = -1;
    void ReportWin(double playSeconds) override { reported = playSeconds; }
};

TEST(PlayTime, TimeOutOfFocusIsNotPlayed) {
    // Time between a loss and the next gain is taken off: 100 - (40 - 10) = 70. A second loss at
    // 20 does not move the start of the gap, or the result would be 80. A loss still open at the
    // win takes nothing off, so the stretch from 60 to 100 counts as played.
    const PlayCase cases[] = {
        {"always in focus", {{100, Step::Win}}, 100},
        {"one focus loss", {{10, Step::Lose}, {40, Step::Gain}, {100, Step::Win}}, 70},
        {"two focus losses", {{10, Step::Lose}, {20, Step::Gain}, {30, Step::Lose}, {50, Step::Gain}, {100, Step::Win}}, 70},
        {"a second loss keeps the first", {{10, Step::Lose}, {20, Step::Lose}, {40, Step::Gain}, {100, Step::Win}}, 70},
        {"a focus gain without a loss", {{10, Step::Gain}, {100, Step::Win}}, 100},
        {"a loss still open at the win", {{10, Step::Lose}, {40, Step::Gain}, {60, Step::Lose}, {100, Step::Win}}, 70},
        {"the wall clock set back: never below zero", {{10, Step::SetClockBack}, {20, Step::Win}}, 0},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh clock, installed before Init so that the start and all later
        // readings come from the same source.
        auto clock = std::make_shared<Engine::ManualClock>();
        Engine::Time::SetClock(clock);
        RecordingCollect data;
        data.Init(nullptr);
        double now = 0;
        for (const auto& s : c.steps) {
            // The clock moves by differences: going from a step at 10 to one at 40 advances it by
            // 30.
            clock->Advance(s.at - now);
            now = s.at;
            switch (s.what) {
            case Step::Lose: data.GameOnAppFocus(false); break;
            case Step::Gain: data.GameOnAppFocus(true); break;
            // One hour back outweighs the 20 s that pass in this case, so the plain difference
            // would be negative; the expected result is 0.
            case Step::SetClockBack: clock->SetUtcNow(Engine::Time::UtcNow().AddHours(-1)); break;
            case Step::Win: data.GameWin(); break;
            }
        }
        EXPECT_TRUE(data.isLevelFinish) << c.name;
        EXPECT_DOUBLE_EQ(data.reported, c.playSeconds) << c.name;
    }
}

}  // namespace
