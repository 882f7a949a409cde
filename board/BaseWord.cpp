/*
 * Judges the letters in a word's cells and carries out what follows: completion, the reactions to
 * a wrong entry, focus moves and delayed saves. CheckAnswer takes a snapshot of the cells, lets
 * BoardRules decide the outcome and then updates the cells; BaseNormalWord adds the call that
 * tells the board. The voice and hint routes skip the judge, but they too set m_IsComplete and
 * fill the cells before OnCompleteOneWord. Delayed callbacks hold a Ref to the board and use it to
 * learn whether the word still exists, as a word is a plain object without a Ref of its own.
 */
#include "board/BaseWord.h"

#include <algorithm>
#include <memory>

#include "board/BaseCell.h"
#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseQuestionEntity.h"
#include "board/BoardRules.h"
#include "board/Util.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SequenceTask.h"
#include "framework/TimersManager.h"
#include "framework/sound/SoundMgr.h"
#include "platform/CrashReporter.h"
#include "services/BQReport.h"

namespace {
// The addresses of these two, not their values, tell a word's timers apart. They must stay
// separate objects, or the wrong reset and the delayed save of one word would share a key.
const char kWrongResetPurpose = 0;
const char kCachePurpose = 0;
constexpr const char* kPartRightSound = "Game/PartRight.wav";
constexpr const char* kWordRightSound = "Game/WordRight.wav";

// A typed letter can still be changed, so its cell counts as open; none, filled and locked cells
// do not.
bool Open(const BaseCell* c) { return c->State() == CellState::normal || c->State() == CellState::inputted; }

// The judged view of a word's cells, in lists kept between checks, so that a check allocates
// nothing once they are big enough; one list per nesting level, since a completed word's
// effects may check other words. Main thread only, as the board is.
class JudgeCells {
public:
    explicit JudgeCells(const std::vector<BaseCell*>& cells) {
        // Each live snapshot takes the next list and the destructor gives it back, so snapshots
        // must end in reverse order, as scopes make them. While CheckAnswer holds list 0,
        // SplitWordRight fills list 1 and leaves the first untouched. The lists sit behind
        // unique_ptr so that m_List stays valid when s_Lists grows.
        if (s_Lists.size() <= s_Depth) s_Lists.push_back(std::make_unique<std::vector<BoardRules::JudgeCell>>());
        m_List = s_Lists[s_Depth++].get();
        m_List->clear();
        for (auto* c : cells) {
            std::string letter = c->Letter();
            m_List->push_back({c->State(), letter.empty() ? '\0' : letter.front(), c->AnswerLetter()});
        }
    }
    ~JudgeCells() { --s_Depth; }
    JudgeCells(const JudgeCells&) = delete;
    JudgeCells& operator=(const JudgeCells&) = delete;
    operator const std::vector<BoardRules::JudgeCell>&() const { return *m_List; }

private:
    static inline std::vector<std::unique_ptr<std::vector<BoardRules::JudgeCell>>> s_Lists;
    static inline size_t s_Depth = 0;
    std::vector<BoardRules::JudgeCell>* m_List;
};

std::string CellListText(const std::vector<BaseCell*>& cells) {
    std::string text = "[";
    // Two cells give "[(1,1), (1,2)]", the row before the column; no cells give "[]".
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) text += ", ";
        text += "(" + std::to_string(cells[i]->RowIndex()) + "," + std::to_string(cells[i]->ColIndex()) + ")";
    }
    return text + "]";
}
}  // namespace

BaseWord::BaseWord(BaseCellManager* manager, BaseQuestionEntity* entity) : question(entity), cellManager(manager) {
    if (question) {
        answer = BoardRules::NormalizeAnswer(question->Answer);
        wordspit = Util::GetWordSplit(question->wordSplit);
    }
}

int BaseWord::QuestionId() const { return question ? question->ID : 0; }

void BaseWord::AddCell(BaseCell* cell) {
    cellList.push_back(cell);
    cell->SetParentWord(this);
}

