/*
 * Adapts a board word to this puzzle's rules: a horizontal word stands alone, while a vertical
 * word may belong to a group that is completed as a unit. Direction and group come from the word's
 * question, the group's members from the board, and several choices from BoardRules, which gets
 * plain values such as a word list and an index. Selecting a word or focusing after a wrong entry
 * may therefore end on another word of the group, and restoring stored progress may complete
 * several words at once.
 */
#include "board/ThemedPuzzleNormalWord.h"

#include <algorithm>

#include "board/BaseCell.h"
#include "board/BoardRules.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleQuestion.h"

ThemedPuzzleNormalWord::ThemedPuzzleNormalWord(BaseCellManager* manager, ThemedPuzzleQuestion* q)
    : BaseNormalWord(manager, q) {}

// The constructor takes only a ThemedPuzzleQuestion, which is what makes the static cast valid.
ThemedPuzzleQuestion* ThemedPuzzleNormalWord::Question() const { return static_cast<ThemedPuzzleQuestion*>(question); }
// Null when the board is of another class; the methods below test for that before they use it.
ThemedPuzzleCellManager* ThemedPuzzleNormalWord::CellMgr() const {
    return dynamic_cast<ThemedPuzzleCellManager*>(cellManager);
}
bool ThemedPuzzleNormalWord::IsHorizontal() const { return Question() && Question()->IsHorizontal(); }
bool ThemedPuzzleNormalWord::IsVertical() const { return Question() && Question()->IsVertical(); }
bool ThemedPuzzleNormalWord::IsColored() const {
    return Question() && BoardRules::IsColoredType(int(Question()->Type));
}
int ThemedPuzzleNormalWord::VerticalGroup() const { return Question() ? Question()->VerticalWordGroup : 0; }
int ThemedPuzzleNormalWord::PlaceInGroup() const { return Question() ? Question()->WordIndexInVerticalGroup : 0; }

// Number 7 becomes "7a" on a horizontal word and "7d" on any other.
void ThemedPuzzleNormalWord::SetNumTag(int num) { numTag = std::to_string(num) + (IsHorizontal() ? "a" : "d"); }

std::string ThemedPuzzleNormalWord::GetWordQuestion() const { return numTag + ". " + GetDisplayQuestion(); }

void ThemedPuzzleNormalWord::DisAppear() {
    for (size_t i = 0; i < cellList.size(); ++i) cellList[i]->Disappear(0.01f * float(i));
}

std::string ThemedPuzzleNormalWord::CellsState() const {
    std::string state;
    for (auto* c : cellList) state.push_back(c->BeeCoin() ? '1' : '0');
    return state;
}

// Only adds coins: a false entry leaves a coin that is already on its cell. The parser must not
// return more entries than there are cells, since its index goes straight into cellList.
void ThemedPuzzleNormalWord::SetCellsState(std::string_view value) {
    std::vector<CellState> states;
    for (auto* c : cellList) states.push_back(c->State());
    auto coins = BoardRules::ParseCellsState(value, states);
    for (size_t i = 0; i < coins.size(); ++i)
        if (coins[i]) cellList[i]->SetBeeCoin(true);
}

int ThemedPuzzleNormalWord::GroupNumber() const { return IsVertical() && VerticalGroup() > 0 ? VerticalGroup() : 0; }

bool ThemedPuzzleNormalWord::GroupHasEmptyCells() const {
    auto* board = CellMgr();
    return IsVertical() && board && board->CheckVerticalWordGroupHasEmptyCells(this);
}

BaseWord* ThemedPuzzleNormalWord::PreviousGroupWordToDelete() {
    auto* board = CellMgr();
    return board ? board->WordAt(BoardRules::PreviousGroupWordToDelete(board->NavWords(), Index)) : nullptr;
}

std::vector<ThemedPuzzleNormalWord*> ThemedPuzzleNormalWord::GetVerticalWordGroup() const {
    auto* board = CellMgr();
    if (!board || !IsVertical()) return {};
    return board->GroupOf(VerticalGroup());
}

// Joins the answers in the board's group order with single spaces: "ICE" and "CREAM" give "ICE
// CREAM".
std::string ThemedPuzzleNormalWord::GetVerticalGroupAnswer() const {
    if (!IsVertical()) return {};
    std::string text;
    for (auto* w : GetVerticalWordGroup()) text += (text.empty() ? "" : " ") + w->Answer();
    return text;
}

bool ThemedPuzzleNormalWord::VerticalGroupComplete() const {
    if (!IsVertical()) return false;
    auto group = GetVerticalWordGroup();
    // The empty test is needed because all_of is true for an empty list.
    return !group.empty() && std::all_of(group.begin(), group.end(), [](auto* w) { return w->IsComplete(); });
}

void ThemedPuzzleNormalWord::Select() {
    auto* board = CellMgr();
    if (!board) return;
    // On a redirect this word is not made current here; the board picks the group word to focus.
    if (BoardRules::SelectRedirectsToGroup(board->NavWords(), Index)) {
        board->FocusNotCompleteGroupWord(this);
        return;
    }
    board->SetCurWord(this);
    FocusDefaultCell();
    for (auto* c : cellList) c->SetWordSelected(true, this);
    // Comes after the focus step, so that a word with nothing left to enter ends without a current
    // cell.
    if (m_IsComplete || IsAllFilled()) board->SetCurCell(nullptr);
}

void ThemedPuzzleNormalWord::FocusAfterWrong() {
    auto* board = CellMgr();
    if (!board || GroupNumber() <= 0) {
        FocusFirstCanInputCell();
        return;
    }
    // This word stays the target when every word of its group is both complete and filled.
    ThemedPuzzleNormalWord* target = this;
    for (auto* w : board->GroupOf(VerticalGroup()))
        if (!(w->IsComplete() && w->IsAllFilled())) {
            target = w;
            break;
        }
    target->SetSelect(true);
    target->FocusFirstCanInputCell();
}

void ThemedPuzzleNormalWord::SetStateInfo(std::string_view value) {
    // The stored text is parsed against the present states, so all of them are gathered before a
    // cell changes.
    std::vector<CellState> states;
    for (auto* c : cellList) states.push_back(c->State());
    auto steps = BoardRules::ParseStateInfo(value, states);
    for (size_t i = 0; i < steps.size(); ++i) {
        auto* c = cellList[i];
        switch (steps[i].step) {
        case BoardRules::StateStep::Reset: c->ResetToNormalState(); break;
        case BoardRules::StateStep::Fill: c->SetFilled(); break;
        case BoardRules::StateStep::Input: c->SetInput(std::string(1, steps[i].letter)); break;
        }
    }
    auto group = GroupNumber() > 0 ? GetVerticalWordGroup() : std::vector<ThemedPuzzleNormalWord*>{};
    if (group.empty()) {
        // A horizontal word, and a vertical one without a group, complete on their own letters.
        if (CheckComplete(true))
            for (auto* c : cellList) c->SetWordCompleted(this);
        return;
    }
    // A group completes on filled cells alone, with no letter check at this point. If three words
    // start empty and are restored in turn, the call that fills the last open cell marks all
    // three.
    bool allFilled = std::all_of(group.begin(), group.end(), [](auto* w) { return w->IsAllFilled(); });
    if (allFilled) {
        for (auto* w : group) w->m_IsComplete = true, w->checkAnswerToCompleteWord = true;
        m_IsComplete = true;
        checkAnswerToCompleteWord = true;
        return;
    }
    checkAnswerToCompleteWord = false;
    for (auto* w : group)
        if (w->IsAllFilled()) w->checkAnswerToCompleteWord = false;
}
