/*
 * Builds the puzzle board from the controller's level record, lays out and scrolls its grid, plays
 * its exit and gives its cells back to the pool. InitCells fixes the mode and the layout, puts the
 * questions in board order and plans the grid; only then does it create cells and words, collect
 * the vertical groups and reapply saved progress. Each word is given a pointer into the level's
 * question list, so that list must keep its order and size once the grid is built. A standard
 * exception during the build ends as a report to the controller.
 */
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "board/BaseGameManager.h"
#include "board/CellsScrollRect.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/WordFocusBox.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "framework/ObjPoolMgr.h"
#include "framework/ResMgr.h"
#include "framework/TagMgr.h"
#include "framework/events/EventDispatcher.h"
#include "platform/CrashReporter.h"

namespace {
// Keeps the list order, so index i of the result is index i of level.Questions. InitCells depends
// on this, because the rules answer with indices.
std::vector<BoardRules::PlanQuestion> PlanQuestions(const ThemedPuzzleLevel& level) {
    std::vector<BoardRules::PlanQuestion> out;
    out.reserve(level.Questions.size());
    for (auto& q : level.Questions)
        out.push_back({q.ID, int(q.Type), q.Answer, q.PosX, q.PosY, q.VerticalWordGroup, q.WordIndexInVerticalGroup});
    return out;
}

std::string UpperCase(std::string text) {
    // The cast is needed because std::toupper is undefined for negative values, which bytes above
    // 127 are where char is signed. The conversion goes byte by byte, like the grid, which holds
    // one char per cell.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void ThemedPuzzleCellManager::Init() {
    // A board started again first gives back the cells that point into its old words.
    ReleaseCells();
    BaseCellManager::Init();
    // The callback outlives this call, so it holds a weak reference and does nothing when the
    // board is gone by the end of a drag.
    Engine::Ref<ThemedPuzzleCellManager> self(this);
    if (auto* scroll = scrollRect.Get()) scroll->endDragCallback = [self] {
        if (auto* board = self.Get()) board->OnScrollEndDrag();
    };
    rowCountInView = BoardRules::RowCountInView(viewPortHeight, cellSize, lineSpace);
    // Half of the other visible rows, rounded down: 7 rows in view give 3, 6 rows give 2. Zero
    // rows give 0, because integer division truncates toward zero.
    aroundRowOffset = (rowCountInView - 1) / 2;
}

// Both sizes read as 0 until InitCells has taken a level from the controller.
int ThemedPuzzleCellManager::GetRowCellCount() const { return level ? level->SizeCol : 0; }
int ThemedPuzzleCellManager::GetRowCount() const { return level ? level->SizeRow : 0; }

// ---- building -----------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::ReportBuildFailure(const std::string& message) {
    Platform::CrashReporter::Get().Log(message);
    Platform::CrashReporter::Get().RecordException(message);
    Engine::Log::Error("board: " + message);
    if (auto* controller = GameManager()) controller->OnBoardBuildFailed();
}