void BaseWord::OnVoiceRight() {
    if (cellManager) cellManager->StopCellMove();
    m_IsComplete = true;
    for (auto* c : cellList) c->SetFilled();
    if (!cellManager) return;
    // Saved after the cells are filled and before the board is told, so the cached progress
    // already includes this word.
    cellManager->CacheLevelProgress();
    cellManager->OnCompleteOneWord(this, true, nullptr);
}

std::string BaseWord::CellsState() const { return {}; }
void BaseWord::SetCellsState(std::string_view) {}

void BaseWord::HintComplete(std::function<void()> aniOver) {
    // Uses only its parameter and members of the word, no local variable, so the copy kept by the
    // delayed callback stays usable for as long as the word lives.
    auto line = [&](const char* prefix) {
        return std::string(prefix) + "answer = " + answer + " | answer.Lenght = " + std::to_string(answer.size()) +
               " | cellList = " + CellListText(cellList) + " | cellList.Length = " + std::to_string(cellList.size());
    };
    Platform::CrashReporter::Get().Log(line(""));
    if (!cellManager || cellList.empty()) return;
    cellManager->StopCellMove();
    BaseCell* first = cellList.front();
    Engine::Vector3 start = first->GetTransform()->Position();
    // The distance from one cell to the next, which also gives the sweep its direction. A single
    // cell has no neighbour to measure, so one cell width to the right is taken.
    Engine::Vector3 step = cellList.size() >= 2 ? cellList[1]->GetTransform()->Position() - start
                                                : Engine::Vector3{cellManager->CellSize(), 0, 0};
    // The effect starts one step before the first cell and ends one step past the last, which
    // makes one step more than there are cells: 5 letters give 6 steps of 0.15 s, or 0.9 s.
    float duration = float(answer.size() + 1) * 0.15f;
    Engine::Ref<Engine::GameObject> effect(first->GetHint4EffectObj());
    if (auto* fx = effect.Get()) {
        float s = cellManager->EffectScale();
        fx->GetTransform()->SetLocalScale({s, s, 1});
        fx->GetTransform()->SetPosition(start - step);
        fx->SetActive(true);
        Engine::Tweens::Move(fx->GetTransform(), cellList.back()->GetTransform()->Position() + step, duration)
            .SetEase(Engine::Ease::Linear);
    }
    Framework::SequenceTask sweep;
    for (size_t k = 0; k < cellList.size(); ++k) {
        Engine::Ref<BaseCell> cell(cellList[k]);
        sweep.InsertCallback(k == 0 ? 0.05f : 0.15f, std::make_shared<SequenceTaskActionCallback>([cell] {
                                 if (auto* c = cell.Get()) c->SetFilled(), c->PlayHint4CorrectAni(nullptr);
                             }));
    }
    Engine::Ref<BaseCellManager> board(cellManager);
    // The raw this is usable only while the board lives, so the board check must stay ahead of
    // every use of a member.
    Engine::Tweens::MakeSequence().InsertCallback(duration, [this, board, effect, line, aniOver = std::move(aniOver)] {
        if (!board.Get()) return;  // the board, and this word with it, is gone
        Platform::CrashReporter::Get().Log(line("Callback: "));
        if (auto* fx = effect.Get()) Engine::Object::Destroy(fx);
        for (auto* c : cellList) c->PlayHint4EndAni(nullptr);
        Framework::SoundMgr::PlaySFX(kWordRightSound);
        // The cells are filled again here, whether or not the sweep reached them all. The save
        // follows that, then aniOver, and the board hears of the completion last, so aniOver runs
        // before anything the completion sets off.
        m_IsComplete = true;
        for (auto* c : cellList) c->SetFilled();
        cellManager->CacheLevelProgress();
        if (aniOver) aniOver();
        cellManager->OnCompleteOneWord(this, false, nullptr);
    });
}

void BaseWord::Select() {
    if (!cellManager) return;
    cellManager->SetCurWord(this);
    FocusDefaultCell();
    for (auto* c : cellList) c->SetWordSelected(true, this);
    // A complete word is left without a current cell; this has to follow FocusDefaultCell, which
    // may have kept or set one.
    if (m_IsComplete) cellManager->SetCurCell(nullptr);
}

