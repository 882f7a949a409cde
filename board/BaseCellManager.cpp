/*
 * Runs the mechanics of a crossword board: which word and cell are current, how the grid is sized
 * and how its content scrolls. Init drops the old words, calls the InitCells hook and plays the
 * entry preview, which ends in PlayEnterAniOver. AdjustRect measures the views and stores the
 * scroll limits that MoveCellCenter and the preview read, so it has to run before them. Board
 * scrolls share one tween handle, cellMoveTweener, so a new move replaces the one in progress.
 * Callbacks that fire later hold an Engine::Ref and check it, because the board may be gone by
 * then.
 */
#include "board/BaseCellManager.h"

#include <algorithm>
#include <cmath>

#include "board/BaseCell.h"
#include "board/BaseGameManager.h"
#include "board/BaseWord.h"
#include "board/BoardRules.h"
#include "board/CellsScrollRect.h"
#include "board/WordFocusBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/TimersManager.h"

namespace {
// Only the address matters: paired with the board pointer it keys the entry timer, so the timer
// can be found again for removal.
const char kEntryPurpose = 0;
}

BaseCellManager::BaseCellManager() = default;
BaseCellManager::~BaseCellManager() {
    // Pending timers must not outlive the words and the board they act on. The empty lambda below
    // is just a placeholder, as the key identifies the timer.
    for (auto& word : m_OwnedWords) word->CancelTimers();
    Framework::TimersManager::RemoveTimer(Framework::TimersManager::Callback::Keyed(this, &kEntryPurpose, [] {}));
}

CellsScrollRect* BaseCellManager::ScrollRect() const { return scrollRect.Get(); }
Engine::RectTransform* BaseCellManager::ScrollContent() const { return scrollContent.Get(); }
Engine::GridLayoutGroup* BaseCellManager::GridLayout() const { return gridLayout.Get(); }
BaseWordFocusBox* BaseCellManager::FocusWordFlag() const { return focusWordFlag.Get(); }

// Lifting each word's click ban needs the word's address, so it happens before m_OwnedWords
// destroys the words. wordList, curWord and curHintSelWord are plain pointers into that storage
// and have to be reset along with it.
void BaseCellManager::ClearData() {
    auto* controller = GameManager();
    for (auto& word : m_OwnedWords) {
        word->CancelTimers();
        if (controller) controller->BanClick(false, word.get());  // its reset will not come
    }
    allCells.clear();
    wordList.clear();
    m_OwnedWords.clear();
    m_CurCell = nullptr;
    curWord = nullptr;
    curHintSelCell = nullptr;
    curHintSelWord = nullptr;
}

// Reseeds the generator on every call, so a fixed seed set through Random() only holds if it is
// set after Init. PlayEnterAni goes last because the preview chooses its path by maxDeltaY.
void BaseCellManager::Init() {
    m_Rng.seed(std::random_device{}());
    lineSpace = 20;
    ClearData();
    InitCells();
    PlayEnterAni();
}

// ---- focus ------------------------------------------------------------------------------------------

void BaseCellManager::SetCurCell(BaseCell* cell) {
    // m_CurCell is emptied before the old cell loses focus, so code reached from SetFocus(false)
    // no longer sees that cell as current. Passing null just drops the focus, without scrolling.
    if (m_CurCell && m_CurCell != cell) {
        BaseCell* old = m_CurCell;
        m_CurCell = nullptr;
        old->SetFocus(false);
    }
    m_CurCell = cell;
    if (cell) MoveCellCenter(cell, nullptr);
}

void BaseCellManager::SetCurWord(BaseWord* word) {
    // The old word is deselected while curWord still points to it; reselecting the same word skips
    // this step.
    if (curWord && curWord != word) curWord->SetSelect(false);
    curWord = word;
    auto* frame = focusWordFlag.Get();
    if (!word) {
        if (frame) frame->GetGameObject()->SetActive(false);
        return;
    }
    // With a current cell the view has already been scrolled by SetCurCell; only without one is
    // the word's first cell brought into view.
    if (!m_CurCell && !word->Cells().empty()) MoveCellCenter(word->Cells().front(), nullptr);
    if (frame) frame->MoveTo(word, false);
    if (auto* controller = GameManager()) controller->OnWordChangeFocus(word);
}

