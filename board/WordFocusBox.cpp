/*
 * Places the frame around a word and the split marks on it. A MoveTo computes the size and pivot
 * of the content, Place applies them at once or with tweens, and SetWordSpit then lays out the
 * marks relative to the first cell. The root sits on that first cell while its first child, the
 * content, stretches over the word. The base class uses only marks it already has; the themed
 * class loads missing ones in a routine and keeps them for later words. Init must run first, since
 * it sets the references and the cell size.
 */
#include "board/WordFocusBox.h"

#include "board/BaseCellManager.h"
#include "board/BaseWord.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/WordSpit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/ResMgr.h"

namespace {
constexpr float kMoveSeconds = 0.3f;

// Uses the themed cell's offset anchor when asked for and present, otherwise the cell's own
// position.
Engine::Vector3 CellOrigin(BaseCell* cell, bool offsetAnchor) {
    if (offsetAnchor)
        if (auto* themed = dynamic_cast<ThemedPuzzleCell*>(cell))
            if (auto* offset = themed->OffsetTrans.Get()) return offset->Position();
    return cell->GetTransform()->Position();
}
}  // namespace

void BaseWordFocusBox::Init(float size) {
    cellSize = size;
    rectTransform = GetRectTransform();
    auto* rect = rectTransform.Get();
    if (rect && rect->ChildCount() > 0) content = rect->GetChild(0)->GetGameObject()->GetRectTransform();
    // The frame starts hidden, and neither MoveTo nor Place shows it; that is left to the caller.
    GetGameObject()->SetActive(false);
    if (rect) {
        // The root stays one cell plus padding in size; both MoveTo methods read it back as the
        // frame's extent across the word.
        rect->SetSizeDelta({cellSize + 2 * padding, cellSize + 2 * padding});
        rect->SetLocalPosition({0, 0, 0});
    }
}

void BaseWordFocusBox::Place(Engine::Vector3 origin, Engine::Vector2 size, Engine::Vector2 pivot, bool ani) {
    auto* rect = rectTransform.Get();
    auto* box = content.Get();
    if (!rect) return;
    // A tween left from an earlier move would go on pulling the frame away from its new place.
    Engine::Tweens::Kill(rect);
    if (box) {
        Engine::Tweens::Kill(box);
        // With centred anchors and a zero offset, the pivot alone decides how far the content
        // reaches to each side of the root's centre.
        box->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        box->SetPivotRaw(pivot);
        box->SetAnchoredPosition({0, 0});
    }
    if (ani) {
        Engine::Tweens::Move(rect, origin, kMoveSeconds);
        if (box) Engine::Tweens::Size(box, size, kMoveSeconds);
    } else {
        rect->SetPosition(origin);
        if (box) box->SetSizeDelta(size);
    }
}

void BaseWordFocusBox::MoveTo(BaseWord* word, bool ani) {
    if (!word || word->Cells().empty()) return;
    float width = padding * 2 + cellSize * float(word->GetCellCount());
    float height = rectTransform ? rectTransform->SizeDelta().y : cellSize + 2 * padding;
    // The pivot lies on the first cell's centre. With cells of 100, padding 10 and 5 cells, the
    // width is 520 and the pivot 60 / 520, so 60 units lie left of the origin and 460 right.
    Place(CellOrigin(word->Cells().front(), false), {width, height}, {(padding + cellSize / 2) / width, 0.5f}, ani);
    SetWordSpit(word);
}

void BaseWordFocusBox::HideMarks() {
    for (auto& mark : wordSpit)
        if (auto* m = mark.Get()) m->GetGameObject()->SetActive(false);
}

void BaseWordFocusBox::SetWordSpit(BaseWord* word) {
    HideMarks();
    if (!word) return;
    const auto& splits = word->WordSpit();
    for (size_t k = 0; k < splits.size() && k < wordSpit.size(); ++k) {
        auto* mark = wordSpit[k].Get();
        if (!mark) continue;
        mark->GetGameObject()->SetActive(true);
        // Measured from the first cell's centre: split 3 with cells of 100 gives 250, the border
        // between the third cell (centre 200) and the fourth (300).
        mark->GetTransform()->SetLocalPosition({cellSize * (float(splits[k]) - 0.5f), 0, 0});
        mark->SetSize(cellSize);
    }
}