bool BaseWord::WordNearRight(const std::string& inputWord, int) const {
    return BoardRules::GetStringCompare(answer, inputWord) >= BoardRules::GetWordRightNumber(int(answer.size()));
}

bool BaseWord::CheckComplete(bool updateCell) {
    int typed = 0;
    for (auto* c : cellList) {
        if (c->State() == CellState::normal) return false;
        typed += c->State() == CellState::inputted;
    }
    // The comparison is needed only when a typed letter is present; a word whose cells are all
    // filled passes without it. With updateCell a wrong entry is cleared, but filled cells keep
    // their letters.
    if (typed > 0 && !BoardRules::SameWord(BoardRules::EnteredWord(JudgeCells(cellList)), answer)) {
        if (updateCell)
            for (auto* c : cellList)
                if (c->State() != CellState::none && c->State() != CellState::filled) c->ResetToNormalState();
        return false;
    }
    m_IsComplete = true;
    for (auto* c : cellList) c->SetFilled();
    return true;
}

// A miss changes nothing. A right answer marks the word and its cells but does not tell the board,
// which is left to BaseNormalWord or the word's group. Every other outcome picks one reaction, is
// reported with the entered text and returns wrong, even when the word is nearly or partly right.
CheckAnswerResult BaseWord::CheckAnswer(BaseCell*, bool changeFocus) {
    JudgeCells judged(cellList);
    const std::vector<BoardRules::JudgeCell>& cells = judged;
    auto outcome = BoardRules::Judge(answer, cells, wordspit, GroupHasEmptyCells());
    if (outcome == BoardRules::JudgeOutcome::Miss) return CheckAnswerResult::miss;
    if (outcome == BoardRules::JudgeOutcome::Right) {
        m_IsComplete = true;
        // Called before the cells are filled, so an override can still tell typed letters from
        // those that were there before.
        OnInputCompleteWord();
        for (auto* c : cellList) c->SetFilled();
        return CheckAnswerResult::right;
    }
    std::string entered = BoardRules::EnteredWord(cells);
    if (outcome == BoardRules::JudgeOutcome::NearlyRight) NearRight(entered, changeFocus);
    else if (outcome == BoardRules::JudgeOutcome::PartlyRight) SplitWordRight(entered, changeFocus);
    else OnWordWrong(entered, changeFocus);
    BQReport::LogWrongWords(QuestionId(), answer, entered);
    return CheckAnswerResult::wrong;
}

bool BaseWord::HasNewCellFillRight() const { return BoardRules::HasNewCellFillRight(JudgeCells(cellList)); }

void BaseWord::FocusNextCell(BaseCell* cell, bool ignoreSwitch) {
    if (ignoreSwitch) {
        FocusOneCell(cell);
        return;
    }
    auto& local = Framework::DataMgr::localData;
    bool skipFilled = local && local->SkipFilledCell.Value();
    auto it = std::find(cellList.begin(), cellList.end(), cell);
    // Looks only behind the given cell. With cell 3 of 4 filled, typing in cell 2 leads to cell 4
    // when SkipFilledCell is on and to cell 3 when it is off. When nothing follows, the focus goes
    // back to the word's first open cell, if there is one.
    if (it != cellList.end())
        for (++it; it != cellList.end(); ++it)
            if (skipFilled ? Open(*it) : (*it)->State() != CellState::none) {
                FocusOneCell(*it);
                return;
            }
    FocusFirstCanInputCell();
}

void BaseWord::OnCellLetterDel(BaseCell* cell) {
    auto it = std::find(cellList.begin(), cellList.end(), cell);
    if (it == cellList.end()) return;
    int i = int(it - cellList.begin());
    // Delete steps back inside the word and clears the nearest earlier cell that is open or
    // locked, passing over filled ones. Only the first cell of a word in a vertical group goes on
    // to the group's previous word.
    if (GroupNumber() <= 0 || i > 0) {
        for (int j = i - 1; j >= 0; --j) {
            auto* c = cellList[size_t(j)];
            if (Open(c) || c->State() == CellState::locked) {
                c->ResetToNormalState();
                FocusOneCell(c);
                return;
            }
        }
        return;
    }
    BaseWord* previous = PreviousGroupWordToDelete();
    if (!previous) return;
    // Selecting the word may focus its first open cell, so the focus on the cleared cell has to be
    // set afterwards.
    previous->SetSelect(true);
    const auto& cells = previous->Cells();
    for (auto c = cells.rbegin(); c != cells.rend(); ++c)
        if ((*c)->State() != CellState::none && (*c)->State() != CellState::filled) {
            (*c)->ResetToNormalState();
            previous->FocusOneCell(*c);
            return;
        }
}

