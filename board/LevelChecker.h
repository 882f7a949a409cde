#pragma once

#include <string>
#include <vector>

#include "board/ThemedPuzzleLevel.h"
#include "config/RebusPictureCollectionConfig.h"

// The rules a level record must keep to be played; each fault is one sentence naming the question
// it concerns ("question 12 (APPLE): letter 5 at row 9, column 4 lies outside the 8 x 8 grid").
class LevelChecker {
public:
    static constexpr int kMaxGridSide = 30;

    // What every level needs (shipped, downloaded or stored): a usable grid, well-formed answers
    // and splits, letters inside the grid that agree where words cross, vertical groups in order,
    // plain picture names on group words. expectedId > 0 also refuses another level id.
    static std::vector<std::string> Check(const ThemedPuzzleLevel& level, int expectedId = 0);

    // What the shipped levels need beyond that.
    struct ShippedRules {
        // The folder holding CardImage/ (the asset root).
        std::string assetRoot;
        std::vector<Config::RebusPictureCollectionConfig> rebus;
    };
    static std::vector<std::string> CheckShipped(const ThemedPuzzleLevel& level, const ShippedRules& rules);

    // Letters A-Z in either case, words separated by single blanks, at least 2 letters.
    static bool IsWellFormedAnswer(const std::string& answer);
    // The letters of an answer without its blanks, upper-cased: what the board lays in cells.
    static std::string Letters(const std::string& answer);
};
