#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"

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
    // Keyed by the word's answer.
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

    // The record's JSON text.
    std::string ToString() const;
};

void to_json(Engine::Json& j, const ThemedPuzzleLevelProgressData& v);
// Keys are matched by name; an absent key keeps the default. Throws on a member of the wrong type.
void from_json(const Engine::Json& j, ThemedPuzzleLevelProgressData& v);
