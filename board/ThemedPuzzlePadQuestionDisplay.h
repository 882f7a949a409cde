#pragma once

#include "board/ThemedPuzzleQuestionDisplay.h"

class ThemedPuzzlePadGameManager;

// The tablet's clue bar: the phone's, reached as the tablet controller's part.
class ThemedPuzzlePadQuestionDisplay : public Engine::ComponentBase<ThemedPuzzlePadQuestionDisplay, ThemedPuzzleQuestionDisplay> {
public:
    ThemedPuzzlePadGameManager* PadGameManager() const;
};
