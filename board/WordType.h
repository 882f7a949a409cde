#pragma once

// The kind of a word, stored in a question's "Type" as its number: Horizontal 1, Vertical 2,
// VerticalCore 3 (behaves like Vertical, sorts after it in game mode Main), HorizontalColored 4,
// VerticalColored 5. One enumeration with the game's other shared ones.
#include "framework/GameTypes.h"
