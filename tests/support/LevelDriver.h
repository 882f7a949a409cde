#pragma once

#include <string>
#include <string_view>

#include "support/GameHarness.h"

class ThemedPuzzleCell;
class ThemedPuzzleCellManager;
class ThemedPuzzleGameManager;
class ThemedPuzzleNormalWord;

// Plays the level screen of a booted game the way a player does: taps on cells and keys go through
// hit-testing, so a covered or blocked screen refuses them. Reads the level controller and board.
//   LevelDriver level(game);
//   ASSERT_TRUE(level.WaitForPlay());
//   EXPECT_TRUE(level.TapCell(0, 2));
//   EXPECT_TRUE(level.TypeWord("PARIS"));
class LevelDriver {
public:
    explicit LevelDriver(GameHarness& game) : m_Game(game) {}

    // The level screen's controller and board (null while none is open).
    ThemedPuzzleGameManager* Controller() const;
    ThemedPuzzleCellManager* Board() const;
    ThemedPuzzleCell* Cell(int row, int col) const;
    // The first board word with this answer (upper case), or null.
    ThemedPuzzleNormalWord* Word(std::string_view answer) const;

    // Frames until the level scene is open, its controller started and input free.
    bool WaitForPlay(double limitSeconds = 20);
    // WaitForPlay for a level whose letters a test follows: as soon as the level screen exists,
    // before its start checks run, the player's bees are taken away and the bee offer is switched
    // off, so no bee fills a cell and no offer covers the board.
    bool WaitForBarePlay(double limitSeconds = 20);
    // Frames until no click block is up (the end of a sequence).
    bool WaitUntilFree(double limitSeconds = 10);

    // ---- input by hit-testing
    // A board cell; an open picture box covering the board is closed by a first tap.
    ScreenDriver::TapResult TapCell(int row, int col);
    // A keyboard key: "A" to "Z", or "Delete".
    ScreenDriver::TapResult TapKey(std::string_view key);
    // Taps each letter's key, letting the frames run between taps; false at the first refused tap.
    bool TypeWord(std::string_view letters);
    // Selects the word (a tap on its first open cell) and types its answer into its open cells.
    bool Solve(const ThemedPuzzleNormalWord* word);

    // Solves every unfinished word in board order, each after the sequence before it has ended.
    bool SolveLevel();

    // ---- without the keyboard: the keys' own call into the controller
    void Input(std::string_view letters);

    // ---- the level end
    // The level-won window's Review and Continue, once they show (refused while the chest's mask
    // or anything else covers them).
    ScreenDriver::TapResult TapReview();
    ScreenDriver::TapResult TapContinue();
    static constexpr const char* kReviewBtn = "ThemedPuzzleWinDialog/ThemePuzzleResultDialog/Content/Btns/Review";
    static constexpr const char* kContinueBtn = "ThemedPuzzleWinDialog/ThemePuzzleResultDialog/Content/Btns/Continue";
    ScreenDriver::TapResult TapNextLevel();

private:
    ScreenDriver::TapResult TapWinButton(const char* path);

    GameHarness& m_Game;
};
