/*
 * Turns the words on the board into a level's progress record and converts that record to and from
 * JSON. CacheMemary stores each word's state under a key made by ProgressEntryKeys and works out
 * the completion percent; ReadKeys picks the keys to read the state back with. Since keys depend
 * on word order, saving and reading must pass the words in the same order.
 */
#include "board/ThemedPuzzleLevelProgressData.h"

#include "board/BaseCell.h"
#include "board/BaseWord.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "framework/JsonField.h"

namespace {

// One field list serves both directions, with a const record for writing and a mutable one for
// reading, so the names cannot drift apart.
template <class J, class R, class Op>
void VisitFields(J& j, R& v, Op op) {
    op(j, "LevelID", v.LevelID);
    op(j, "SeeWrongUsed", v.SeeWrongUsed);
    op(j, "SeeWrong", v.SeeWrong);
    op(j, "SeeWrongFree", v.SeeWrongFree);
    op(j, "totalUsedSeconds", v.totalUsedSeconds);
    op(j, "preBeeCoinCount", v.preBeeCoinCount);
    op(j, "watchADCount", v.watchADCount);
    op(j, "levelData", v.levelData);
    op(j, "IsNewRecord", v.IsNewRecord);
    op(j, "wordHints", v.wordHints);
    op(j, "wordUseHint2", v.wordUseHint2);
    op(j, "cellsState", v.cellsState);
    op(j, "BeeUsedCount", v.BeeUsedCount);
    op(j, "hintCount", v.hintCount);
    op(j, "flyMap", v.flyMap);
    op(j, "level_progress", v.level_progress);
    op(j, "wrongTimesDic", v.wrongTimesDic);
    op(j, "finishSepDic", v.finishSepDic);
    op(j, "SelectWordSequence", v.SelectWordSequence);
    op(j, "CompletedVerticalGroups", v.CompletedVerticalGroups);
}

bool IsHorizontalWord(const BaseWord* w) {
    auto* word = dynamic_cast<const ThemedPuzzleNormalWord*>(w);
    return word && word->IsHorizontal();
}

}  // namespace

void to_json(Engine::Json& j, const ThemedPuzzleLevelProgressData& v) {
    j = Engine::Json::object();
    VisitFields(j, v, [](Engine::Json& out, const char* name, const auto& f) { Framework::JsonField::Write(out, name, f); });
}

void from_json(const Engine::Json& j, ThemedPuzzleLevelProgressData& v) {
    if (!j.is_object()) throw std::invalid_argument("a progress record is an object, not " + Engine::JsonInput::Quote(j));
    VisitFields(j, v, [](const Engine::Json& in, const char* name, auto& f) {
        // A null member would leave a map that breaks typing and re-application: keep the default.
        if (auto it = in.find(name); it != in.end() && it->is_null()) return;
        Framework::JsonField::Read(in, name, f);
    });
}

std::string ThemedPuzzleLevelProgressData::ToString() const {
    Engine::Json j;
    to_json(j, *this);
    return Engine::JsonUtil::Dump(j);
}

// The first use of an answer keeps it as its key and repeats get a number: CAT, DOG, CAT gives
// CAT, DOG, CAT#2. Without it, two words with the same answer would overwrite each other's entry.
std::vector<std::string> ProgressEntryKeys(const std::vector<std::string>& answers) {
    std::map<std::string, int> seen;
    std::vector<std::string> keys;
    keys.reserve(answers.size());
    for (const auto& answer : answers) {
        int n = ++seen[answer];
        keys.push_back(n == 1 ? answer : answer + "#" + std::to_string(n));
    }
    return keys;
}

std::vector<std::string> ProgressEntryKeys(const std::vector<BaseWord*>& words) {
    std::vector<std::string> answers;
    answers.reserve(words.size());
    for (auto* w : words) answers.push_back(w->Answer());
    return ProgressEntryKeys(answers);
}

int LevelProgressOf(const std::vector<CellState>& horizontalCells) {
    if (horizontalCells.empty()) return 0;
    int filled = 0;
    for (auto s : horizontalCells) filled += s == CellState::filled;
    // The cast drops the fraction: 2 of 3 cells give 66 and 199 of 200 give 99, so 100 means that
    // every cell is filled.
    return int(float(filled) * 100.f / float(horizontalCells.size()));
}

// Entries are overwritten by key and the maps are not cleared first. The list of horizontal words
// is rebuilt on each call and holds plain pointers, so it is valid only as long as the words are.
void ThemedPuzzleLevelProgressData::CacheMemary(const std::vector<BaseWord*>& words) {
    horizontalWords.clear();
    auto keys = ProgressEntryKeys(words);
    for (size_t i = 0; i < words.size(); ++i) {
        const auto* w = words[i];
        const auto& key = keys[i];
        levelData[key] = w->StateInfo();
        wordHints[key] = w->HintCount;
        // Only ever set here: a word without the hint leaves an earlier true in place.
        if (w->IsKeyboardHintUsed()) wordUseHint2[key] = true;
        cellsState[key] = w->CellsState();
        if (IsHorizontalWord(w)) horizontalWords.push_back(w);
    }
    std::vector<CellState> cells;
    // Vertical words are left out, so a cell where two words cross is not counted twice in the
    // percent.
    for (auto* w : horizontalWords)
        for (auto* c : w->Cells()) cells.push_back(c->State());
    level_progress = LevelProgressOf(cells);
}

std::vector<std::string> ThemedPuzzleLevelProgressData::ReadKeys(const std::vector<BaseWord*>& words) const {
    auto keys = ProgressEntryKeys(words);
    // Falls back to the plain answer when the record has no numbered entry: without CAT#2, the
    // second CAT reads the entry of the first. A first use already has its answer as key and is
    // left alone.
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] != words[i]->Answer() && !levelData.contains(keys[i])) keys[i] = words[i]->Answer();
    return keys;
}
