/*
 * Runs the shared completion handling first, then hands the same words to the tablet's side list;
 * without a tablet controller or a list, only the shared part happens.
 */
#include "board/ThemedPuzzlePadCellManager.h"

#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzlePadQuestionDisplay.h"
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"

void ThemedPuzzlePadCellManager::OnWordCompleted(const WordList& words) {
    ThemedPuzzleCellManager::OnWordCompleted(words);
    if (auto* controller = PadGameManager())
        if (auto* list = controller->padSideQuestionDisplay) list->OnWordCompleted(words);
}

ThemedPuzzlePadGameManager* ThemedPuzzlePadCellManager::PadGameManager() const {
    return dynamic_cast<ThemedPuzzlePadGameManager*>(GameManager());
}