void ThemedPuzzleCellManager::InitCells() {
    auto* controller = GameManager();
    level = controller ? controller->Level() : nullptr;
    // Without a controller or a level the method stops here and reports nothing.
    if (!level) return;
    // The mode has to be set before AdjustRect, which picks the line spacing by it, and before the
    // questions are ordered.
    m_Mode = controller->CurGameMode();
    AdjustRect();
    originalContentHight = contentHeight;
    const int rows = GetRowCount(), cols = rowCellCount;
    // Zero columns must not get past this check, since BuildGrid divides by the column count.
    if (rows <= 0 || cols <= 0 || !gridLayout.Get()) {
        ReportBuildFailure("level.ID = " + std::to_string(level->ID) + " | the grid has " + std::to_string(rows) +
                           " rows and " + std::to_string(cols) + " columns; no board is built");
        return;
    }
    // Fetched outside the try block so that the catch block can still say whether the template was
    // found.
    auto cellTemplate = Framework::ResMgr::PreloadedTemplate(GetCellResName());
    try {
        if (!cellTemplate) throw std::runtime_error("the cell template \"" + GetCellResName() + "\" is not preloaded");

        // Board order, in place: every later look-up of the record sees the questions as the board does.
        auto order = BoardRules::QuestionOrder(PlanQuestions(*level), m_Mode);
        std::vector<ThemedPuzzleQuestion> sorted;
        sorted.reserve(level->Questions.size());
        // Each entry of order is an old index: {2, 0, 1} puts the old third question first. An
        // index may occur only once, because a second visit would take a question that has already
        // been moved away.
        for (int i : order) sorted.push_back(std::move(level->Questions[size_t(i)]));
        level->Questions = std::move(sorted);
        // Done before planning, so the plan works on the same upper-case text that the words will
        // hold.
        for (auto& q : level->Questions) q.Answer = UpperCase(q.Answer);

        // The list already stands in board order, so the plan gets 0, 1, 2 and so on, and
        // planned.question is a direct index into level->Questions.
        std::vector<int> identity(level->Questions.size());
        for (size_t i = 0; i < identity.size(); ++i) identity[i] = int(i);
        auto plan = BoardRules::PlanBoard(PlanQuestions(*level), identity, rows, cols);
        for (auto& out : plan.outside) {
            Platform::CrashReporter::Get().Log(
                "level.ID = " + std::to_string(level->ID) + " | answer = " + out.answer + " | row = " +
                std::to_string(out.row) + " | col = " + std::to_string(out.col) + " | " + "rowCount = " +
                std::to_string(rows) + " | colCount = " + std::to_string(cols) + " | i = " + std::to_string(out.i) +
                " | levelGroup = " + Framework::TagMgr::GroupName(Framework::TagMgr::GetGroup(TagKey::Level)));
            Platform::CrashReporter::Get().RecordException("a letter of \"" + out.answer +
                                                           "\" lies outside the grid; the word is left out");
        }
        // The order matters: the groups are collected from the word list that BuildGrid fills, and
        // saved progress needs the finished words. The layout is rebuilt last, when the cells are
        // children of the grid.
        BuildGrid(plan, cellTemplate->Root());
        InitVerticalWordGroupInfo();
        RecoveryLastProgress();
        if (auto* grid = gridLayout->GetRectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*grid);
    } catch (const std::exception& e) {
        ReportBuildFailure(std::string("InitCells failed: ") + e.what() +
                           " | cell template found = " + (cellTemplate ? "true" : "false"));
    }
}

// Needs a level and a grid layout, both checked by InitCells. It works in passes: a pooled cell
// for each position, then the words that claim cells and give them letters, then one redraw and
// the numbers.
void ThemedPuzzleCellManager::BuildGrid(const BoardRules::BoardPlan& plan, const Engine::GameObject& cellTemplate) {
    auto* gridParent = gridLayout->GetTransform();
    cellArray.assign(size_t(plan.rows), std::vector<Engine::Ref<ThemedPuzzleCell>>(size_t(plan.cols)));
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.cols; ++c) {
            auto* view = Framework::ObjPoolMgr::Alloc<ThemedPuzzleCell>(cellTemplate, gridParent);
            auto* cell = view ? view->GetComponent<ThemedPuzzleCell>() : nullptr;
            if (!cell) throw std::runtime_error("the cell view has no ThemedPuzzleCell");
            cell->Init(this, std::string(), r, c, cellSize);
            view->SetActive(true);
            // Fully transparent. A position that no word covers keeps this colour; the word loop
            // below turns the others opaque white.
            cell->SetBackgroundColor({0, 0, 0, 0});
            cellArray[size_t(r)][size_t(c)] = cell;
        }
    m_Building = true;
    // Clears the flag however the scope is left, even by an exception; a flag left on would have
    // IsBuilding report an unfinished board for good.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_Building};
    for (size_t w = 0; w < plan.words.size(); ++w) {
        const auto& planned = plan.words[w];
        // Points at the element inside the level's list, not at a copy, so sorting or resizing
        // that list afterwards would break the word.
        auto word = std::make_unique<ThemedPuzzleNormalWord>(this, &level->Questions[size_t(planned.question)]);
        // Index equals the word's position in wordList; WordAt relies on this to turn a rule's
        // answer back into a word.
        word->Index = int(wordList.size());
        for (size_t i = 0; i < planned.cells.size(); ++i) {
            int index = planned.cells[i];
            // The index counts row by row: with 8 columns, 19 is row 2 (19 / 8), column 3 (19 %
            // 8).
            auto* cell = cellArray[size_t(index / plan.cols)][size_t(index % plan.cols)].Get();
            cell->SetBackgroundColor({1, 1, 1, 1});
            // Crossing words share a cell. Only the first word to reach it sets the letter and
            // adds it to allCells, so a shared cell is listed and redrawn once.
            if (cell->State() == CellState::none) {
                cell->SetAnswerLetter(std::string(1, plan.letters[size_t(index)]));
                cell->SetState(CellState::normal);
                cell->SetBgFlag(BaseCell::Flag_Normal);
                allCells.push_back(cell);
            }
            word->AddCell(cell);
        }
        // wordList borrows the word and m_OwnedWords owns it. Moving the unique_ptr leaves the
        // word at its address, so the raw pointer stays valid.
        wordList.push_back(word.get());
        m_OwnedWords.push_back(std::move(word));
    }
    // Must be off before the redraw below, as cells are not drawn while the board reports that it
    // is building.
    m_Building = false;
    for (auto* cell : allCells) cell->UpdateContent();
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.cols; ++c) {
            int number = plan.numbers[size_t(r * plan.cols + c)];
            cellArray[size_t(r)][size_t(c)]->SetNumTextInfo(number, number > 0);
        }
}

