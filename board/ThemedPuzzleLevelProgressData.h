#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/CellState.h"
#include "engine/json/Json.h"

class BaseWord;

// What a level holds between plays: the player's entries, hints and bees, the play time and the
// per-question statistics. Public fields only; stored as one JSON object keyed by the field names.
struct BaseGameProgressData {
    // -1 until the level is first started.
    int LevelID = -1;
    bool SeeWrongUsed = false;
    bool SeeWrong = false;
    int SeeWrongFree = -1;
    float totalUsedSeconds = 0;
    int preBeeCoinCount = 0;
    int watchADCount = 0;
};

struct ThemedPuzzleLevelProgressData : BaseGameProgressData {
    // The four word maps are keyed by ProgressEntryKeys: the word's answer, with "#2", "#3" for
    // later words of the board that have the same answer.
    std::map<std::string, std::string> levelData;
    bool IsNewRecord = true;
    std::map<std::string, int> wordHints;
    std::map<std::string, bool> wordUseHint2;
    std::map<std::string, std::string> cellsState;
    int BeeUsedCount = 0;
    int hintCount = 0;
    // Never filled; kept so that stored records keep their shape.
    std::map<int, std::map<int, std::vector<int>>> flyMap;
    // Completion percentage, 0 to 100.
    int level_progress = 0;
    // Keyed by question ID.
    std::map<int, int> wrongTimesDic;
    std::map<int, int> finishSepDic;
    int SelectWordSequence = 0;
    std::vector<int> CompletedVerticalGroups;

    // Copies the board's words (board order) into the word maps and recounts level_progress.
    void CacheMemary(const std::vector<BaseWord*>& words);
    // The keys the words' entries are read under. A record written before later words of a shared
    // answer had keys of their own holds only the plain answer: those words read that entry.
    std::vector<std::string> ReadKeys(const std::vector<BaseWord*>& words) const;

    // The record's JSON text.
    std::string ToString() const;

private:
    // The horizontal words of the last copy. Not stored; valid only while that board lives.
    std::vector<const BaseWord*> horizontalWords;
};

// Per word, in board order: its answer, or answer + "#n" for the n-th word with that answer.
std::vector<std::string> ProgressEntryKeys(const std::vector<std::string>& answers);
std::vector<std::string> ProgressEntryKeys(const std::vector<BaseWord*>& words);

// The completion percentage over the cells of the horizontal words: filled x 100 / all, in single
// precision and truncated toward zero; 0 without cells.
int LevelProgressOf(const std::vector<CellState>& horizontalCells);

void to_json(Engine::Json& j, const ThemedPuzzleLevelProgressData& v);
// Keys are matched by name and unknown keys ignored; an absent or null member keeps the default
// (a null map reads as empty). Throws on a text that is no object or a member of the wrong type.
void from_json(const Engine::Json& j, ThemedPuzzleLevelProgressData& v);
