/*
 * Completes the whole word the player drags onto, unless it belongs to a vertical group.
 * TakeTarget stores the word, UseOrCancel turns a grouped word away before the base class goes on,
 * and OnUseHint asks the word to complete itself. The word reports back through a callback to
 * Solved, which drops the target and ends the work.
 */
#include "board/SolveWordHint.h"

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseWord.h"
#include "board/HintRules.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "framework/fly/MessageNotice.h"
#include "framework/sound/SoundMgr.h"

std::string SpecificWordHint::GetHintCellIndex() const {
    // The word is reported by its first cell; no word, or a word without cells, gives an empty
    // string.
    if (!hintWord || hintWord->Cells().empty()) return {};
    auto* first = hintWord->Cells().front();
    return BoardRules::HintCellIndex(first->RowIndex(), first->ColIndex());
}

std::string SpecificWordHint::GetHintWord() const { return hintWord ? hintWord->Answer() : std::string(); }

bool SpecificWordHint::TakeTarget(Engine::Vector2 p) {
    auto* board = Board();
    hintWord = board ? board->HintSelectWord(p, false) : nullptr;
    return HasTarget();
}

void SpecificWordHint::HighlightTarget(Engine::Vector2 p, bool inViewport) {
    auto* board = Board();
    if (!board) return;
    if (inViewport) board->HintSelectWord(p, false);
    else board->ClearHintSelectWord();
}

void SpecificWordHint::ClearBoardHighlight() {
    if (auto* board = Board()) board->ClearHintSelectWord();
}

void SpecificWordHint::UseOrCancel() {
    // The cast gives null for no word or for another word class, and both go on to the base class.
    auto* word = dynamic_cast<ThemedPuzzleNormalWord*>(hintWord);
    if (word && word->VerticalGroup() > 0) {
        // The cancel clears the highlight and the target, and the return skips the base call, so a
        // refused word is not solved.
        OnCancelHint();
        MessageNotice::Show(kVerticalRefused, 2.0f);
        return;
    }
    BaseDragHint::UseOrCancel();
}

void SpecificWordHint::OnHintWork() {
    BaseDragHint::OnHintWork();
    if (auto* board = Board()) board->HintUse(0, 0, 0, 1);
}

void SpecificWordHint::OnUseHint() {
    // Without a word the work ends at once, so the blocker it took does not stay up.
    if (!hintWord) {
        OnHintWorkEnd();
        return;
    }
    Framework::SoundMgr::PlaySFX(kSound);
    // The word may call back after this button is gone, so the callback checks a Ref first.
    Engine::Ref<SpecificWordHint> self(this);
    hintWord->HintComplete([self] {
        if (auto* hint = self.Get()) hint->Solved();
    });
    hintWord->HintSel(false);
    ClearBoardHighlight();
}

void SpecificWordHint::Solved() {
    ClearTarget();
    OnHintWorkEnd();
}

void SpecificWordHint::OnCancelHint() {
    // The word's own mark is removed while hintWord still points to it; ClearTarget then sets the
    // pointer to null.
    if (hintWord) hintWord->HintSel(false);
    ClearBoardHighlight();
    ClearTarget();
    OnHintEnd();
}