void BaseCellManager::InputLetter(const std::string& letter) {
    // With no current cell the letter is not typed anywhere; the key press only selects an
    // unfinished word. Progress is cached in both cases.
    if (!m_CurCell) FocusOneNotFilledWord();
    else m_CurCell->InputLetter(letter);
    CacheLevelProgress();
}

// Keeps the current word while it is unfinished. Otherwise the search starts after it and wraps:
// with five words and a completed current word at Index 3, it tries 4, then 0 onwards. This relies
// on Index being the word's position in wordList.
void BaseCellManager::FocusOneNotFilledWord() {
    auto firstIncomplete = [&](size_t from) -> BaseWord* {
        for (size_t i = from; i < wordList.size(); ++i)
            if (!wordList[i]->IsComplete()) return wordList[i];
        return nullptr;
    };
    BaseWord* found = nullptr;
    if (!curWord) found = firstIncomplete(0);
    else if (!curWord->IsComplete()) return;
    else {
        found = firstIncomplete(size_t(curWord->Index) + 1);
        if (!found) found = firstIncomplete(0);
    }
    if (found) found->SetSelect(true);
}

bool BaseCellManager::CheckIsFull() const {
    // An empty word list counts as full, since all_of is true for an empty range.
    return std::all_of(wordList.begin(), wordList.end(), [](auto* w) { return w->IsComplete(); });
}

void BaseCellManager::OnClickChangeWord(bool next) {
    if (!curWord) return;
    int i = curWord->Index;
    curWord->SetSelect(false);
    BaseWord* found = nullptr;
    int n = int(wordList.size());
    // The second loop of each branch covers the whole list, the starting word included, so a lone
    // unfinished word is selected again. With four words and i = 1, next tries 2, 3, 0, 1 and
    // previous tries 0, 3, 2, 1.
    if (next) {
        for (int k = i + 1; k < n && !found; ++k)
            if (!wordList[size_t(k)]->IsComplete()) found = wordList[size_t(k)];
        for (int k = 0; k < n && !found; ++k)
            if (!wordList[size_t(k)]->IsComplete()) found = wordList[size_t(k)];
    } else {
        for (int k = i - 1; k >= 0 && !found; --k)
            if (!wordList[size_t(k)]->IsComplete()) found = wordList[size_t(k)];
        for (int k = n - 1; k >= 0 && !found; --k)
            if (!wordList[size_t(k)]->IsComplete()) found = wordList[size_t(k)];
    }
    if (found) found->SetSelect(true);
}

void BaseCellManager::OnWordWrong(BaseWord*, const std::string&) {
    // Two separate tallies: the one in ReportData is zeroed by OnWordCompleted, while the
    // controller keeps its own.
    ++ReportData.WrongTimes;
    if (auto* controller = GameManager()) ++controller->gameTempData.WrongCount;
}

void BaseCellManager::ClearLevelProgress() {
    if (auto* controller = GameManager()) controller->ClearLevelProgress();
}

BaseCellManager::WordList BaseCellManager::GetNotCompleteWord() const {
    WordList words;
    for (auto* w : wordList)
        if (!w->IsComplete()) words.push_back(w);
    return words;
}

int BaseCellManager::ValidCellCount() const {
    return int(std::count_if(allCells.begin(), allCells.end(), [](auto* c) { return c->State() != CellState::none; }));
}

// ---- layout -----------------------------------------------------------------------------------------

BoardRules::LayoutInput BaseCellManager::LayoutInputFor(const Engine::GridLayoutGroup& grid,
                                                        const Engine::RectTransform& content, float viewportHeight,
                                                        bool centre) const {
    // m_GridOffset and rowCellCount are cached values that AdjustRect refreshes before it calls
    // this; the row count is asked for afresh.
    BoardRules::LayoutInput in;
    in.contentWidth = content.Size().x;
    in.viewportHeight = viewportHeight;
    in.g = m_GridOffset;
    in.topInset = grid.Padding().top;
    in.bottomInset = grid.Padding().bottom;
    in.rows = GetRowCount();
    in.cols = rowCellCount;
    in.lineSpace = lineSpace;
    in.centre = centre;
    return in;
}

