/*
 * Chooses which cells receive letters, reading a RuleBoard without changing it; words and cells
 * are passed as indices into its lists. PlanLetterFlight handles one completion: it sorts the
 * words, gets a count by game mode, picks targets by that mode's rule and pairs each target with a
 * source cell. GetUnFilledCells is a separate choice for reward letters and tracks its picks on
 * its own copy of the board. Random choices draw from the caller's Rng, so the order of the calls
 * affects the outcome.
 */
#include "board/FlyLetterRules.h"

#include <algorithm>
#include <climits>
#include <set>

namespace BoardRules {

namespace {

// Words with equal ids keep the order given. The indices are used unchecked, so callers must pass
// valid ones.
std::vector<int> SortedById(const RuleBoard& board, std::vector<int> words) {
    std::stable_sort(words.begin(), words.end(),
                     [&](int a, int b) { return board.words[size_t(a)].id < board.words[size_t(b)].id; });
    return words;
}

WordCells* Find(WordCellsMap& map, int word) {
    for (auto& entry : map)
        if (entry.word == word) return &entry;
    return nullptr;
}

void Remove(std::vector<int>& list, int value) {
    auto at = std::find(list.begin(), list.end(), value);
    if (at != list.end()) list.erase(at);
}

// Compares row and column instead of the index, so the square is found even when the other word
// lists it under a different cell index. Only the first match goes.
void RemoveSameSquare(const RuleBoard& board, std::vector<int>& list, int cell) {
    const auto& c = board.cells[size_t(cell)];
    auto at = std::find_if(list.begin(), list.end(), [&](int other) {
        return board.ValidCell(other) && board.cells[size_t(other)].row == c.row && board.cells[size_t(other)].col == c.col;
    });
    if (at != list.end()) list.erase(at);
}

}  // namespace

// ---- letter counts ----------------------------------------------------------------------------

int GetNeedFlyCountMain(const RuleBoard& board, const std::vector<int>& words, const FlyCountOf& countOf) {
    int sum = 0;
    // Counts of 3, -1 and 2 add up to 5. Invalid words add nothing, and an empty countOf makes the
    // sum 0.
    for (int w : words)
        if (board.ValidWord(w) && countOf) sum += std::max(0, countOf(board.words[size_t(w)]));
    return sum;
}

int GetNeedFlyCountDaily(int wordCount, Rng& rng) {
    std::uniform_int_distribution<int> oneOrTwo(1, 2);
    int sum = 0;
    // Three words give 3 to 6 letters; a wordCount of 0 or less draws nothing and gives 0.
    for (int i = 0; i < wordCount; ++i) sum += oneOrTwo(rng);
    return sum;
}

// ---- targets ----------------------------------------------------------------------------------

WordCellsMap CanFlyMap(const RuleBoard& board, bool horizontal) {
    WordCellsMap map;
    for (int w : SortedById(board, board.Unfinished()))
        if (board.words[size_t(w)].horizontal == horizontal) map.push_back({w, board.OpenCells(w)});
    return map;
}

bool CheckCellListIsContainsOneCell(const RuleBoard& board, const std::vector<int>& list, int cell) {
    if (!board.ValidCell(cell)) return false;
    const auto& c = board.cells[size_t(cell)];
    return std::any_of(list.begin(), list.end(), [&](int other) {
        return board.ValidCell(other) && board.cells[size_t(other)].row == c.row && board.cells[size_t(other)].col == c.col;
    });
}

// The maps come by value because the choice uses them up: they record what is still open while the
// board stays as it was. A placed letter leaves its word's list and the crossing word's, and a
// word down to one cell drops out. A single word with three open, uncrossed cells and n = 5
// therefore gives two cells: the third turn finds one cell left and removes the word.
std::vector<int> HandleCanFlyCellListDaily(const RuleBoard& board, WordCellsMap horizontalMap,
                                           WordCellsMap verticalMap, int n, Rng& rng) {
    std::vector<int> candidates;
    for (auto& e : horizontalMap) candidates.push_back(e.word);
    for (auto& e : verticalMap) candidates.push_back(e.word);
    std::vector<int> result;
    std::set<int> blocked;  // cells whose crossing word is down to one open cell
    std::uniform_int_distribution<int> draw(0, INT_MAX);

    auto mapOf = [&](int word) -> WordCellsMap& {
        return board.ValidWord(word) && board.words[size_t(word)].horizontal ? horizontalMap : verticalMap;
    };
    // One word's turn; false ends the whole choice.
    auto visit = [&](int w) -> bool {
        WordCells* own = Find(mapOf(w), w);
        if (!own) return false;
        auto& cells = own->cells;
        if (cells.size() < 2) {
            Remove(candidates, w);
            return true;
        }
        std::vector<int> drawable;
        for (int cell : cells)
            if (!blocked.count(cell)) drawable.push_back(cell);
        if (drawable.empty()) {
            Remove(candidates, w);
            return true;
        }
        int c = drawable[size_t(draw(rng)) % drawable.size()];
        const auto& square = board.cells[size_t(c)];
        // The word of the other direction through this square; when negative, the cell belongs to
        // w alone and only w's list shrinks.
        int x = board.words[size_t(w)].horizontal ? square.vWord : square.hWord;
        if (x < 0) {
            Remove(cells, c);
            result.push_back(c);
            return true;
        }
        // A crossing word without an entry in its map, or whose entry lacks this square, ends the
        // whole choice, and the cells found so far are returned.
        WordCells* crossing = Find(mapOf(x), x);
        if (!crossing) return false;
        if (crossing->cells.size() < 2) {
            // The cell stays open and is not drawn again: a word whose every remaining cell crosses
            // a spent word would otherwise be drawn for ever.
            Remove(candidates, x);
            blocked.insert(c);
            return true;
        }
        if (!CheckCellListIsContainsOneCell(board, crossing->cells, c)) return false;
        Remove(cells, c);
        RemoveSameSquare(board, crossing->cells, c);
        result.push_back(c);
        return true;
    };

    // Each turn that goes on places a letter, drops a candidate or blocks a cell, so the loop ends
    // even when n cannot be reached. With n of 0 or less it never starts.
    while (int(result.size()) < n && !candidates.empty()) {
        if (n >= int(candidates.size())) {
            // The pass walks the candidate list itself, so a removal shifts the words after it.
            for (size_t i = 0; i < candidates.size() && int(result.size()) < n; ++i)
                if (!visit(candidates[i])) return result;
        } else {
            // An earlier turn of this pass may already have dropped a picked word from candidates
            // as spent. Its own turn then finds fewer than two cells, and the second removal does
            // nothing.
            for (int w : PickFromList(candidates, n, rng)) {
                if (int(result.size()) >= n) break;
                if (!visit(w)) return result;
            }
        }
    }
    return result;
}

std::vector<int> GetCanHintCells(const RuleBoard& board) {
    std::vector<int> out;
    for (int w : board.Unfinished()) {
        auto open = board.OpenCells(w);
        // With banLetter 2, a word with two open cells is passed over, while one with three offers
        // all its open cells that are not crossings.
        if (int(open.size()) <= board.words[size_t(w)].banLetter) continue;
        for (int c : open)
            if (!board.cells[size_t(c)].Crossing() && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

std::vector<int> GetHintCellsMain(const RuleBoard& board, int n, Rng& rng) {
    return PickFromList(GetCanHintCells(board), n, rng);
}

bool IsCanFly(const RuleBoard& board, int cell) {
    if (!board.ValidCell(cell)) return false;
    const auto& c = board.cells[size_t(cell)];
    if (c.state == CellState::filled) return false;
    auto keeps = [&](int w) { return board.words[size_t(w)].banLetter < int(board.OpenCells(w).size()); };
    // A letter in a crossing square fills a cell of both words, so both must pass the test.
    if (c.hWord >= 0 && c.vWord >= 0) return keeps(c.hWord) && keeps(c.vWord);
    if (c.hWord >= 0) return keeps(c.hWord);
    if (c.vWord >= 0) return keeps(c.vWord);
    return false;
}

// ---- the flight after a completion -------------------------------------------------------------

LetterFlight PlanLetterFlight(const RuleBoard& board, std::vector<int> completedWords, GameMode mode,
                              const FlyCountOf& countOf, Rng& rng) {
    LetterFlight flight;
    // Must come before the sort, which indexes the board's words unchecked.
    std::erase_if(completedWords, [&](int w) { return !board.ValidWord(w); });
    flight.words = SortedById(board, std::move(completedWords));
    if (flight.words.empty()) return flight;

    if (mode == GameMode::Daily) flight.count = GetNeedFlyCountDaily(int(flight.words.size()), rng);
    else if (mode == GameMode::Main) flight.count = GetNeedFlyCountMain(board, flight.words, countOf);
    // Modes other than Main and Daily leave count at 0 and end here, with only the sorted words
    // filled in.
    if (flight.count <= 0) return flight;

    if (mode == GameMode::Main)
        flight.targets = GetHintCellsMain(board, flight.count, rng);
    else
        flight.targets = HandleCanFlyCellListDaily(board, CanFlyMap(board, true), CanFlyMap(board, false), flight.count, rng);

    std::vector<int> sources;
    for (int w : flight.words)
        for (int c : board.words[size_t(w)].cells) sources.push_back(c);
    if (sources.empty()) {
        flight.targets.clear();
        return flight;
    }
    // With enough source cells, each target gets its own entry. With fewer they are reused in
    // turn: two sources and five targets give 0, 1, 0, 1, 0. When no target was found, the loop
    // does not run and sources stays empty.
    if (sources.size() > flight.targets.size()) sources = PickFromList(sources, int(flight.targets.size()), rng);
    for (size_t i = 0; i < flight.targets.size(); ++i) flight.sources.push_back(sources[i % sources.size()]);
    return flight;
}

// ---- reward letters of the in-level video -----------------------------------------------------

RewardCells GetUnFilledCells(const RuleBoard& board, int curCell, int curWord, int n, Rng& rng) {
    RewardCells out;
    RuleBoard left = board;  // taken cells count as filled for the later picks
    auto take = [&](int c) {
        left.cells[size_t(c)].state = CellState::filled;
        out.cells.push_back(c);
    };

    // n is what remains to be given. Starting from 3, an open focused cell leaves 2, and a current
    // word with one other open cell leaves 1 for the last step.
    if (n > 0 && left.Open(curCell)) {
        take(curCell);
        --n;
    }
    if (n > 0 && left.ValidWord(curWord)) {
        auto picked = PickFromList(left.OpenCells(curWord), n, rng);
        for (int c : picked) take(c);
        n -= int(picked.size());
    }
    if (n > 0) {
        std::vector<int> open;
        for (int w : left.Unfinished())
            if (left.words[size_t(w)].horizontal)
                for (int c : left.OpenCells(w)) open.push_back(c);
        for (int c : PickFromList(open, n, rng)) take(c);
    }

    for (int c : out.cells)
        for (int w : {board.cells[size_t(c)].hWord, board.cells[size_t(c)].vWord})
            if (w >= 0 && std::find(out.words.begin(), out.words.end(), w) == out.words.end()) out.words.push_back(w);
    return out;
}

}  // namespace BoardRules
