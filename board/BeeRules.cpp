/*
 * Works out which words receive a bee, what that costs the player and how a bee moves along its
 * word. PlanUseBee runs the selection in order: candidates, allowed number, choice of words, and
 * last the cost, taken from the words really chosen. PlanBeeFlight handles one word at a time and
 * reads the board as it stands at that call. The board is passed as const throughout, and
 * randomness comes through the caller's Rng.
 */
#include "board/BeeRules.h"

#include <algorithm>

namespace BoardRules {

std::vector<int> BeeCandidates(const RuleBoard& board) {
    std::vector<int> out;
    for (int w : board.Unfinished())
        if (!board.words[size_t(w)].hasCoin && board.FirstOpenCell(w) >= 0) out.push_back(w);
    return out;
}

int BeeCount(int candidates, int extraBeeCount, int beeUsedCount, int ownedBees, bool freeBeePeriod) {
    int count = std::max(0, candidates);
    // Used bees lower the allowance and extra bees raise it. With 5 candidates, no extra bees, 1
    // used and 1 owned in the free period, the allowance is 0 + 3 - 1 = 2 and the owned number
    // rises to 3, so 2 bees may fly.
    count = std::min(count, std::max(0, extraBeeCount + kMaxBeeCount - beeUsedCount));
    int owned = freeBeePeriod ? std::max(ownedBees, kFreeBees) : ownedBees;
    return std::max(0, std::min(count, owned));
}

// In the free period the first three bees cost nothing: 5 flying spend 2, and 2 flying spend 0
// because the negative difference is cut off.
int BeesToSpend(int count, bool freeBeePeriod) { return std::max(0, freeBeePeriod ? count - kFreeBees : count); }

std::vector<int> ChooseBeeWords(const RuleBoard& board, const std::vector<int>& words, int& count,
                                int rowCountInView, Rng& rng) {
    std::vector<int> chosen;
    if (count > 0) {
        int horizontal = int(std::count_if(words.begin(), words.end(), [&](int w) {
            return board.ValidWord(w) && board.words[size_t(w)].horizontal;
        }));
        // The head takes the first entries of the list, so it holds horizontal words only if the
        // caller puts them first. The clamp keeps the iterator range valid when the row count is
        // negative.
        int headSize = std::clamp(std::min(horizontal, rowCountInView), 0, int(words.size()));
        std::vector<int> head(words.begin(), words.begin() + headSize);
        if (count <= kMaxBeeCount) {
            chosen = PickFromList(head, count, rng);
        } else {
            chosen = PickFromList(head, kMaxBeeCount, rng);
            std::vector<int> rest;
            // The further bees are drawn from the horizontal words not chosen yet, in view or not.
            // Erasing each drawn word keeps it from getting a second bee.
            for (int i = 0; i < std::min(horizontal, int(words.size())); ++i)
                if (std::find(chosen.begin(), chosen.end(), words[size_t(i)]) == chosen.end()) rest.push_back(words[size_t(i)]);
            while (int(chosen.size()) < count && !rest.empty()) {
                size_t at = DrawIndex(rng, rest.size());
                chosen.push_back(rest[at]);
                rest.erase(rest.begin() + std::ptrdiff_t(at));
            }
        }
    }
    count = int(chosen.size());
    return chosen;
}

BeePlan PlanUseBee(const RuleBoard& board, int extraBeeCount, int beeUsedCount, int ownedBees, bool freeBeePeriod,
                   int rowCountInView, Rng& rng) {
    BeePlan plan;
    auto candidates = BeeCandidates(board);
    if (candidates.empty()) return plan;
    int count = BeeCount(int(candidates.size()), extraBeeCount, beeUsedCount, ownedBees, freeBeePeriod);
    // When there is a bee for each candidate the list is taken whole, vertical words included. A
    // smaller count goes through ChooseBeeWords, which draws from the horizontal ones and may
    // return fewer than asked.
    plan.words = count == int(candidates.size()) ? candidates
                                                 : ChooseBeeWords(board, candidates, count, rowCountInView, rng);
    if (!plan.words.empty()) plan.spend = BeesToSpend(int(plan.words.size()), freeBeePeriod);
    return plan;
}

BeeFlight PlanBeeFlight(const RuleBoard& board, int word) {
    BeeFlight flight;
    auto valid = board.ValidCells(word);
    int target = board.FirstOpenCell(word);
    auto at = std::find(valid.begin(), valid.end(), target);
    if (target < 0 || at == valid.end()) return flight;

    flight.target = target;
    flight.lastValid = valid.back();
    int first = int(at - valid.begin());
    // The walk runs backwards from the last valid cell. With valid cells 4, 5, 6, 7 and target 5,
    // the steps are 7 at 0 s, 6 at 0.08 s and 5 at 0.16 s with fill set; walkTime and landAt are
    // both 0.24 s.
    for (int i = int(valid.size()) - 1; i >= first; --i)
        flight.steps.push_back({valid[size_t(i)], i == first, float(flight.steps.size()) * kBeeStepTime});
    // A bee that arrives right on its target has no walk, yet landAt is still one step time later.
    flight.walkTime = flight.steps.size() > 1 ? float(flight.steps.size()) * kBeeStepTime : 0.f;
    flight.landAt = flight.steps.back().at + kBeeStepTime;
    flight.coins = std::max(0, int(valid.size()) - 1);
    return flight;
}

std::vector<int> CoinWordCells(const RuleBoard& board) {
    std::vector<int> out;
    for (int w = 0; w < int(board.words.size()); ++w) {
        if (!board.words[size_t(w)].coinWord) continue;
        for (int c : board.words[size_t(w)].cells) {
            if (!board.ValidCell(c)) continue;
            auto s = board.cells[size_t(c)].state;
            bool takes = s == CellState::normal || s == CellState::inputted || s == CellState::locked;
            if (takes && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
    }
    return out;
}

}  // namespace BoardRules
