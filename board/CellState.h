#pragma once

#include <cstdint>

// The state of a board square. Stored as numbers in no file, but reported by number.
enum class CellState { none = 0, normal = 1, filled = 2, inputted = 3, locked = 4 };

// The outcome of judging a word (or its vertical group).
enum class CheckAnswerResult { none = 0, right = 1, wrong = 2, miss = 3 };

// Background flags of a cell (BaseCell::bgFlag).
namespace CellFlags {
inline constexpr uint16_t Flag_Disable = 1;
inline constexpr uint16_t Flag_Normal = 2;
inline constexpr uint16_t Flag_Focus = 4;
inline constexpr uint16_t Flag_HintSel = 8;
inline constexpr uint16_t Flag_Wrong = 16;
inline constexpr uint16_t Flag_WordSel = 32;
inline constexpr uint16_t Flag_WordCompleted = 64;
}  // namespace CellFlags