void BaseCellManager::AdjustRect() {
    rowCellCount = GetRowCellCount();
    auto* content = scrollContent.Get();
    auto* grid = gridLayout.Get();
    if (!content || !grid) return;
    // Scrolls back to the top, keeping x, so measuring starts from a known position.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    scrollViewport = content->GetTransform()->Parent() ? content->GetTransform()->Parent()->GetGameObject()->GetRectTransform()
                                                       : nullptr;
    auto* viewport = scrollViewport.Get();
    auto* scrollParent = viewport ? viewport->GetTransform()->Parent() : nullptr;
    // The scroll view is found by position in the hierarchy: content's parent is the viewport, and
    // the viewport's parent carries the CellsScrollRect. A break in that chain leaves scrollRect
    // null, which the scrolling methods tolerate.
    scrollRect = scrollParent ? scrollParent->GetComponent<CellsScrollRect>() : nullptr;
    auto* gridRect = grid->GetRectTransform();
    // The sign is dropped because the layout rules take a distance: an offset of -120 gives 120.
    m_GridOffset = gridRect ? std::abs(gridRect->OffsetMax().y) : 0;
    // The rebuild has to come before the viewport and content sizes are read below, or they could
    // still be those of the previous layout.
    if (auto* own = GetRectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*own);

    const float viewportHeight = viewport ? viewport->Size().y : 0;
    auto r = BoardRules::ComputeLayout(LayoutInputFor(*grid, *content, viewportHeight, false));
    gridTop = r.gridTop;
    cellSize = r.cellSize;
    // The grid must hold exactly one row of the board per row: its column count is fixed, not left
    // to how many cells of a rounded size fit its width.
    grid->SetCellSize({cellSize, cellSize + lineSpace});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // At least one column is kept even if a board reports a row of zero cells.
    grid->SetConstraintCount(std::max(1, rowCellCount));
    if (auto* frame = focusWordFlag.Get()) frame->Init(cellSize);
    contentHeight = r.contentHeight;
    viewPortHeight = viewportHeight;
    maxDeltaY = r.maxDeltaY;
    targetPosY = r.targetPosY;
    // Only the height follows the board; the width stays as the view set it.
    content->SetSizeDelta({content->SizeDelta().x, contentHeight});
    effectScale = r.effectScale;
}

// ---- scrolling ----------------------------------------------------------------------------------------

Engine::Tween BaseCellManager::ScrollContentLocalMoveY(float y, float duration) {
    // Stops the move in progress first, so two tweens never pull the content at once. Without
    // content the result is an empty tween, which callers must test before use.
    cellMoveTweener.Kill(false);
    auto* content = scrollContent.Get();
    if (!content) return {};
    Engine::Ref<BaseCellManager> self(this);
    Engine::Tween tween = Engine::Tweens::LocalMoveY(content, y, duration);
    tween.OnComplete([self] {
        if (auto* board = self.Get()) board->cellMoveTweener = Engine::Tween();
    });
    cellMoveTweener = tween;
    return tween;
}

void BaseCellManager::MoveCellCenter(BaseCell* cell, Callback callback) {
    if (!cell) return;
    // Leftover scroll velocity would otherwise work against the tween.
    if (auto* scroll = scrollRect.Get()) scroll->SetInertia(false), scroll->StopMovement();
    float target = BoardRules::CellCenterTarget(cell->GetTransform()->LocalPosition().y, gridTop, targetPosY, maxDeltaY);
    Engine::Tween tween = ScrollContentLocalMoveY(target, 0.3f);
    // The callback is dropped, not run at once, when there is no cell or no content to move.
    if (callback && tween) {
        Engine::Ref<BaseCellManager> self(this);
        tween.OnComplete([self, callback = std::move(callback)] {
            // The handle is cleared before the callback runs; in the other order, a scroll started
            // by the callback would lose its handle.
            if (auto* board = self.Get()) board->cellMoveTweener = Engine::Tween();
            callback();
        });
    }
}

