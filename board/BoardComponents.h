#pragma once

// Registers the board's components that view templates carry (cells, the board, its scroll view,
// the word frames and split marks, the keyboard and its keys). Called with the game's other
// components; harmless twice.
void RegisterBoardComponents();
