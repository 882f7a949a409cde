#pragma once

#include "engine/scene/Component.h"

// The clue bar's picture box: a word's picture clue with the word's cells under it.
// NOTE: minimal for now: it is only hidden and shown; the picture box fills this class in.
class ThemedPuzzleWordPicBox : public Engine::ComponentBase<ThemedPuzzleWordPicBox> {
public:
    // Hidden while bees fly, a hint is in use or the coin words play.
    void SetVisible(bool visible) { isVisible = visible; }
    bool IsVisible() const { return isVisible; }

    bool isVisible = true;
};
