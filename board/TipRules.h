#pragma once

#include <string_view>

#include "board/RuleBoard.h"

// The try-another-word tip: in which levels it watches, which wrong entries count, and where its
// button moves the focus.
namespace BoardRules {

inline constexpr int kTipLastLevel = 3;
inline constexpr float kTipWaitSeconds = 40.f;
inline constexpr int kTipWrongEntries = 5;

// The tip watches levels 1 to 3; a level id that does not read as a whole number keeps it off.
bool TipWatchesLevel(std::string_view levelId);

// A wrong entry counts for the current word: the same word when it is horizontal, else any word of
// its vertical group (the word itself when it has no group).
bool IsCurrentWord(const RuleBoard& board, int currentWord, int wrongWord);

// Where the tip's button moves the focus; -1 for nowhere. From a horizontal word: another unfinished
// word at random. From a vertical word: the first unfinished horizontal word crossing its group at
// an open cell, else one crossing it at a filled cell, else the first other unfinished horizontal
// word, else the first other unfinished word.
int GetNextTarget(const RuleBoard& board, int currentWord, Rng& rng);

}  // namespace BoardRules
