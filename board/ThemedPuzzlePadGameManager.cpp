/*
 * Extends the shared level controller with clue numbers and the two sorted question lists that
 * feed the side list. Init runs a fixed chain: fetch the parts, number the questions, sort them,
 * then show the clues. Later word changes are turned into an across word and a down word, from
 * which the side list picks its entry. The numbers are written into the level's own question
 * records, and the sorted lists point at those records.
 */
#include "board/ThemedPuzzlePadGameManager.h"

#include <algorithm>
#include <set>

#include "board/TabletRules.h"
#include "board/ThemedPuzzleCell.h"
#include "board/ThemedPuzzleLevel.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzlePadCellManager.h"
#include "board/ThemedPuzzlePadQuestionDisplay.h"
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"
#include "board/ThemedPuzzleQuestion.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"

bool StartPosComparer::operator()(std::pair<int, int> a, std::pair<int, int> b) const {
    return BoardRules::StartPosLess(a, b);
}

void ThemedPuzzlePadGameManager::Init() {
    // The side list comes after the phone's parts in the view; the click blocker must still cover it.
    if (auto* ban = GetTransform()->Find(kBanClickPath)) ban->SetAsLastSibling();
    ThemedPuzzleGameManager::Init();
    // When the shared start did not succeed, the tablet fields keep their earlier values and no
    // clue is listed.
    if (!Started()) return;
    levelEntity = Level();
    // Must be set before the numbering, which reads the board's words; without a board no question
    // counts as placed.
    padCellManager = GetEntity<ThemedPuzzlePadCellManager>();
    padSideQuestionDisplay = GetEntity<ThemedPuzzlePadSideQuestionDisplay>();
    padQuestionDisplay = GetEntity<ThemedPuzzlePadQuestionDisplay>();
    GetQuestionNumber();
    SortQuestions();
    if (padSideQuestionDisplay) padSideQuestionDisplay->ShowClues();
    else Engine::Log::Error("tablet level screen: no side list in the view; the clues stay unlisted");
}

// The layout's results are matched by index, so rows must hold one entry per question in the
// level's order, including questions that will get no number.
void ThemedPuzzlePadGameManager::GetQuestionNumber() {
    puzzleStartPosDict.clear();
    if (!levelEntity) return;
    std::set<int> onBoard;
    if (padCellManager)
        for (auto* word : padCellManager->Words()) onBoard.insert(word->QuestionId());
    std::vector<BoardRules::PadQuestion> rows;
    for (const auto& q : levelEntity->Questions)
        rows.push_back({q.ID, q.IsHorizontal(), q.IsVertical(), q.VerticalWordGroup, q.WordIndexInVerticalGroup, q.PosX,
                        q.PosY, !q.Answer.empty() && onBoard.count(q.ID) > 0});
    auto layout = BoardRules::LayoutPadQuestions(rows);
    for (const auto& [pos, number] : layout.startNumbers) puzzleStartPosDict[pos] = number;
    for (size_t i = 0; i < rows.size(); ++i) levelEntity->Questions[i].Number = layout.number[i];
    for (const auto& [id, why] : layout.skipped)
        Engine::Log::Warning("tablet clues: level " + std::to_string(levelEntity->ID) + " question " + std::to_string(id) +
                             " gets no entry: " + why);
}

// The lists hold pointers into levelEntity->Questions. Adding or removing questions there can
// leave them dangling, so sort again after such a change.
void ThemedPuzzlePadGameManager::SortQuestions() {
    acrossQuestions.clear();
    themeQuestions.clear();
    if (!levelEntity) return;
    // Numbered questions only: one without a number has no entry (see GetQuestionNumber).
    for (auto& q : levelEntity->Questions) {
        if (q.Number <= 0) continue;
        // A vertical group is listed once, through its place-1 question; its other words share
        // that number but get no entry.
        if (q.IsHorizontal()) acrossQuestions.push_back(&q);
        else if (q.IsVertical() && q.WordIndexInVerticalGroup == 1) themeQuestions.push_back(&q);
    }
    auto byNumber = [](const ThemedPuzzleQuestion* a, const ThemedPuzzleQuestion* b) { return a->Number < b->Number; };
    std::stable_sort(acrossQuestions.begin(), acrossQuestions.end(), byNumber);
    std::stable_sort(themeQuestions.begin(), themeQuestions.end(), byNumber);
}

ThemedPuzzlePadCell* ThemedPuzzlePadGameManager::GetSelectedCell(BaseWord* word) const {
    if (!word) return nullptr;
    if (word->IsComplete()) {
        auto* question = word->BaseQuestion();
        if (!question || !padCellManager) return nullptr;
        // Stored positions count from 1 and the lookup takes the row first, from 0: PosX 3, PosY 5
        // asks for (4, 2).
        return dynamic_cast<ThemedPuzzlePadCell*>(padCellManager->GetCellByPos(question->PosY - 1, question->PosX - 1));
    }
    return dynamic_cast<ThemedPuzzlePadCell*>(word->FindFirstCanInputCell());
}

void ThemedPuzzlePadGameManager::OnWordChange(BQReport::ClickType clickType, ThemedPuzzleNormalWord* currentWord,
                                              ThemedPuzzleNormalWord* previousWord) {
    if (currentWord == previousWord) return;
    ThemedPuzzleGameManager::OnWordChange(clickType, currentWord, previousWord);
    Engine::Log::Message("PadGameManager OnWordChange");
    if (!currentWord || !padSideQuestionDisplay) return;
    ThemedPuzzleNormalWord* across = nullptr;
    ThemedPuzzleNormalWord* down = nullptr;
    // A complete word may have no current cell, so it is passed on by itself. For an open word the
    // current cell, or else its first input cell, supplies the words crossing there.
    if (currentWord->IsComplete()) {
        (currentWord->IsHorizontal() ? across : down) = currentWord;
    } else {
        auto* cell = dynamic_cast<ThemedPuzzleCell*>(padCellManager ? padCellManager->CurCell() : nullptr);
        if (!cell) cell = GetSelectedCell(currentWord);
        if (cell) {
            across = cell->HorizontalWord();
            down = cell->VerticalWord();
        }
    }
    padSideQuestionDisplay->OnWordChange(across, down, currentWord->IsHorizontal());
}
