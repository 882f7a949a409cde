#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/ThemedPuzzleGameManager.h"

struct ThemedPuzzleLevel;
struct ThemedPuzzleQuestion;
class ThemedPuzzleCell;
class ThemedPuzzlePadCell;
class ThemedPuzzlePadCellManager;
class ThemedPuzzlePadQuestionDisplay;
class ThemedPuzzlePadSideQuestionDisplay;

// Start positions (column, row) row by row from the top, within a row from the left.
struct StartPosComparer {
    bool operator()(std::pair<int, int> a, std::pair<int, int> b) const;
};

// The level controller of the tablet screen: the phone's, plus the side list of every clue by
// number that follows the current word.
class ThemedPuzzlePadGameManager : public Engine::ComponentBase<ThemedPuzzlePadGameManager, ThemedPuzzleGameManager> {
public:
    void Init() override;
    void OnWordChange(BQReport::ClickType clickType, ThemedPuzzleNormalWord* currentWord,
                      ThemedPuzzleNormalWord* previousWord) override;

    // Gives every question the number of its start position (a group's other words their group's);
    // a question without a word on the board, a vertical word outside groups and the words of a
    // group without a place-1 question get none, logged.
    void GetQuestionNumber();
    void SortQuestions();
    // A complete word's first cell, else its first cell that takes input.
    ThemedPuzzlePadCell* GetSelectedCell(BaseWord* word) const;

    const std::vector<ThemedPuzzleQuestion*>& AcrossQuestions() const { return acrossQuestions; }
    const std::vector<ThemedPuzzleQuestion*>& ThemeQuestions() const { return themeQuestions; }
    ThemedPuzzlePadCellManager* CellManager() const { return padCellManager; }
    ThemedPuzzlePadSideQuestionDisplay* PadSideQuestionDisplay() const { return padSideQuestionDisplay; }

    std::shared_ptr<ThemedPuzzleLevel> levelEntity;
    ThemedPuzzlePadCellManager* padCellManager = nullptr;
    ThemedPuzzlePadSideQuestionDisplay* padSideQuestionDisplay = nullptr;
    ThemedPuzzlePadQuestionDisplay* padQuestionDisplay = nullptr;

private:
    Engine::NotCloned<std::vector<ThemedPuzzleQuestion*>> acrossQuestions;
    Engine::NotCloned<std::vector<ThemedPuzzleQuestion*>> themeQuestions;
    Engine::NotCloned<std::map<std::pair<int, int>, int, StartPosComparer>> puzzleStartPosDict;
};
