/*
 * Feeds level files from disk to the reader, the shipped-level rules and the checker program, and
 * compares the faults they give. The table kBroken names a fixture folder and the start of its
 * fault; one test goes through it in process, another hands all its files to a single checker run.
 * For the table, the expected level ID comes from the file name, so renaming a fixture changes
 * what is tested. Further tests cover folders, odd file names, and good files cut short or altered
 * in memory.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "board/LevelChecker.h"
#include "board/LevelFiles.h"
#include "board/LevelReader.h"
#include "config/ConfigJson.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = CLUEWAY_SOURCE_DIR "/tests/fixtures/levels";

// Binary mode keeps the bytes as they are, which the byte positions in the faults and the byte
// order mark depend on. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    return buf.str();
}

// The only level file of a fixture folder.
fs::path FileOf(const std::string& fixture) {
    // The first entry is taken and directory order is unspecified, so a second file in a fixture
    // folder would make the choice arbitrary. A missing folder throws; an empty one gives an empty
    // path.
    for (const auto& entry : fs::directory_iterator(kFixtures + "/" + fixture)) return entry.path();
    return {};
}

// 7.txt gives 7. A name that does not start with a number, such as seven.txt, makes stoi throw and
// gives 0, as does a number too large for int.
int IdOf(const fs::path& file) {
    try {
        return std::stoi(file.stem().string());
    } catch (...) {
        return 0;
    }
}

bool HasFault(const std::vector<std::string>& faults, const std::string& expected) {
    for (const auto& f : faults)
        if (f.starts_with(expected)) return true;
    return false;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

struct RunResult {
    int status = -1;
    std::string out;
};

RunResult RunChecker(const std::string& args) {
    RunResult r;
    // The arguments go to the shell unquoted, so the paths must hold no blanks or shell
    // characters. Error output is dropped: what is compared is standard output alone.
    std::string command = std::string(CHECK_LEVELS_EXE) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe)) r.out.append(buf, n);
    // pclose gives a wait status, not the exit code; WEXITSTATUS has a meaning only after a normal
    // exit, so a run ended by a signal becomes -1.
    int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Uses the real asset folder and its rebus table, so the picture and rebus fixtures depend on what
// those hold.
LevelChecker::ShippedRules Rules() {
    LevelChecker::ShippedRules rules;
    rules.assetRoot = CLUEWAY_ASSET_ROOT;
    rules.rebus = Config::TableFromText<Config::RebusPictureCollectionConfig>(
        ReadText(std::string(CLUEWAY_ASSET_ROOT) + "/Config/android_rebuspicturecollectionconfig_a.json"), "rebus");
    return rules;
}

// One broken rule a fixture, and the fault it must give. Shipped rules refuse the file only in the
// checker; every other fault refuses it in the reader as well.
struct Broken {
    const char* fixture;
    // The beginning of the fault, without the file name that Error() and the checker put before
    // it.
    const char* fault;
    bool shippedOnly = false;
};

// Some rows separate rules that are easy to mix up. For CRANE, the split 2,2 adds up to 4 instead
// of 5, while 2,3 adds up to 5 but cuts a one-word answer in two. DOG has letters 0 to 2, so
// banLetter 3 is the first value too high. id-other and file-name-other show one rule from both
// sides: the file holds 8 where 7 is asked for, and 7 where 8 is.
const Broken kBroken[] = {
    {"truncated", "not valid JSON at byte 121 (line 8, column 14): syntax error"},
    {"not-utf8", "not UTF-8 text (byte 162)"},
    {"not-object", "not a JSON object but an array"},
    {"too-deep", "refused: nested deeper than the limit of 128 levels at byte 150 (line 1, column 151)"},
    {"wrong-type", "\"SizeRow\" is a string, not a whole number"},
    {"number-too-big", "entry 2 of \"Questions\": \"PosX\" 99999999999 does not fit a whole number of the record"},
    {"fraction", "entry 2 of \"Questions\": \"PosY\" 4.5 is not a whole number"},
    {"questions-missing", "\"Questions\" is missing"},
    {"questions-not-list", "\"Questions\" is an object, not a list of questions"},
    {"null-question", "entry 2 of \"Questions\": null, not a question"},
    {"text-not-text", "entry 1 of \"Questions\": \"Clue\" is a number, not a text"},
    {"flag-not-flag", "entry 1 of \"Questions\": \"IsCoineWord\" is a string, not true or false"},
    {"id-below-1", "ID 0 is below 1"},
    {"id-other", "ID 8 is not the level asked for (7)"},
    {"grid-no-columns", "the grid of 4 rows and 0 columns is not 1 to 30 each way"},
    {"grid-too-tall", "the grid of 31 rows and 6 columns is not 1 to 30 each way"},
    {"no-word", "no question has an answer: the level has no word"},
    {"question-id-below-1", "question 0 (DOG): the question ID is below 1"},
    {"question-id-twice", "question ID 1 is used more than once"},
    {"type-outside", "question 2 (DOG): Type 6 is not 1 to 5"},
    {"answer-not-letters", "question 2 (D0G): the answer must be letters A-Z with single blanks"},
    {"answer-double-blank", "question 1 (CR  ANE): the answer must be letters A-Z with single blanks"},
    {"answer-one-letter", "question 2 (D): the answer must be letters A-Z with single blanks between words and at least 2 letters"},
    {"split-not-counts", "question 1 (CRANE): wordSplit \"2,,3\" is not two or more positive counts"},
    {"split-one-count", "question 1 (CRANE): wordSplit \"5\" is not two or more positive counts"},
    {"split-wrong-sum", "question 1 (CRANE): wordSplit \"2,2\" adds up to 4, the answer has 5 letters"},
    {"split-not-parts", "question 1 (CRANE): wordSplit \"2,3\" does not match the words of the answer (5)"},
    {"letter-outside", "question 2 (DOG): letter 3 at row 4, column 7 lies outside the 4 x 6 grid"},
    {"same-way-cell", "question 1 (CRANE) and question 5 (RAN) run the same way through row 2, column 3"},
    {"crossing-differs", "question 1 (CRANK) and question 4 (TEA) cross at row 2, column 6 with different letters (K, E)"},
    {"vertical-no-group", "question 4 (TEA): a vertical word needs a vertical group, it has 0"},
    {"horizontal-in-group", "question 2 (DOG): a horizontal word is in vertical group 2"},
    {"group-gap", "vertical groups 1, 3 do not run from 1 without gaps"},
    {"places-gap", "vertical group 1: places 1, 3 do not run from 1 to 2 once each"},
    {"places-order", "vertical group 1: places are out of order when the words are sorted by Type, then ID"},
    {"ban-letter-high", "question 2 (DOG): banLetter 3 must be 0 or more and below the 3 letters"},
    {"ban-letter-negative", "question 2 (DOG): banLetter -1 must be 0 or more and below the 3 letters"},
    {"number-negative", "question 2 (DOG): Number -1 is below 0"},
    {"picture-unsafe", "question 3 (ICED): picture name \"../settings.json\" is not a plain file name"},
    {"picture-not-group-word", "question 2 (DOG): only a vertical word of a group may have a picture"},
    {"theme-picture-unsafe", "theme picture name \"a/b.png\" is not a plain file name"},
    {"file-name-other", "ID 7 is not the level asked for (8)"},
    {"picture-not-shipped", "question 3 (ICED): picture \"nothing_here.png\" is not in CardImage/", true},
    {"rebus-unmatched", "rebus row 1 (level1_1.png): no question has its picture", true},
    {"theme-empty", "the Theme is empty", true},
    {"theme-picture", "ThemeImage \"level1_1.png\": shipped levels have no theme picture", true},
    {"not-connected", "question 5 (BUS): not connected to the rest of the board", true},
    {"answer-empty", "question 5: no answer", true},
    {"answer-twice", "question 5 (dog): the answer of question 2 again", true},
    {"horizontal-too-short", "question 2 (DO): a horizontal answer has 3 to 12 letters, this one 2", true},
    {"too-many-columns", "SizeCol 11 is over 10 columns", true},
    {"end-to-end", "question 2 (DOG) and question 5 (OWL) run end to end on row 4", true},
    {"first-vertical-words", "question 3 (ICE D): the first vertical word in board order must be a one-word answer", true},
    {"clue-missing", "question 2 (DOG): no clue", true},
    {"clue-long", "question 2 (DOG): the clue is over 80 characters", true},
    {"clue-holds-answer", "question 2 (DOG): the clue holds the answer", true},
};

TEST(LevelFiles, TheValidFixturePassesEverywhereWithOrWithoutAByteOrderMark) {
    for (const char* fixture : {"valid", "valid-bom"}) {
        auto file = FileOf(fixture);
        auto read = LevelReader::Read(ReadText(file), file.string(), 7);
        ASSERT_TRUE(read) << read.Error();
        EXPECT_EQ(read.level->Questions.size(), 4u);
        EXPECT_TRUE(LevelChecker::CheckShipped(*read.level, Rules()).empty());
        EXPECT_TRUE(LevelFiles::Check({file.string()}, CLUEWAY_ASSET_ROOT).empty());
    }
}

TEST(LevelFiles, EachBrokenFileIsRefusedByTheReaderWithItsFault) {
    auto rules = Rules();
    for (const auto& b : kBroken) {
        SCOPED_TRACE(b.fixture);
        auto file = FileOf(b.fixture);
        ASSERT_FALSE(file.empty());
        auto read = LevelReader::Read(ReadText(file), file.string(), IdOf(file));
        if (b.shippedOnly) {
            // The reader has to accept the file, or the fault could not be put down to the shipped
            // rules.
            ASSERT_TRUE(read) << read.Error();
            auto faults = LevelChecker::CheckShipped(*read.level, rules);
            EXPECT_TRUE(HasFault(faults, b.fault)) << Lines(faults);
        } else {
            EXPECT_FALSE(read.level.has_value());
            EXPECT_TRUE(HasFault(read.faults, b.fault)) << Lines(read.faults);
            EXPECT_TRUE(read.Error().starts_with(file.string() + ": ")) << read.Error();
        }
    }
}

TEST(LevelFiles, TheCheckerPrintsEachFaultAsFileAndFaultAndFails) {
    std::string args;
    // One run gets all the files, so a broken file must not keep the later ones from being
    // checked.
    for (const auto& b : kBroken) args += " " + FileOf(b.fixture).string();
    auto run = RunChecker(args);
    EXPECT_EQ(run.status, 1);
    for (const auto& b : kBroken) {
        std::string line = FileOf(b.fixture).string() + ": " + b.fault;
        // The added line breaks tie the match to the start of a line, the first line of the output
        // included. The end stays open, as the table holds beginnings.
        EXPECT_NE(("\n" + run.out).find("\n" + line), std::string::npos) << line;
    }
    auto fine = RunChecker(FileOf("valid").string());
    EXPECT_EQ(fine.status, 0);
    EXPECT_EQ(fine.out, "");
}

TEST(LevelFiles, AFolderMustHoldEveryLevelOfTheCityTablesAndNamesItsFiles) {
    auto run = RunChecker(kFixtures + "/valid");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(kFixtures + "/valid: level 1 of the city tables has no file 1.txt"), std::string::npos);
    EXPECT_NE(run.out.find("level 42 of the city tables has no file 42.txt"), std::string::npos);
    // Level 7 is there, and 43 lies past the last level of the tables; a table that grows changes
    // these numbers.
    EXPECT_EQ(run.out.find("no file 7.txt"), std::string::npos);
    EXPECT_EQ(run.out.find("level 43"), std::string::npos);

    auto named = RunChecker(FileOf("file-name-not-id").string() + " " + kFixtures + "/no-such-file.txt");
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.out.find("seven.txt: the file name is not a level ID"), std::string::npos);
    EXPECT_NE(named.out.find("no-such-file.txt: no such file or folder"), std::string::npos);
}

// Every way a shipped file can be cut short or have a value replaced by another kind: refused (or,
// for a harmless change, read) without a crash, a throw or a half-filled record.
TEST(LevelFiles, TruncatedAndRetypedFilesAreRefusedWithoutACrash) {
    std::vector<fs::path> files{FileOf("valid")};
    std::error_code noFolder;  // the shipped folder may not hold levels yet
    for (const auto& entry : fs::directory_iterator(std::string(CLUEWAY_ASSET_ROOT) + "/Levels", noFolder))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::string text = ReadText(file);
        // A cut before the last brace leaves the object open and so cannot be valid JSON; a cut
        // after it might lose just a line break and still read.
        size_t end = text.find_last_of('}');
        // About 60 cuts a file: 6000 bytes give steps of 100. The lower bound of 1 keeps the loop
        // moving for a text under 60 bytes.
        size_t step = std::max<size_t>(1, text.size() / 60);
        for (size_t cut = 0; cut < end; cut += step) {
            auto read = LevelReader::Read(std::string_view(text).substr(0, cut), "cut", IdOf(file));
            ASSERT_FALSE(read) << "cut at " << cut;
            ASSERT_FALSE(read.faults.empty());
        }

        auto json = Engine::Json::parse(text);
        const Engine::Json others[] = {"x", 1.5, nullptr, Engine::Json::array(), Engine::Json::object(), true, -1,
                                       2147483648LL, 1e300, Engine::Json::array({nullptr})};
        // target is json itself or a part of it, so changing a value through the iterator changes
        // the document that FromJson reads. It must be an object, as key() is not available for
        // lists. A failed ASSERT leaves just the lambda, which has to return nothing for that.
        auto retype = [&](Engine::Json& target, const std::string& where) {
            for (auto it = target.begin(); it != target.end(); ++it) {
                Engine::Json saved = it.value();
                for (const auto& other : others) {
                    it.value() = other;
                    auto read = LevelReader::FromJson(json, where + it.key(), IdOf(file));
                    // Some replacements do no harm, such as another text for a clue; then the
                    // level read must pass the rules too.
                    if (read) ASSERT_TRUE(LevelChecker::Check(*read.level, IdOf(file)).empty());
                    else ASSERT_FALSE(read.faults.empty());
                }
                // Put back before the next key, so one value at a time differs from the good file.
                // The question passes below also need Questions to be whole again.
                it.value() = saved;
            }
        };
        retype(json, "");
        // Every key of a question has the same kind of reading; two questions a file show it.
        for (size_t i = 0; i < json["Questions"].size() && i < 2; ++i) retype(json["Questions"][i], "question ");
    }
}

}  // namespace
