// The board and the level's progress record: every key copies the words into the controller's
// record, and a resumed board re-applies it.
#include "board/ThemedPuzzleLevelProgressData.h"
#include "tests/board/BoardTestEnv.h"

namespace {

// Takes snapshots of a running board's words, so that a test can compare them before and after a
// record is written and re-applied. StartLevel1WithRecord() hands the controller an empty record
// once the level has started; a test that calls Start() alone plays without one.
class BoardProgress : public BoardTestEnv {
protected:
    // Level 1: MANGO, PLUM and MELON across (14 cells), APPLE down through all three.
    void StartLevel1WithRecord() {
        Start(LevelFrom(Shipped("1.txt")));
        record = std::make_shared<ThemedPuzzleLevelProgressData>();
        controller->SetLevelProgress(record);
    }
    // Holds copies, not pointers into the board, so a snapshot stays as it was while the words
    // change. The defaulted comparison lets EXPECT_EQ compare two whole boards at once.
    struct WordView {
        std::string state, coins;
        bool complete = false, hintUsed = false;
        int hints = 0;
        bool operator==(const WordView&) const = default;
    };
    static WordView View(const BaseWord* w) {
        // The values fill WordView by position, so their order must follow its fields.
        return {w->StateInfo(), w->CellsState(), w->IsComplete(), w->IsKeyboardHintUsed(), w->HintCount};
    }
    std::vector<WordView> Board() const {
        std::vector<WordView> all;
        for (auto* w : board->Words()) all.push_back(View(w));
        return all;
    }
    std::shared_ptr<ThemedPuzzleLevelProgressData> record;
};

TEST_F(BoardProgress, EveryKeyCopiesTheWordsIntoTheControllersRecord) {
    StartLevel1WithRecord();
    PastEntry();
    ASSERT_EQ(board->CurWord(), Word("APPLE"));
    Type("AP");
    // A 0 is an open cell, a letter a typed one. APPLE's A is also MANGO's second cell, so MANGO
    // becomes 0A000 although nothing was typed along it; the first P crosses no word.
    EXPECT_EQ(record->levelData, (std::map<std::string, std::string>{
                                     {"APPLE", "AP000"}, {"MANGO", "0A000"}, {"PLUM", "0000"}, {"MELON", "00000"}}));
    EXPECT_EQ(record->cellsState.at("PLUM"), "0000");
    EXPECT_EQ(record->wordHints.at("APPLE"), 0);
    EXPECT_TRUE(record->wordUseHint2.empty()) << "only a used keyboard hint is written";
    EXPECT_EQ(record->level_progress, 0) << "typed letters are not solved";

    Type("PLE");
    // A solved word turns from letters into 1s. MELON gets its 1 at the second cell, where APPLE's
    // E crosses it.
    EXPECT_EQ(record->levelData.at("APPLE"), "11111");
    EXPECT_EQ(record->levelData.at("MELON"), "01000");
    // APPLE solves one cell in each of the three words across: 3 of 5 + 4 + 5 = 14, or 21.4
    // percent, kept as 21. The two cells that belong to APPLE alone do not count.
    EXPECT_EQ(record->level_progress, 21) << "3 of the 14 cells across";
}

TEST_F(BoardProgress, ABoardWithoutARecordTypesAndCopiesNothing) {
    Start(LevelFrom(Shipped("1.txt")));
    PastEntry();
    Type("AP");
    EXPECT_EQ(Word("APPLE")->StateInfo(), "AP000");
}

// The maps are keyed by answer, as in the record. A word without an entry keeps what the board
// already has.
struct ApplyCase {
    const char* name;
    std::map<std::string, std::string> letters, coins;
    std::map<std::string, bool> hintUsed;
    const char* mango;  // MANGO's letters afterwards
    const char* mangoCoins;
    bool mangoComplete;
    bool mangoHintUsed;
};

// In the coin case the letters 10000 solve the first cell, so the coins 11001 arrive as 01001. In
// the last case the R stored for APPLE lands in the cell shared with MANGO, which then reads
// 0R000.
const ApplyCase kApplyCases[] = {
    {"AShortStringLeavesTheLaterCellsAsBuilt", {{"MANGO", "1A"}}, {}, {}, "1A000", "00000", false, true},
    {"ALongStringHasItsExtraCharactersIgnored", {{"MANGO", "11111111"}}, {}, {}, "11111", "00000", true, true},
    {"NoCoinOnASolvedCell", {{"MANGO", "10000"}}, {{"MANGO", "11001"}}, {}, "10000", "01001", false, true},
    {"AStoredFalseClearsTheKeyboardHint", {}, {}, {{"MANGO", false}}, "00000", "00000", false, false},
    {"LettersOfAnotherWordReachTheSharedCell", {{"APPLE", "R"}}, {}, {}, "0R000", "00000", false, true},
};

// GoogleTest finds this by its argument type and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const ApplyCase& c, std::ostream* os) { *os << c.name; }

class BoardReapply : public BoardProgress, public ::testing::WithParamInterface<ApplyCase> {};

TEST_P(BoardReapply, AStoredRecordIsReappliedWordByWord) {
    const auto& c = GetParam();
    StartLevel1WithRecord();
    // Starts from true so that a stored false differs from a missing entry: false clears the flag,
    // no entry leaves it.
    Word("MANGO")->SetKeyboardHintUsed(true);
    record->levelData = c.letters;
    record->cellsState = c.coins;
    record->wordUseHint2 = c.hintUsed;
    record->wordHints = {{"MANGO", 2}};
    board->RecoveryLastProgress();
    auto* mango = Word("MANGO");
    EXPECT_EQ(mango->StateInfo(), c.mango);
    EXPECT_EQ(mango->CellsState(), c.mangoCoins);
    EXPECT_EQ(mango->IsComplete(), c.mangoComplete);
    EXPECT_EQ(mango->IsKeyboardHintUsed(), c.mangoHintUsed);
    EXPECT_EQ(mango->HintCount, 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoardReapply, ::testing::ValuesIn(kApplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardProgress, ARecordCopiedBeforeAnyKeyLeavesTheBoardAsBuilt) {
    StartLevel1WithRecord();
    auto built = Board();
    board->CacheLevelProgress();
    EXPECT_EQ(record->levelData.at("MANGO"), "00000");
    auto stored = Engine::Json::parse(record->ToString()).get<ThemedPuzzleLevelProgressData>();
    *record = stored;
    // The assignment above changes the very object that was passed to the controller; pointing
    // record at a new object would not.
    board->RecoveryLastProgress();
    EXPECT_EQ(Board(), built);
    PastEntry();
    EXPECT_EQ(board->CurWord(), Word("APPLE")) << "the entry plays as on a new level";
}

TEST_F(BoardProgress, WhatWasTypedComesBackThroughTheStoredText) {
    StartLevel1WithRecord();
    PastEntry();
    Type("APPLE");
    // PLUM's second cell, whose answer is L. The U therefore stays a typed letter, and with the P
    // solved by APPLE the word reads 1U00.
    ASSERT_TRUE(TapCell(2, 2));
    Type("U");
    // The fourth cell is still open, so its coin can come back; a solved cell would not take one.
    Word("PLUM")->Cells()[3]->SetBeeCoin(true);
    Word("MELON")->SetKeyboardHintUsed(true);
    Word("MELON")->HintCount = 1;
    board->CacheLevelProgress();
    auto played = Board();
    auto text = record->ToString();

    // Wipes what the record has to bring back. Without this the comparison below would pass even
    // if nothing were restored.
    for (auto* w : board->Words()) {
        static_cast<ThemedPuzzleNormalWord*>(w)->SetStateInfo(std::string(w->Cells().size(), '0'));
        w->SetKeyboardHintUsed(false);
        w->HintCount = 0;
        for (auto* cell : w->Cells()) cell->SetBeeCoin(false);
    }
    *record = Engine::Json::parse(text).get<ThemedPuzzleLevelProgressData>();
    board->RecoveryLastProgress();
    EXPECT_EQ(Board(), played);
    EXPECT_EQ(Word("PLUM")->StateInfo(), "1U00");
}

// Two words with one answer: the fixture's DOG across and "dog" down, crossing at their O.
class SharedAnswer : public BoardProgress {
protected:
    void SetUp() override {
        BoardProgress::SetUp();
        Start(LevelFrom(CLUEWAY_SOURCE_DIR "/tests/fixtures/levels/answer-twice/7.txt"));
        record = std::make_shared<ThemedPuzzleLevelProgressData>();
        controller->SetLevelProgress(record);
        // Answer() is DOG for both words although the level writes one in lower case, so one
        // comparison finds the pair. The across word comes first, and it is the one stored under
        // the plain key.
        for (auto* w : board->Words())
            if (w->Answer() == "DOG") dogs.push_back(static_cast<ThemedPuzzleNormalWord*>(w));
        ASSERT_EQ(dogs.size(), 2u);
        ASSERT_TRUE(dogs[0]->IsHorizontal());
    }
    void ClearDogs() {
        for (auto* w : dogs) w->SetStateInfo("000");
    }
    std::vector<ThemedPuzzleNormalWord*> dogs;
};

TEST_F(SharedAnswer, EachWordKeepsItsOwnEntry) {
    // The shared O is 0 in both strings, so neither word writes into the other.
    dogs[0]->SetStateInfo("00G");
    dogs[1]->SetStateInfo("D00");
    dogs[1]->HintCount = 1;
    board->CacheLevelProgress();
    EXPECT_EQ(record->levelData.at("DOG"), "00G");
    EXPECT_EQ(record->levelData.at("DOG#2"), "D00");
    EXPECT_EQ(record->wordHints.at("DOG#2"), 1);

    ClearDogs();
    dogs[1]->HintCount = 0;
    board->RecoveryLastProgress();
    EXPECT_EQ(dogs[0]->StateInfo(), "00G");
    EXPECT_EQ(dogs[1]->StateInfo(), "D00");
    EXPECT_EQ(dogs[1]->HintCount, 1);
}

TEST_F(SharedAnswer, ARecordWithOnlyThePlainKeyGivesItToBoth) {
    // There is no DOG#2 entry, so the second word falls back to DOG.
    record->levelData = {{"DOG", "D0G"}};
    record->wordUseHint2 = {{"DOG", true}};
    board->RecoveryLastProgress();
    EXPECT_EQ(dogs[0]->StateInfo(), "D0G");
    EXPECT_EQ(dogs[1]->StateInfo(), "D0G");
    EXPECT_TRUE(dogs[1]->IsKeyboardHintUsed());
}

}  // namespace
