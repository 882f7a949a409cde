/*
 * Builds small levels in memory and checks which faults the level rules and the level reader
 * report for them. A shared good level is changed in a few places, and Has looks for a piece of
 * the expected message, so rewording a fault means changing it here too. The reader tests go
 * through JSON text, and the last one reads files under a temporary asset root, which has to be
 * set and initialized before the first read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "board/LevelChecker.h"
#include "board/LevelReader.h"
#include "engine/assets/Assets.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"

namespace fs = std::filesystem;

namespace {

ThemedPuzzleQuestion Word(int id, const char* answer, int x, int y, WordType type, int group = 0, int place = 0) {
    ThemedPuzzleQuestion q;
    q.ID = id;
    q.Clue = "A clue";
    q.Answer = answer;
    q.PosX = x;
    q.PosY = y;
    q.Type = type;
    q.VerticalWordGroup = group;
    q.WordIndexInVerticalGroup = place;
    return q;
}

// CAFE AU LAIT down the first column of a group, crossed by CAT; a multi-word answer across.
ThemedPuzzleLevel Level() {
    ThemedPuzzleLevel level;
    level.ID = 3;
    level.SizeRow = 10;
    level.SizeCol = 10;
    level.Theme = "Breakfast in Paris";
    // The ten letters without blanks fill columns 1 to 10 of row 1, and the split 4 + 2 + 4 counts
    // those same ten. CAT hangs from the C in column 1, EGG from the E in column 4.
    auto across = Word(1, "cafe au lait", 1, 1, WordType::Horizontal);
    across.wordSplit = "4,2,4";
    level.Questions = {across, Word(2, "CAT", 1, 1, WordType::Vertical, 1, 1),
                       Word(3, "EGG", 4, 1, WordType::VerticalCore, 1, 2)};
    return level;
}

bool Has(const std::vector<std::string>& faults, const std::string& part) {
    for (const auto& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(LevelChecker, AWellFormedLevelPassesWithLowerCaseLettersAndAMultiWordSplit) {
    auto faults = LevelChecker::Check(Level(), 3);
    // front() on an empty list would be undefined, but gtest evaluates the streamed part only when
    // the expectation fails.
    EXPECT_TRUE(faults.empty()) << faults.front();
}

TEST(LevelChecker, Answers) {
    struct Case {
        const char* answer;
        bool ok;
    };
    // Blanks may stand only singly between words. "A B" passes because the two-letter minimum
    // counts the whole answer, not each word.
    const Case cases[] = {{"AT", true},       {"ice cream", true}, {"CAFE AU LAIT", true}, {"A", false},
                          {" AT", false},     {"AT ", false},      {"ICE  CREAM", false},  {"CAFÉ", false},
                          {"ROCK'N", false},  {"A B", true},       {"", false},           {"TAB\tS", false}};
    for (const auto& c : cases) EXPECT_EQ(LevelChecker::IsWellFormedAnswer(c.answer), c.ok) << '"' << c.answer << '"';
}

TEST(LevelChecker, GroupAndSizeLimitsOfShippedLevels) {
    LevelChecker::ShippedRules rules{CLUEWAY_ASSET_ROOT, {}};
    auto level = Level();
    level.Questions[0].Clue = "Milky coffee";
    EXPECT_TRUE(LevelChecker::CheckShipped(level, rules).empty()) << LevelChecker::CheckShipped(level, rules).front();

    // Seven groups of one vertical word each, every one hanging from one long horizontal word.
    ThemedPuzzleLevel seven = level;
    // The first seven letters, A B S O L U T, are the first letters of the seven short words, so
    // each crossing agrees.
    seven.Questions = {Word(1, "ABSOLUTELY", 1, 1, WordType::Horizontal)};
    const char* downs[] = {"AT", "BE", "SO", "ON", "LO", "UP", "TO"};
    for (int i = 0; i < 7; ++i) seven.Questions.push_back(Word(i + 2, downs[i], i + 1, 1, WordType::Vertical, i + 1, 1));
    for (auto& q : seven.Questions) q.Clue = "A clue";
    EXPECT_TRUE(LevelChecker::Check(seven).empty());
    EXPECT_TRUE(Has(LevelChecker::CheckShipped(seven, rules), "7 vertical groups: a level has at most 6"));

    ThemedPuzzleLevel tall = level;
    // Twenty rows leave room for the 14 letters from row 1 down, so the level breaks the length
    // limit and not the grid.
    tall.SizeRow = 20;
    tall.Questions[1].Answer = "CONSTELLATIONS";
    EXPECT_TRUE(Has(LevelChecker::CheckShipped(tall, rules), "a vertical answer has 2 to 12 letters, this one 14"));
}

TEST(LevelChecker, CrossingLettersCompareWithoutLetterCase) {
    auto level = Level();
    level.Questions[1].Answer = "cat";
    EXPECT_TRUE(LevelChecker::Check(level).empty());
    level.Questions[1].Answer = "BAT";
    EXPECT_TRUE(Has(LevelChecker::Check(level), "cross at row 1, column 1 with different letters (C, B)"));
}

TEST(LevelChecker, ExtremePositionsAreOutsideTheGridWithoutOverflow) {
    // The last value is the smallest int, written as a subtraction because 2147483648 does not fit
    // an int. One step past either extreme would overflow, so the bounds must be tested without
    // such a sum.
    for (int x : {0, -5, 2147483647, -2147483647 - 1}) {
        auto level = Level();
        level.Questions[2].PosX = x;
        EXPECT_TRUE(Has(LevelChecker::Check(level), "question 3 (EGG): letter 1 at row 1, column ")) << x;
    }
}

TEST(LevelChecker, FaultsShowLevelTextsShortAndOnOneLine) {
    auto level = Level();
    // The line break must come out as a question mark, and the 300 characters below as the first
    // 40 and three dots.
    level.Questions[2].Answer = "EG\nG";
    level.Questions[2].wordSplit = std::string(300, '1');
    auto faults = LevelChecker::Check(level);
    ASSERT_FALSE(faults.empty());
    EXPECT_TRUE(Has(faults, "question 3 (EG?G): the answer must be letters"));
    EXPECT_TRUE(Has(faults, "wordSplit \"" + std::string(40, '1') + "...\" is not"));
    for (const auto& f : faults) EXPECT_LT(f.size(), 200u) << f;
}

TEST(LevelReader, TheStoredCopyWrittenByTheRecordReadsBack) {
    auto level = Level();
    level.Questions[0].IsCoineWord = true;
    level.Questions[0].Number = 2;
    Engine::Json stored = level;
    ASSERT_TRUE(stored["ThemeImage"].is_null());
    auto read = LevelReader::Read(stored.dump(), "themedPuzzle_level1.0_3", 3);
    ASSERT_TRUE(read) << read.Error();
    EXPECT_TRUE(read.level->SameRecord(level));
}

TEST(LevelReader, WholeNumbersThatDoNotFitAndHugeTextsAreRefused) {
    // One above the largest int, one below the smallest, a float far out of range, and 2 to the
    // power 64, which even an unsigned 64-bit number cannot hold.
    for (const char* text : {R"({"ID": 2147483648, "Questions": []})", R"({"ID": -2147483649, "Questions": []})",
                             R"({"ID": 1e300, "Questions": []})", R"({"ID": 18446744073709551616, "Questions": []})"}) {
        auto read = LevelReader::Read(text, "level.txt");
        EXPECT_FALSE(read);
        EXPECT_TRUE(Has(read.faults, "does not fit")) << text << " " << read.Error();
    }
    std::string huge = R"({"Questions": [], "Theme": ")" + std::string(2 << 20, 'A') + "\"}";
    auto read = LevelReader::Read(huge, "level.txt");
    EXPECT_TRUE(read.Error().starts_with("level.txt: refused: ")) << read.Error().substr(0, 80);
}

TEST(LevelReader, ShippedLevelsAreReadByIdFromTheAssetSystem) {
    auto root = fs::temp_directory_path() / ("clueway_levels_" + std::to_string(::getpid()));
    fs::create_directories(root / "Levels");
    Engine::Json good = Level();
    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before the assets start. The three bytes in front are the UTF-8 byte order mark, which the
    // reader must skip.
    std::ofstream(root / "Levels" / "3.txt") << "\xEF\xBB\xBF" << good.dump();
    std::ofstream(root / "Levels" / "4.txt") << good.dump();  // says it is level 3
    auto clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    Engine::Assets::SetRoot(root.string());
    auto init = Engine::Assets::Initialize();
    // Initialization advances with the frames, so the test ticks them itself, at most five.
    for (int i = 0; i < 5 && !init.IsDone(); ++i) {
        clock->Advance(1.0 / 60);
        Engine::FrameLoop::Tick();
    }

    auto three = LevelReader::ReadShipped(3);
    EXPECT_TRUE(three) << three.Error();
    EXPECT_EQ(LevelReader::ReadShipped(4).Error(), "Levels/4.txt: ID 3 is not the level asked for (4)");
    auto missing = LevelReader::ReadShipped(5);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.Error().starts_with("Levels/5.txt: no asset has the address")) << missing.Error();
    fs::remove_all(root);
}

}  // namespace
