/*
 * Decides, on word and cell indices alone, when the try-another-word tip applies and which word
 * should get the focus. IsCurrentWord and GetNextTarget share GroupInPlaceOrder, which keeps words
 * of equal place in board order. The board is only read; the random generator is used just when
 * the choice starts from a horizontal word.
 */
#include "board/TipRules.h"

#include <algorithm>
#include <charconv>

namespace BoardRules {

namespace {

// The words of the word's vertical group in place order; the word alone when it has no group.
std::vector<int> GroupInPlaceOrder(const RuleBoard& board, int word) {
    int group = board.words[size_t(word)].group;
    if (group <= 0) return {word};
    std::vector<int> out;
    for (int w = 0; w < int(board.words.size()); ++w)
        if (!board.words[size_t(w)].horizontal && board.words[size_t(w)].group == group) out.push_back(w);
    std::stable_sort(out.begin(), out.end(),
                     [&](int a, int b) { return board.words[size_t(a)].place < board.words[size_t(b)].place; });
    return out;
}

}  // namespace

bool TipWatchesLevel(std::string_view levelId) {
    int id = 0;
    auto [end, error] = std::from_chars(levelId.data(), levelId.data() + levelId.size(), id);
    // The whole text must be used up: "2" gets past this line, while "2a" and an empty id are
    // refused.
    if (error != std::errc{} || end != levelId.data() + levelId.size()) return false;
    return id <= kTipLastLevel;
}

bool IsCurrentWord(const RuleBoard& board, int currentWord, int wrongWord) {
    if (!board.ValidWord(currentWord) || !board.ValidWord(wrongWord)) return false;
    if (board.words[size_t(currentWord)].horizontal) return currentWord == wrongWord;
    auto group = GroupInPlaceOrder(board, currentWord);
    return std::find(group.begin(), group.end(), wrongWord) != group.end();
}

int GetNextTarget(const RuleBoard& board, int currentWord, Rng& rng) {
    if (!board.ValidWord(currentWord)) return -1;
    std::vector<int> others;
    for (int w : board.Unfinished())
        if (w != currentWord) others.push_back(w);

    if (board.words[size_t(currentWord)].horizontal) return others.empty() ? -1 : others[DrawIndex(rng, others.size())];

    // Remembers the first crossing word met at a filled cell while the search goes on for an open
    // one. If the group crosses word 4 at a filled cell and later word 7 at an open cell, 7 is
    // returned at once; without that second crossing the result is 4.
    int noted = -1;
    for (int w : GroupInPlaceOrder(board, currentWord)) {
        for (int c : board.words[size_t(w)].cells) {
            if (!board.ValidCell(c)) continue;
            int across = board.cells[size_t(c)].hWord;
            if (!board.ValidWord(across) || board.words[size_t(across)].complete) continue;
            if (board.cells[size_t(c)].state != CellState::filled) return across;
            if (noted < 0) noted = across;
        }
    }
    if (noted >= 0) return noted;

    for (int w : others)
        if (board.words[size_t(w)].horizontal) return w;
    return others.empty() ? -1 : others.front();
}

}  // namespace BoardRules
