/*
 * Fills the one cell the player drags onto. TakeTarget stores the cell under the pointer,
 * OnUseHint starts its animation, and Fill runs after kFillDelay to fill the cell and end the
 * work. The cell is looked up again at each step, so when it is gone the filling is skipped but
 * the hint still finishes.
 */
#include "board/RevealCellHint.h"

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseWord.h"
#include "board/HintRules.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundMgr.h"

std::string SpecificCellHint::GetHintCellIndex() const {
    auto* cell = hintCell.Get();
    return cell ? BoardRules::HintCellIndex(cell->RowIndex(), cell->ColIndex()) : std::string();
}

std::string SpecificCellHint::GetHintWord() const {
    auto* cell = hintCell.Get();
    auto* word = cell ? cell->ParentWord() : nullptr;
    return word ? word->Answer() : std::string();
}

bool SpecificCellHint::TakeTarget(Engine::Vector2 p) {
    auto* board = Board();
    hintCell = board ? board->HintSelectCell(p) : nullptr;
    return HasTarget();
}

void SpecificCellHint::HighlightTarget(Engine::Vector2 p, bool) {
    if (auto* board = Board()) board->HintSelectCell(p);
}

void SpecificCellHint::ClearBoardHighlight() {
    if (auto* board = Board()) board->ClearHintSelectCell();
}

void SpecificCellHint::OnHintWork() {
    BaseDragHint::OnHintWork();
    if (auto* board = Board()) board->HintUse(1, 0, 0, 0);
}

void SpecificCellHint::OnUseHint() {
    auto* cell = hintCell.Get();
    if (!cell) {
        // No delayed Fill will follow on this path, so the work has to end here.
        OnHintWorkEnd();
        return;
    }
    if (auto* word = cell->ParentWord()) word->Select();
    cell->HintSel(false);
    ClearBoardHighlight();
    cell->PlayHint1Ani(nullptr);
    // The callback holds a Ref and not a bare this, since the button may be gone before the delay
    // ends.
    Engine::Ref<SpecificCellHint> self(this);
    Engine::Tweens::MakeSequence().InsertCallback(kFillDelay, [self] {
        if (auto* hint = self.Get()) hint->Fill();
    });
}

void SpecificCellHint::Fill() {
    if (auto* cell = hintCell.Get()) {
        Framework::SoundMgr::PlaySFX(kSound);
        // The cell is filled before the answer check so the check counts it, and progress is
        // cached last so it includes the fill.
        cell->SetFilled();
        cell->CheckAnswer();
        cell->FocusToNextCell(true);
        if (auto* board = Board()) board->CacheLevelProgress();
    }
    ClearTarget();
    OnHintWorkEnd();
}

void SpecificCellHint::OnCancelHint() {
    // The cell's mark must go before ClearTarget forgets which cell it was.
    if (auto* cell = hintCell.Get()) cell->HintSel(false);
    ClearBoardHighlight();
    ClearTarget();
    OnHintEnd();
}
