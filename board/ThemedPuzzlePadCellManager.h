#pragma once

#include "board/ThemedPuzzleCellManager.h"

class ThemedPuzzlePadGameManager;

// The tablet's board: larger cells, and completed words marked in the side list.
class ThemedPuzzlePadCellManager : public Engine::ComponentBase<ThemedPuzzlePadCellManager, ThemedPuzzleCellManager> {
public:
    std::string GetCellResName() const override { return "ThemedPuzzlePad/ThemedPuzzlePadCell"; }
    void OnWordCompleted(const WordList& words) override;
    ThemedPuzzlePadGameManager* PadGameManager() const;
};
