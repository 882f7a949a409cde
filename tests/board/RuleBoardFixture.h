#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "board/RuleBoard.h"

// A board for the rule tables, built word by word on a grid. Cell states are written one character
// a cell: '.' normal, 'I' typed, 'F' filled, 'L' locked, '-' none.
struct RuleBoardFixture {
    BoardRules::RuleBoard board;
    std::map<std::pair<int, int>, int> at;

    int Cell(int row, int col) {
        auto [it, added] = at.try_emplace({row, col}, int(board.cells.size()));
        if (added) board.cells.push_back({row, col, CellState::normal, -1, -1});
        return it->second;
    }

    // A word of `states.size()` cells from (row, col); returns its index.
    int Word(int id, bool horizontal, int row, int col, std::string_view states, int group = 0, int place = 0,
             int banLetter = 0) {
        int w = int(board.words.size());
        BoardRules::RuleWord word;
        word.id = id;
        word.horizontal = horizontal;
        word.group = group;
        word.place = place;
        word.banLetter = banLetter;
        word.length = int(states.size());
        for (int i = 0; i < int(states.size()); ++i) {
            int c = horizontal ? Cell(row, col + i) : Cell(row + i, col);
            auto& cell = board.cells[size_t(c)];
            (horizontal ? cell.hWord : cell.vWord) = w;
            if (states[size_t(i)] != '?') cell.state = State(states[size_t(i)]);
            word.cells.push_back(c);
        }
        board.words.push_back(word);
        return w;
    }

    BoardRules::RuleWord& operator[](int w) { return board.words[size_t(w)]; }
    CellState& StateAt(int row, int col) { return board.cells[size_t(at.at({row, col}))].state; }

    static CellState State(char c) {
        switch (c) {
            case 'I': return CellState::inputted;
            case 'F': return CellState::filled;
            case 'L': return CellState::locked;
            case '-': return CellState::none;
            default: return CellState::normal;
        }
    }
};
