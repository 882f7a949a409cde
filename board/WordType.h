#pragma once

// The kind of a word, stored in a question's "Type" as its number.
enum class WordType : int {
    Horizontal = 1,
    Vertical = 2,
    // Behaves like Vertical; sorts after it in the board order of game mode Main.
    VerticalCore = 3,
    HorizontalColored = 4,
    VerticalColored = 5,
};
