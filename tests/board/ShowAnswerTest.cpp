/*
 * Starts a shipped level with a developer switch on and reads back the letter and colour of the
 * open cells.
 */
#include "board/CellLetter.h"
#include "devoptions/DevOptions.h"
#include "tests/board/BoardTestEnv.h"

namespace {

class ShowAnswer : public BoardTestEnv {
protected:
    void TearDown() override {
        // The switch outlives the fixture, so it would stay on for the tests that run after this
        // one.
        DevOptions::ShowAnswer = false;
        BoardTestEnv::TearDown();
    }
};

}  // namespace

TEST_F(ShowAnswer, TheDeveloperSwitchDrawsEveryOpenCellsAnswerInGreen) {
    DevOptions::ShowAnswer = true;
    Start(LevelFrom(Shipped("7.txt")));
    int open = 0;
    for (int row = 0; row < 13; ++row)
        for (int col = 0; col < 9; ++col) {
            auto* cell = Cell(row, col);
            if (!cell || cell->State() != CellState::normal || !cell->letterText) continue;
            ++open;
            EXPECT_EQ(cell->letterText->text(), std::string(1, cell->AnswerLetter())) << row << "," << col;
            auto c = cell->letterText->color();
            EXPECT_TRUE(c.r == 0 && c.g == 1 && c.b == 0) << row << "," << col;
        }
    // Without an open cell the loop would check nothing and still pass.
    EXPECT_GT(open, 0);
}
