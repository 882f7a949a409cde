#pragma once

#include <vector>

#include "board/RuleBoard.h"

// The bees of a level's start and of the in-level video, and the coin words: which words get a
// bee, how many bees are spent, and the walk of one bee along its word.
namespace BoardRules {

// The bees a level may use.
inline constexpr int kMaxBeeCount = 3;
// During the free-bee period the player counts as owning at least this many.
inline constexpr int kFreeBees = 3;

// The unfinished words without a coin yet that still hold an open cell (a bee needs a cell to
// fill), in board order.
std::vector<int> BeeCandidates(const RuleBoard& board);

// How many bees may fly: at most one per candidate, the level's allowance (never below 0, also
// after reward bees) and the owned bees.
int BeeCount(int candidates, int extraBeeCount, int beeUsedCount, int ownedBees, bool freeBeePeriod);

// The bees taken from the inventory when count fly.
int BeesToSpend(int count, bool freeBeePeriod);

// The board's choice of count words among `words` (board order, horizontal words first): from the
// horizontal words in view first. Never more words than it can draw; count becomes their number.
std::vector<int> ChooseBeeWords(const RuleBoard& board, const std::vector<int>& words, int& count,
                                int rowCountInView, Rng& rng);

struct BeePlan {
    std::vector<int> words;  // one bee each; empty: no strip, nothing spent, the callback at once
    int spend = 0;
};
// The whole start-of-level choice.
BeePlan PlanUseBee(const RuleBoard& board, int extraBeeCount, int beeUsedCount, int ownedBees, bool freeBeePeriod,
                   int rowCountInView, Rng& rng);

// ---- one bee's walk ---------------------------------------------------------------------------

inline constexpr float kBeeStepTime = 0.08f;

struct BeeStep {
    int cell = -1;
    bool fill = false;  // the target: filled 0.7 s after its step; the others get a coin when open
    float at = 0;       // seconds after the bee reaches the word's last valid cell
};

struct BeeFlight {
    int target = -1;             // the word's first open cell; -1: no bee flies
    int lastValid = -1;          // where the bee arrives first
    std::vector<BeeStep> steps;  // from the last valid cell back to the target
    float walkTime = 0;          // the linear move onto the target
    float landAt = 0;            // the word is judged again (after the target's step)
    int coins = 0;               // added to the level's bee coins
};
BeeFlight PlanBeeFlight(const RuleBoard& board, int word);

// The cells of the coin words (board order) that get a coin at a level's start.
std::vector<int> CoinWordCells(const RuleBoard& board);

}  // namespace BoardRules
