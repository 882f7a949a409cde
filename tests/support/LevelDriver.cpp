#include "support/LevelDriver.h"

#include "board/BaseCell.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleScene.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/runtime/Time.h"
#include "framework/DataMgr.h"
#include "framework/ItemMgr.h"
#include "framework/LocalData.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"

ThemedPuzzleGameManager* LevelDriver::Controller() const {
    auto ui = Framework::UIMgr::Get<ThemedPuzzleGameUI>();
    return ui ? ui->themedPuzzleGameManager() : nullptr;
}

ThemedPuzzleCellManager* LevelDriver::Board() const {
    auto* controller = Controller();
    return controller ? dynamic_cast<ThemedPuzzleCellManager*>(controller->CellManager()) : nullptr;
}

ThemedPuzzleCell* LevelDriver::Cell(int row, int col) const {
    auto* board = Board();
    return board ? board->GetCellByPos(row, col) : nullptr;
}

ThemedPuzzleNormalWord* LevelDriver::Word(std::string_view answer) const {
    auto* board = Board();
    if (!board) return nullptr;
    for (auto* w : board->Words())
        if (w->Answer() == answer) return static_cast<ThemedPuzzleNormalWord*>(w);
    return nullptr;
}

bool LevelDriver::WaitForPlay(double limitSeconds) {
    return m_Game.RunUntil(
        [this] {
            auto* controller = Controller();
            return std::dynamic_pointer_cast<ThemedPuzzleScene>(Framework::SceneMgr::curScene()) &&
                   !Framework::SceneMgr::IsSceneChanging() && controller && controller->Started() &&
                   controller->IsStartAddGameCostTotalTime && !controller->IsClickBanned();
        },
        limitSeconds);
}

bool LevelDriver::WaitForBarePlay(double limitSeconds) {
    if (!m_Game.RunUntil([this] { return Controller() != nullptr; }, limitSeconds)) return false;
    Framework::ItemMgr::SetItemCount(EItemType::Bee, 0);
    if (auto& local = Framework::DataMgr::localData) local->GetCBBDisableTime = Engine::Time::Now();
    return WaitForPlay(limitSeconds);
}

bool LevelDriver::WaitUntilFree(double limitSeconds) {
    return m_Game.RunUntil(
        [this] {
            auto* controller = Controller();
            return controller && !controller->IsClickBanned();
        },
        limitSeconds);
}

ScreenDriver::TapResult LevelDriver::TapCell(int row, int col) {
    auto* cell = Cell(row, col);
    if (!cell) {
        ScreenDriver::TapResult none;
        none.reason = "no cell at row " + std::to_string(row) + ", column " + std::to_string(col);
        return none;
    }
    // The tap lands only when the cell itself is on top there: a blocker above it refuses it.
    auto* square = cell->OffsetTrans.Get();
    auto* target = square ? square->GetGameObject() : cell->GetGameObject();
    auto result = m_Game.Tap(target);
    auto* controller = Controller();
    auto* clues = controller ? controller->GetEntity<ThemedPuzzleQuestionDisplay>() : nullptr;
    auto* box = clues ? clues->PicBox() : nullptr;
    auto* board = Board();
    if (!result && box && box->IsShown() && board && board->mask) {
        // A picture box covers the board: a tap on the board below it closes it first, as a
        // player's would.
        auto rect = board->mask->GetRectTransform()->WorldRect();
        m_Game.Tap(Engine::Vector2{rect.Center().x, rect.YMin() + 15});
        m_Game.Step(1);
        result = m_Game.Tap(target);
    }
    m_Game.Step(1);
    return result;
}

ScreenDriver::TapResult LevelDriver::TapKey(std::string_view key) {
    // The phone's and the tablet's controller views both hold it.
    auto* controller = Controller();
    auto* keyboard = controller ? m_Game.FindIn(controller->GetGameObject(), "KeyBoard") : nullptr;
    auto* target = keyboard ? m_Game.FindIn(keyboard, std::string(key)) : nullptr;
    if (!target) {
        ScreenDriver::TapResult none;
        none.reason = "no key \"" + std::string(key) + "\" on the keyboard";
        return none;
    }
    auto result = m_Game.Tap(target);
    m_Game.Step(1);
    return result;
}

bool LevelDriver::TypeWord(std::string_view letters) {
    for (char c : letters)
        if (!TapKey(std::string(1, c))) return false;
    return true;
}

bool LevelDriver::Solve(const ThemedPuzzleNormalWord* word) {
    if (!word) return false;
    auto open = [](const BaseCell* c) { return c->State() == CellState::normal || c->State() == CellState::inputted; };
    const auto& cells = word->Cells();
    int first = -1, last = -1;
    for (int i = 0; i < int(cells.size()); ++i)
        if (open(cells[size_t(i)])) last = i, first = first < 0 ? i : first;
    if (first < 0) return true;
    const BaseCell* start = cells[size_t(first)];
    // A crossing cell selects the word across first; a second tap turns to the other word. A tap
    // while the board still scrolls to its focused word can land beside the cell: try again once
    // the scroll has had time to end.
    for (int attempt = 0; attempt < 3 && Board()->CurWord() != word; ++attempt) {
        if (attempt > 0) m_Game.RunFor(1.0);
        if (!TapCell(start->RowIndex(), start->ColIndex())) return false;
        if (Board()->CurWord() != word && !TapCell(start->RowIndex(), start->ColIndex())) return false;
    }
    if (Board()->CurWord() != word) return false;
    // The focus steps over filled cells too: they are typed with their own letter.
    std::string letters;
    for (int i = first; i <= last; ++i) letters.push_back(cells[size_t(i)]->AnswerLetter());
    return TypeWord(letters);
}

bool LevelDriver::SolveLevel() {
    for (;;) {
        if (!WaitUntilFree()) return false;
        auto* board = Board();
        if (!board) return false;
        ThemedPuzzleNormalWord* next = nullptr;
        for (auto* w : board->Words())
            if (!w->IsComplete()) {
                next = static_cast<ThemedPuzzleNormalWord*>(w);
                break;
            }
        if (!next) return true;
        // Letters a finished word sends flying can land in this word while it is typed, so the
        // typing runs off its cells; the wrong entry clears and the word is typed again.
        bool solved = false;
        for (int attempt = 0; attempt < 3 && !solved; ++attempt) {
            if (attempt > 0 && !WaitUntilFree()) return false;
            solved = Solve(next) && (WaitUntilFree(), next->IsComplete());
        }
        if (!solved) return false;
    }
}

void LevelDriver::Input(std::string_view letters) {
    for (char c : letters) {
        if (auto* controller = Controller()) controller->PlayerInput(std::string(1, c));
        m_Game.Step(1);
    }
}

// The level-won window's buttons appear once its brain power has counted up.
ScreenDriver::TapResult LevelDriver::TapWinButton(const char* path) {
    m_Game.RunUntil([&] { return m_Game.IsVisible(path); }, 8);
    return m_Game.Tap(path);
}

ScreenDriver::TapResult LevelDriver::TapReview() { return TapWinButton(kReviewBtn); }

ScreenDriver::TapResult LevelDriver::TapContinue() { return TapWinButton(kContinueBtn); }

ScreenDriver::TapResult LevelDriver::TapNextLevel() { return m_Game.Tap("ReviewPanel/NextLevelBtn"); }
