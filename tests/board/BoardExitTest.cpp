#include "tests/board/BoardTestEnv.h"

#include "engine/ui/CanvasGroup.h"

namespace {

// The board's exit: a scroll from the top of the grid to its bottom while the words fade in board
// order; nothing fades before the 0.2 s pause has passed.
class BoardExit : public BoardTestEnv {};

TEST_F(BoardExit, TheExitScrollsToTheBottomWhileEveryWordAcrossFadesInTurn) {
    Start(LevelFrom(Shipped("7.txt")));
    PastEntry();
    auto across = [&] {
        std::vector<ThemedPuzzleCell*> cells;
        for (auto* w : board->Words())
            for (auto* c : w->Cells())
                if (auto* cell = static_cast<ThemedPuzzleCell*>(c); !cell->IsBelongVerticalWord()) cells.push_back(cell);
        return cells;
    }();
    ASSERT_FALSE(across.empty());
    auto faded = [&] {
        int n = 0;
        for (auto* c : across)
            if (c->_CanvasGroup.Get() && c->_CanvasGroup.Get()->Alpha() < 0.5f) ++n;
        return n;
    };

    board->PlayExitAni();
    h.RunFor(0.15);
    EXPECT_EQ(faded(), 0) << "the words wait for the scroll to the top";
    h.RunFor(0.3 * double(board->Words().size()) + 1);
    EXPECT_EQ(faded(), int(across.size()));
    EXPECT_NEAR(board->ScrollContent()->LocalPosition().y, board->MaxDeltaY(), 0.5);
}

}  // namespace