void ThemedPuzzleCellManager::InitVerticalWordGroupInfo() {
    verticalWordGroupDic.clear();
    for (auto* w : wordList) {
        auto* word = static_cast<ThemedPuzzleNormalWord*>(w);
        if (word->IsVertical() && word->VerticalGroup() > 0) verticalWordGroupDic[word->VerticalGroup()].push_back(word);
        if (word->Question()->IsCoineWord) IsHaveVerticalCoinWord = true;
    }
    for (auto& [group, words] : verticalWordGroupDic)
        std::stable_sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->PlaceInGroup() < b->PlaceInGroup(); });
}

// ---- layout and scrolling --------------------------------------------------------------------------------

void ThemedPuzzleCellManager::AdjustRect() {
    // Set before the base call so that it already sees the new spacing. Other modes keep the
    // spacing they have.
    if (m_Mode == GameMode::Main) lineSpace = 10;
    else if (m_Mode == GameMode::Daily) lineSpace = 0;
    BaseCellManager::AdjustRect();
    auto* grid = gridLayout.Get();
    auto* content = scrollContent.Get();
    if (!grid || !content) return;
    // Runs after the base call, so the values computed here are the ones that stay. Only the top
    // padding changes; the other sides keep what the grid had.
    auto r = BoardRules::ComputeLayout(LayoutInputFor(*grid, *content, viewPortHeight, true));
    auto padding = grid->Padding();
    padding.top = float(r.topInset);
    grid->SetPadding(padding);
    gridTop = r.gridTop;
    contentHeight = r.contentHeight;
    maxDeltaY = r.maxDeltaY;
    content->SetSizeDelta({content->SizeDelta().x, contentHeight});
    if (auto* gridRect = grid->GetRectTransform()) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*gridRect);
}

void ThemedPuzzleCellManager::ChangeScrollRectData(float delta) {
    // Starts from the height saved by InitCells, not from the current one, so a new delta replaces
    // the last one instead of adding to it.
    auto d = BoardRules::ChangeScrollRectData(originalContentHight, viewPortHeight, delta);
    contentHeight = d.contentHeight;
    targetPosY = d.targetPosY;
    maxDeltaY = d.maxDeltaY;
    if (auto* content = scrollContent.Get()) content->SetSizeDelta({content->SizeDelta().x, contentHeight});
}

void ThemedPuzzleCellManager::ChangeScrollRect(float delta) {
    ChangeScrollRectData(delta);
    auto* word = dynamic_cast<ThemedPuzzleNormalWord*>(curWord);
    // Only a horizontal word is scrolled to, by its first cell. Without a current word the cast
    // gives null and just the scroll data changes.
    if (word && word->IsHorizontal() && !word->Cells().empty()) MoveCellCenter(word->Cells().front(), nullptr);
}

// NOTE: the clue display's picture box closes here once the clue display exists.
void ThemedPuzzleCellManager::OnScrollEndDrag() {
    auto* controller = GameManager();
    if (auto* clues = controller ? controller->GetEntity<ThemedPuzzleQuestionDisplay>() : nullptr) clues->ClosePicBox();
}

// ---- entry ------------------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::PlayEnterAniOver() {
    // A word that is already selected keeps the focus. Otherwise a full board is won at once, and
    // a board with open cells starts on a vertical word.
    if (!curWord) {
        if (auto* frame = focusWordFlag.Get()) frame->GetGameObject()->SetActive(true);
        if (CheckIsFull()) {
            if (auto* controller = GameManager()) controller->WinGame();
        } else {
            FocusOneNotFilledVerticalWord();
        }
    }
    // From here on TakeFirstOperation can succeed; redraws before the entry is over do not count
    // as a player action.
    isCanCheckOperate = true;
    if (auto* controller = GameManager()) {
        controller->IsStartAddGameCostTotalTime = true;
        controller->BeginCheckGameAllState();
    }
}

