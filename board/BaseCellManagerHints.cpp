// The board's side of the hints: the highlighted target and the per-use counters.

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseWord.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

BaseCell* BaseCellManager::CurHintSelCell() const { return curHintSelCell.Get(); }

Engine::RectTransform* BaseCellManager::ScrollViewport() const { return scrollViewport.Get(); }

// Carries the point into the parent's space and from there into each cell's own space, where the
// touch box is tested. Inactive cells and boxes are passed over. If boxes overlap, the cell that
// comes first in allCells wins.
BaseCell* BaseCellManager::CellAt(Engine::Vector2 pos) const {
    // The cells' colliders, in their parent's space: the grid's placement is worked out once, then
    // a small inverse per cell, instead of a walk over every view of the screen at each move of a
    // dragged hint.
    const Engine::Transform* lastParent = nullptr;
    Engine::Vector2 local{};
    Engine::Rect parentRect{};
    bool invertible = false;
    for (BaseCell* cell : allCells) {
        if (!cell || !cell->IsActiveAndEnabled()) continue;
        auto* box = cell->TouchBox();
        if (!box || !box->IsActiveAndEnabled()) continue;
        auto* t = cell->GetTransform();
        auto* parent = t->Parent();
        // Neighbours in the list that share a parent reuse its placement. The second test matters
        // for a cell without a parent: lastParent starts as null too, and the placement would
        // otherwise never be computed for it.
        if (parent != lastParent || !lastParent) {
            lastParent = parent;
            auto world = parent ? parent->LocalToWorldMatrix() : Engine::Matrix2D{};
            invertible = world.IsInvertible();
            if (invertible) local = world.Inverse().MultiplyPoint(pos);
            auto* parentRt = parent ? parent->GetGameObject()->GetRectTransform() : nullptr;
            parentRect = parentRt ? parentRt->GetRect() : Engine::Rect{};
        }
        // A parent that cannot be inverted, for example one scaled to zero, has no point to
        // compare, so its cells are skipped.
        if (!invertible) continue;
        auto* rt = cell->GetRectTransform();
        // A cell with a RectTransform is placed from the parent's rectangle; the others use their
        // plain local matrix.
        auto own = rt ? t->LocalMatrixAt(rt->LocalPositionIn(parentRect)) : t->LocalMatrix();
        if (own.IsInvertible() && box->LocalBox().Contains(own.Inverse().MultiplyPoint(local))) return cell;
    }
    return nullptr;
}

// Keeps at most one cell highlighted. A point on no cell, or on one that is not open, clears the
// highlight and returns null.
BaseCell* BaseCellManager::HintSelectCell(Engine::Vector2 pos) {
    BaseCell* cell = CellAt(pos);
    if (!cell || !BoardRules::IsOpenState(cell->State())) {
        ClearHintSelectCell();
        return nullptr;
    }
    // A drag calls this again and again over the same cell; the highlight is then left as it is.
    if (cell == curHintSelCell.Get()) return cell;
    if (auto* old = curHintSelCell.Get()) old->HintSel(false);
    cell->HintSel(true);
    curHintSelCell = cell;
    return cell;
}

void BaseCellManager::ClearHintSelectCell() {
    if (auto* old = curHintSelCell.Get()) old->HintSel(false);
    curHintSelCell = nullptr;
}

// Finds the word through the cell under the point. A cell in state none or a completed word counts
// as no target and clears the highlight.
BaseWord* BaseCellManager::HintSelectWord(Engine::Vector2 pos, bool skipHint2) {
    BaseCell* cell = CellAt(pos);
    BaseWord* word = cell && cell->State() != CellState::none ? cell->ParentWord() : nullptr;
    if (!word || word->IsComplete()) {
        ClearHintSelectWord();
        return nullptr;
    }
    if (word == curHintSelWord) return word;
    if (curHintSelWord) curHintSelWord->HintSel(false);
    // The word is still returned but not highlighted, so with skipHint2 a non-null result does not
    // mean that curHintSelWord is set.
    if (skipHint2 && word->IsKeyboardHintUsed()) {
        curHintSelWord = nullptr;
        return word;
    }
    word->HintSel(true);
    curHintSelWord = word;
    return word;
}

void BaseCellManager::ClearHintSelectWord() {
    if (curHintSelWord) curHintSelWord->HintSel(false);
    curHintSelWord = nullptr;
}

// Adds the uses to the board's report and, if there is a controller, to the play's own data. The
// wrong count and the stay time restart from zero whatever the four numbers are.
void BaseCellManager::HintUse(int hint1, int hint2, int hint3, int hint4) {
    ReportData.Hint1 += hint1;
    ReportData.Hint2 += hint2;
    ReportData.Hint3 += hint3;
    ReportData.Hint4 += hint4;
    auto* controller = GameManager();
    if (!controller) return;
    auto& data = controller->gameTempData;
    data.hint1num += hint1;
    data.hint2num += hint2;
    data.hint3num += hint3;
    data.hint4num += hint4;
    data.WrongCount = 0;
    data.StayTime = 0;
}

// The cast filters only the return value; the base call has already updated the highlight by then.
BaseCell* ThemedPuzzleCellManager::HintSelectCell(Engine::Vector2 pos) {
    BaseCell* cell = BaseCellManager::HintSelectCell(pos);
    return dynamic_cast<ThemedPuzzleCell*>(cell) ? cell : nullptr;
}
