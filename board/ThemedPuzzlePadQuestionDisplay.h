#pragma once

#include "board/BaseQuestionDisplay.h"

class ThemedPuzzlePadGameManager;

// The tablet's clue bar: the phone's, reached as the tablet controller's part.
class ThemedPuzzlePadQuestionDisplay : public Engine::ComponentBase<ThemedPuzzlePadQuestionDisplay, BaseQuestionDisplay> {
public:
    ThemedPuzzlePadGameManager* PadGameManager() const;
};