void BaseWordFocusBox::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(rectTransform);
    map.Remap(content);
}

// ---- the game's frame ---------------------------------------------------------------------------

void ThemedPuzzleWordFocusBox::MoveTo(BaseWord* word, bool ani) {
    auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
    // A null word or one of another type also ends here, leaving the frame and its marks as they
    // were.
    if (!themed || word->Cells().empty()) return;
    const float n = float(word->Cells().size());
    float frameW = rectTransform ? rectTransform->SizeDelta().x : cellSize + 2 * padding;
    float frameH = rectTransform ? rectTransform->SizeDelta().y : cellSize + 2 * padding;
    if (themed->IsHorizontal()) {
        float width = cellSize * n + 2 * padding;
        Place(CellOrigin(word->Cells().front(), true), {width, frameH}, {(padding + cellSize / 2) / width, 0.5f}, ani);
    } else {
        auto* board = themed->CellMgr();
        bool daily = board && board->Mode() == GameMode::Daily;
        float row = cellSize + (board ? board->LineSpace() : 0);
        float height = daily ? cellSize * n + 2 * padding : (cellSize + padding) * n;
        // The frame's origin is the centre of the first cell's row; the content hangs from there.
        float fromTop = (height - n * row) / 2 + row / 2;
        // The rows are centred in the height. For a daily word of 3 cells of 100, padding 10 and
        // no line space, the height is 320, fromTop is 10 + 50 = 60 and the pivot's y is 1 - 60 /
        // 320 = 0.8125.
        Place(CellOrigin(word->Cells().front(), false), {frameW, height}, {0.5f, 1 - fromTop / height}, ani);
    }
    SetWordSpit(word);
}

void ThemedPuzzleWordFocusBox::SetWordSpit(BaseWord* word) {
    // A routine still waiting for a mark belongs to the word the frame left: when its mark arrives
    // it keeps it hidden for later and places nothing.
    ++m_SpitGeneration;
    HideMarks();
    auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
    if (!themed || themed->WordSpit().empty()) return;
    StartRoutine(SetWordSpitRoutine(themed->WordSpit(), themed->IsHorizontal(), m_SpitGeneration));
}

// Takes the splits by value, so the list stays valid across the wait below whatever happens to the
// word.
Engine::Routine ThemedPuzzleWordFocusBox::SetWordSpitRoutine(std::vector<int> splits, bool horizontal,
                                                             uint64_t generation) {
    for (size_t k = 0; k < splits.size(); ++k) {
        while (k >= wordSpit.size()) {
            auto view = co_await Framework::ResMgr::InstantiateAsync(kWordSplitAddress, GetTransform());
            auto* made = view.Get();
            auto* madeMark = made ? made->GetComponent<WordSpit>() : nullptr;
            if (!madeMark) {
                // A view without a WordSpit is of no use as a mark; it is removed and the
                // remaining splits stay unmarked.
                if (made) Engine::Object::Destroy(made);
                co_return;
            }
            made->SetActive(false);
            wordSpit.push_back(madeMark);
            // The routine waits only at the load above, so this one check is enough: the placing
            // below runs without a break.
            if (generation != m_SpitGeneration) co_return;
        }
        WordSpit* mark = wordSpit[k].Get();
        if (!mark) co_return;
        mark->GetGameObject()->SetActive(true);
        auto* t = mark->GetTransform();
        t->SetParent(GetTransform(), false);
        float s = float(splits[k]);
        if (horizontal) {
            t->SetLocalPosition({cellSize * (s - 0.5f), 0, 0});
            // Marks are reused between words, so the quarter turn of a vertical word has to be
            // undone.
            t->SetLocalRotationZ(0);
        } else {
            // Rows run downward, hence the minus: split 2 with cells of 100 and padding 10 gives
            // -165, halfway between 110 and 220 below the origin.
            t->SetLocalPosition({0, -(cellSize + padding) * (s - 0.5f), 0});
            t->SetLocalRotationZ(90);
        }
        mark->SetSize(cellSize);
    }
}
