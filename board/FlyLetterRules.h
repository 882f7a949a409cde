#pragma once

#include <functional>
#include <vector>

#include "board/RuleBoard.h"
#include "framework/GameTypes.h"

// Letters that fly from solved words into open cells of other words, and the reward letters of the
// in-level video: how many fly, which cells take them and where each comes from.
namespace BoardRules {

// ---- letter counts ----------------------------------------------------------------------------

// The fly-letter table's count for one completed word (the board asks the world with the level id,
// the word's length, the saved progress and its direction).
using FlyCountOf = std::function<int(const RuleWord&)>;

// Game mode Main: the sum over the words; a negative count from a bad table row adds nothing.
int GetNeedFlyCountMain(const RuleBoard& board, const std::vector<int>& words, const FlyCountOf& countOf);
// Game mode Daily: each word gives 1 or 2 letters with equal chance.
int GetNeedFlyCountDaily(int wordCount, Rng& rng);

// ---- targets ----------------------------------------------------------------------------------

// One entry of a word-to-cells map; a map is a list in its insertion order.
struct WordCells {
    int word = -1;
    std::vector<int> cells;
};
using WordCellsMap = std::vector<WordCells>;

// The unfinished words of one direction in ascending question ID, each with its open cells.
WordCellsMap CanFlyMap(const RuleBoard& board, bool horizontal);

// The list holds a cell with the same row and column as `cell`; false for -1.
bool CheckCellListIsContainsOneCell(const RuleBoard& board, const std::vector<int>& list, int cell);

// Game mode Daily: never a word's last open cell, a crossing cell only when both of its words keep
// an open cell afterwards; banLetter is not read. May return fewer than n cells.
std::vector<int> HandleCanFlyCellListDaily(const RuleBoard& board, WordCellsMap horizontalMap,
                                           WordCellsMap verticalMap, int n, Rng& rng);

// Game mode Main: the open cells of unfinished words that hold more open cells than their
// banLetter, crossing cells left out, each once, in the order first found.
std::vector<int> GetCanHintCells(const RuleBoard& board);
// n of those drawn at random; all of them, in order, when there are no more than n.
std::vector<int> GetHintCellsMain(const RuleBoard& board, int n, Rng& rng);

// A cell whose words still hold more open cells than they keep back. Nothing in the game asks it.
bool IsCanFly(const RuleBoard& board, int cell);

// ---- the flight after a completion -------------------------------------------------------------

struct LetterFlight {
    std::vector<int> words;    // the completed words sorted by question ID
    int count = 0;             // letters asked for
    std::vector<int> targets;  // the cells that receive a letter; empty: nothing flies
    std::vector<int> sources;  // per target, the cell its copy starts from
};

// The whole choice of one completion's letters. Modes other than Main and Daily fly nothing.
LetterFlight PlanLetterFlight(const RuleBoard& board, std::vector<int> completedWords, GameMode mode,
                              const FlyCountOf& countOf, Rng& rng);

// ---- reward letters of the in-level video -----------------------------------------------------

struct RewardCells {
    std::vector<int> cells;  // the reserved cells in the order taken
    std::vector<int> words;  // every word of those cells, each once: their progress is stored now
};

// The focused cell first (when open), then random open cells of the current word, then random open
// cells of unfinished horizontal words. curCell and curWord are -1 for none.
RewardCells GetUnFilledCells(const RuleBoard& board, int curCell, int curWord, int n, Rng& rng);

}  // namespace BoardRules
