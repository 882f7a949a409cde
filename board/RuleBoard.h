#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "board/CellState.h"

// The board as the reward, hint and tip rules read it: squares and words by index, no views. The
// board builds one from its cells and words when a rule is due; the rules answer with indices.
namespace BoardRules {

inline bool IsOpenState(CellState s) { return s == CellState::normal || s == CellState::inputted; }

struct RuleCell {
    int row = 0, col = 0;
    CellState state = CellState::normal;
    int hWord = -1;  // its horizontal word (index into RuleBoard::words), -1 for none
    int vWord = -1;  // its vertical word, -1 for none
    bool Crossing() const { return hWord >= 0 && vWord >= 0; }
};

struct RuleWord {
    int id = 0;               // the question's ID
    bool horizontal = false;  // Type 1 or 4; every other word counts as vertical here
    int group = 0;            // vertical word group, 0 for none
    int place = 0;            // 1-based place in the group
    int banLetter = 0;
    int length = 0;           // the answer's length; the first `length` cells are the valid ones
    bool complete = false;
    bool coinWord = false;
    bool hasCoin = false;     // its coin string holds a "1"
    std::vector<int> cells;   // indices into RuleBoard::cells, in word order
};

struct RuleBoard {
    std::vector<RuleCell> cells;
    std::vector<RuleWord> words;  // board order

    bool ValidWord(int w) const { return w >= 0 && w < int(words.size()); }
    bool ValidCell(int c) const { return c >= 0 && c < int(cells.size()); }
    bool Open(int c) const { return ValidCell(c) && IsOpenState(cells[size_t(c)].state); }

    // The word's open cells in word order.
    std::vector<int> OpenCells(int w) const {
        std::vector<int> out;
        if (!ValidWord(w)) return out;
        for (int c : words[size_t(w)].cells)
            if (Open(c)) out.push_back(c);
        return out;
    }
    // The word's first open cell; -1 when it has none.
    int FirstOpenCell(int w) const {
        if (!ValidWord(w)) return -1;
        for (int c : words[size_t(w)].cells)
            if (Open(c)) return c;
        return -1;
    }
    // The words that are not complete, in board order.
    std::vector<int> Unfinished() const {
        std::vector<int> out;
        for (int w = 0; w < int(words.size()); ++w)
            if (!words[size_t(w)].complete) out.push_back(w);
        return out;
    }
    // The word's first `length` cells.
    std::vector<int> ValidCells(int w) const {
        if (!ValidWord(w)) return {};
        const auto& word = words[size_t(w)];
        size_t n = std::min(word.cells.size(), size_t(std::max(word.length, 0)));
        return std::vector<int>(word.cells.begin(), word.cells.begin() + std::ptrdiff_t(n));
    }
};

// The rules draw from a generator the caller owns, so a seeded one replays a choice exactly.
using Rng = std::mt19937;

// A uniform index in [0, size); size must be positive.
inline size_t DrawIndex(Rng& rng, size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(rng); }

// count elements drawn at random without repetition, in draw order; the list itself, in its order,
// when it holds no more than count.
template <class T>
std::vector<T> PickFromList(const std::vector<T>& list, int count, Rng& rng) {
    if (count < 0 || size_t(count) >= list.size()) return list;
    std::vector<T> pool = list, drawn;
    drawn.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        size_t at = DrawIndex(rng, pool.size());
        drawn.push_back(pool[at]);
        pool.erase(pool.begin() + std::ptrdiff_t(at));
    }
    return drawn;
}

}  // namespace BoardRules