BaseCell* BaseWord::FindFirstCanInputCell() const {
    for (auto* c : cellList)
        if (Open(c)) return c;
    return nullptr;
}

// ---- queries ----------------------------------------------------------------------------------------

bool BaseWord::IsAllFilled() const {
    // A word without cells counts as all filled, while a single cell in state none makes this
    // false.
    return std::all_of(cellList.begin(), cellList.end(), [](auto* c) { return c->State() == CellState::filled; });
}

int BaseWord::GetCellFilled() const {
    return int(std::count_if(cellList.begin(), cellList.end(), [](auto* c) { return c->State() == CellState::filled; }));
}

namespace {
template <class Pred>
std::vector<BaseCell*> CellsWhere(const std::vector<BaseCell*>& cells, Pred pred) {
    std::vector<BaseCell*> out;
    std::copy_if(cells.begin(), cells.end(), std::back_inserter(out), pred);
    return out;
}
}  // namespace

std::vector<BaseCell*> BaseWord::GetEmptyCells() const {
    return CellsWhere(cellList, [](auto* c) { return c->State() == CellState::normal; });
}
bool BaseWord::HasEmptyCell() const {
    return std::any_of(cellList.begin(), cellList.end(), [](auto* c) { return c->State() == CellState::normal; });
}
std::vector<BaseCell*> BaseWord::GetNotFillCells() const { return CellsWhere(cellList, Open); }
std::vector<BaseCell*> BaseWord::GetInputedCells() const {
    return CellsWhere(cellList, [](auto* c) { return c->State() == CellState::inputted; });
}
std::vector<BaseCell*> BaseWord::GetUsedCells() const {
    return CellsWhere(cellList, [](auto* c) { return c->State() != CellState::none; });
}
std::vector<BaseCell*> BaseWord::ValidCells() const {
    // The lower of both sizes keeps the range inside the list: 7 cells with a 5-letter answer give
    // the first 5, and 4 cells give 4.
    return std::vector<BaseCell*>(cellList.begin(), cellList.begin() + std::min(cellList.size(), answer.size()));
}

BaseCell* BaseWord::GetLastInputedCell() const {
    for (auto c = cellList.rbegin(); c != cellList.rend(); ++c)
        if ((*c)->State() == CellState::inputted) return *c;
    return nullptr;
}

std::vector<std::string> BaseWord::GetSplitWords() const { return BoardRules::GetSplitWords(answer, wordspit); }

std::string BaseWord::StateInfo() const {
    std::vector<BoardRules::StateCell> cells;
    for (auto* c : cellList) {
        const std::string& in = c->InputLetterText();
        cells.push_back({c->State(), in.empty() ? '\0' : in.front()});
    }
    return BoardRules::StateInfoOf(cells);
}

// ---- selection and focus ------------------------------------------------------------------------------

void BaseWord::SetSelect(bool sel) {
    if (sel) {
        Select();
        return;
    }
    for (auto* c : cellList) c->SetWordSelected(false, this);
}

void BaseWord::FocusDefaultCell() {
    BaseCell* current = cellManager ? cellManager->CurCell() : nullptr;
    // An open current cell of this word keeps the focus, so selecting the word again does not move
    // the player's place.
    if (current && Open(current) && std::find(cellList.begin(), cellList.end(), current) != cellList.end()) return;
    if (auto* c = FindFirstCanInputCell()) FocusOneCell(c);
}

void BaseWord::FocusFirstCanInputCell() { FocusOneCell(FindFirstCanInputCell()); }

void BaseWord::FocusOneCell(BaseCell* cell) {
    if (cell) cell->SetFocus(true);
}