void BaseCellManager::StopCellMove() {
    if (auto* scroll = scrollRect.Get()) scroll->SetInertia(false);
    cellMoveTweener.Kill(false);
    cellMoveTweener = Engine::Tween();
}

Engine::Vector3 BaseCellManager::GetCenterPosition() const {
    auto* scroll = scrollRect.Get();
    return scroll ? scroll->GetTransform()->Position() : GetTransform()->Position();
}

// ---- entry --------------------------------------------------------------------------------------------

void BaseCellManager::PlayEnterAni() {
    Engine::Ref<BaseCellManager> self(this);
    PlayPreviewAni([self] {
        if (auto* board = self.Get()) board->PlayEnterAniOver();
    });
}

void BaseCellManager::PlayPreviewAni(Callback aniOverCallback) {
    Engine::Ref<BaseCellManager> self(this);
    // A board taller than its view is shown first: clicks are banned at once, the scroll to
    // maxDeltaY starts at 1 s and takes 1 s, and at 2 s the ban is lifted and the callback runs.
    // The ban is taken and lifted with the board itself as its owner, so both calls must pass the
    // same object.
    if (maxDeltaY > 0) {
        if (auto* controller = GameManager()) controller->BanClick(true, this);
        if (auto* scroll = scrollRect.Get()) scroll->SetInertia(false);
        m_Preview.Kill(false);
        Engine::Sequence preview = Engine::Tweens::MakeSequence();
        preview.InsertCallback(1, [self] {
            if (auto* board = self.Get()) board->ScrollContentLocalMoveY(board->maxDeltaY, 1);
        });
        preview.InsertCallback(2, [self, aniOverCallback] {
            auto* board = self.Get();
            if (!board) return;
            if (auto* controller = board->GameManager()) controller->BanClick(false, board);
            if (aniOverCallback) aniOverCallback();
        });
        m_Preview = preview;
        return;
    }
    // Nothing to scroll, so the callback follows after 0.05 s. It still arrives later and not
    // inside this call, as on the long path.
    Framework::TimersManager::AddTimer(0.05f, Framework::TimersManager::Callback::Keyed(this, &kEntryPurpose, [self, aniOverCallback] {
                                           if (self.Get() && aniOverCallback) aniOverCallback();
                                       }));
}

void BaseCellManager::PlayEnterAniOver() {
    // A word selected before the entry ended is left alone, and CheckGame is skipped with it; the
    // controller is started either way.
    if (!curWord) {
        if (auto* frame = focusWordFlag.Get()) frame->GetGameObject()->SetActive(true);
        CheckGame();
    }
    if (auto* controller = GameManager()) {
        controller->IsStartAddGameCostTotalTime = true;
        controller->BeginCheckGameAllState();
    }
}

// ---- the view template ------------------------------------------------------------------------------------

void BaseCellManager::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    // scrollRect and scrollViewport are not linked from the template, because AdjustRect derives
    // them from scrollContent's parents.
    context.Link(scrollContent, *this, json, "scrollContent");
    context.Link(gridLayout, *this, json, "gridLayout");
    context.Link(focusWordFlag, *this, json, "focusWordFlag");
    context.Link(_beeCountBar, *this, json, "beeCountBar");
    context.Link(m_BeeAnimPos, *this, json, "beeAnimPos");
}

void BaseCellManager::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    // Until remapped, a cloned board's references could still name the original's views. A new Ref
    // to an object inside the view needs its own line here.
    map.Remap(scrollRect);
    map.Remap(scrollViewport);
    map.Remap(scrollContent);
    map.Remap(gridLayout);
    map.Remap(focusWordFlag);
    map.Remap(_beeCountBar);
    map.Remap(m_BeeAnimPos);
}
