/*
 * Finds the tablet controller by cast; null under any other controller.
 */
#include "board/ThemedPuzzlePadQuestionDisplay.h"

#include "board/ThemedPuzzlePadGameManager.h"

ThemedPuzzlePadGameManager* ThemedPuzzlePadQuestionDisplay::PadGameManager() const {
    return dynamic_cast<ThemedPuzzlePadGameManager*>(GameManager());
}