// ---- exit ---------------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::DisAppear() {
    // Drops any extra scroll room first, so the maxDeltaY that the exit scrolls to belongs to a
    // delta of 0.
    ChangeScrollRectData(0);
    DisappearAnim(0.3f * float(wordList.size()));
}

void ThemedPuzzleCellManager::DisappearAnim(float total) {
    // A running exit is stopped first, or two sequences would fade the same words.
    m_Exit.Kill(false);
    if (auto* scroll = scrollRect.Get()) scroll->SetInertia(false), scroll->StopMovement();
    ScrollContentLocalMoveY(0, 0.15f);
    // Must come before the division by the word count. An empty board still scrolls to its top.
    if (wordList.empty()) return;
    Engine::Ref<ThemedPuzzleCellManager> self(this);
    const float run = std::max(0.0f, total - 0.2f);
    // The first 0.2 s leave time for the 0.15 s move to the top. Ten words give a total of 3.0, a
    // run of 2.8 and a gap of 0.28, so they start at 0.2, 0.48 and so on up to 2.72.
    const float gap = run / float(wordList.size());
    Engine::Sequence exit = Engine::Tweens::MakeSequence();
    exit.InsertCallback(0.2f, [self, run] {
        if (auto* board = self.Get()) board->ScrollContentLocalMoveY(board->maxDeltaY, run);
    });
    for (size_t i = 0; i < wordList.size(); ++i) {
        exit.InsertCallback(0.2f + gap * float(i), [self, i] {
            // The index is checked again when the callback fires, because the list may have become
            // shorter by then.
            auto* board = self.Get();
            if (board && i < board->wordList.size()) board->wordList[i]->DisAppear();
        });
    }
    m_Exit = exit;
}

bool ThemedPuzzleCellManager::TakeFirstOperation() {
    // At most one call gets through: it needs the entry to be over, and isOperated then blocks
    // later calls.
    if (!isCanCheckOperate || isOperated) return false;
    isCanCheckOperate = false;
    isOperated = true;
    return true;
}

BaseCellManager::WordList ThemedPuzzleCellManager::GetInViewWords() const {
    WordList words;
    for (auto* w : wordList)
        if (w->Index < rowCountInView) words.push_back(w);
    return words;
}

ThemedPuzzleCell* ThemedPuzzleCellManager::GetCellByPos(int row, int col) const {
    // Negative values are refused before the casts, which would turn them into huge indices. A
    // valid position can still give null when its cell view has been destroyed.
    if (row < 0 || col < 0 || size_t(row) >= cellArray.size() || size_t(col) >= cellArray[size_t(row)].size())
        return nullptr;
    return cellArray[size_t(row)][size_t(col)].Get();
}

// ---- teardown -----------------------------------------------------------------------------------------------

void ThemedPuzzleCellManager::ReleaseCells() {
    if (cellArray.empty()) return;
    std::string text = "[";
    for (auto& row : cellArray) text += "[" + std::to_string(row.size()) + " cells]";
    Platform::CrashReporter::Get().Log("cellArray = " + text + "]");
    SetCurCell(nullptr);
    SetCurWord(nullptr);
    for (size_t i = 0; i < cellArray.size(); ++i)
        for (size_t j = 0; j < cellArray[i].size(); ++j) {
            auto* cell = cellArray[i][j].Get();
            // One cell that cannot go back is logged; the others still go back.
            try {
                // Thrown inside the try block so that a missing cell is logged with its position
                // like any other failure.
                if (!cell) throw std::runtime_error("no cell");
                // Parked before it goes back, so the pool does not receive a cell that still
                // points into this board's words.
                cell->OnParked();
                Framework::ObjPoolMgr::Back<ThemedPuzzleCell>(cell->GetGameObject());
            } catch (const std::exception& e) {
                Platform::CrashReporter::Get().Log("i = " + std::to_string(i) + " | j = " + std::to_string(j) +
                                                   " | cell = " + (cell ? cell->Name() : std::string("null")));
                Platform::CrashReporter::Get().RecordException(e.what());
            }
        }
    cellArray.clear();
    // Holds raw pointers to the same cells, so it has to be emptied along with the grid.
    allCells.clear();
}

void ThemedPuzzleCellManager::OnDestroy() {
    // Stopped first, so that no exit callback starts another fade or scroll during teardown.
    m_Exit.Kill(false);
    // Cells still here go with the view; they must not keep pointers into this board's words.
    for (auto& row : cellArray)
        for (auto& cell : row)
            if (auto* c = cell.Get()) c->OnParked();
    cellArray.clear();
}