void BaseWord::HintSel(bool sel) {
    for (auto* c : cellList) c->HintSel(sel);
}

void BaseWord::Refresh() {
    for (auto* c : cellList) c->Refresh();
}

// ---- judgements -------------------------------------------------------------------------------------------

void BaseWord::CancelTimers() {
    using Framework::TimersManager;
    // Timers are matched by word and purpose, so an empty function is enough to name the one to
    // remove.
    TimersManager::RemoveTimer(TimersManager::Callback::Keyed(this, &kWrongResetPurpose, [] {}));
    TimersManager::RemoveTimer(TimersManager::Callback::Keyed(this, &kCachePurpose, [] {}));
}

void BaseWord::CacheProgressLater() {
    // Only the board is captured, so this callback never touches the word.
    Engine::Ref<BaseCellManager> board(cellManager);
    Framework::TimersManager::AddTimer(1, Framework::TimersManager::Callback::Keyed(this, &kCachePurpose, [board] {
                                           if (auto* b = board.Get()) b->CacheLevelProgress();
                                       }));
}

void BaseWord::NearRight(const std::string& wrongword, bool changeFocus) {
    Framework::SoundMgr::PlaySFX(kPartRightSound);
    // The typed letters stay and clicks are not banned, unlike in OnWordWrong, yet the board is
    // still told of a wrong word.
    for (auto* c : cellList) c->WordNearRight();
    if (cellManager) cellManager->OnWordWrong(this, wrongword);
    CacheProgressLater();
    if (changeFocus) FocusFirstCanInputCell();
}

void BaseWord::SplitWordRight(const std::string& wrongword, bool changeFocus) {
    auto right = BoardRules::SplitRightPositions(answer, wrongword, JudgeCells(cellList), wordspit);
    // The cell list may be longer than the judged positions; cells past their end are passed as
    // not right.
    for (size_t i = 0; i < cellList.size(); ++i) cellList[i]->SplitWordRight(i < right.size() && right[i]);
    CacheProgressLater();
    if (changeFocus) FocusFirstCanInputCell();
}

void BaseWord::OnWordWrong(const std::string& wrongword, bool changeFocus) {
    BaseGameManager* controller = cellManager ? cellManager->GameManager() : nullptr;
    // Clicks are banned while the wrong marks show. The callback 0.5 s later takes the marks off,
    // saves, and only then lifts the ban for the same word, so the player cannot click between the
    // reset and the save.
    if (controller) controller->BanClick(true, this);
    for (auto* c : cellList) c->SetWrongState(true);
    if (cellManager) cellManager->OnWordWrong(this, wrongword);
    Engine::Ref<BaseCellManager> board(cellManager);
    Framework::TimersManager::AddTimer(
        0.5f, Framework::TimersManager::Callback::Keyed(this, &kWrongResetPurpose, [this, board] {
            auto* b = board.Get();
            if (!b) return;  // the board, and this word with it, is gone
            for (auto* c : cellList) c->SetWrongState(false);
            b->CacheLevelProgress();
            if (auto* gm = b->GameManager()) gm->BanClick(false, this);
        }));
    if (changeFocus) FocusAfterWrong();
}

void BaseWord::FocusAfterWrong() { FocusFirstCanInputCell(); }

// ---- BaseNormalWord ----------------------------------------------------------------------------------------

CheckAnswerResult BaseNormalWord::CheckAnswer(BaseCell* lastInputedCell, bool changeFocus) {
    CheckAnswerResult result = BaseWord::CheckAnswer(lastInputedCell, changeFocus);
    // The base has already marked the word complete by now. With checkAnswerToCompleteWord off the
    // result is still right, but neither the board call nor the sound follows, so whoever judges
    // the group must see to them.
    if (result == CheckAnswerResult::right && checkAnswerToCompleteWord && cellManager) {
        cellManager->OnCompleteOneWord(this, true, nullptr);
        Framework::SoundMgr::PlaySFX(kWordRightSound);
    }
    return result;
}

std::string BaseNormalWord::GetDisplayQuestion() const { return question ? question->Clue : std::string(); }
