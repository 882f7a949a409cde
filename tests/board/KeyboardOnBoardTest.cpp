// The shipped keyboard nested in the level view of a shipped level (7, "At the beach"), played by
// taps on cells and keys through hit-testing.
#include "board/FeedBackDialog.h"
#include "board/FeedBackPanel.h"
#include "board/ThemedPuzzleKeyBoard.h"
#include "framework/UIMgr.h"
#include "tests/board/BoardTestEnv.h"

namespace {

class KeyboardOnBoard : public BoardTestEnv {
protected:
    void SetUp() override {
        BoardTestEnv::SetUp();
        Framework::UIMgr::ReSize(0, 0);  // windows open under the UI root
        Start(LevelFrom(Shipped("7.txt")));
        // The keyboard becomes a child of the level view, so its keys and the board's cells share
        // one hit-testing path, as the taps in these tests need.
        auto* keys = Engine::Assets::InstantiateNow("ThemedPuzzle/ThemedPuzzleKeyBoard", view->GetTransform());
        ASSERT_TRUE(keys);
        keyboard = keys->GetComponent<ThemedPuzzleKeyBoard>();
        keyboard->Init();
        PastEntry();
        h.RunFor(0.4);
    }
    void TapKeys(const std::string& letters) {
        // The tap path is built from the row and the letter: P gives Keys/Row1/P. A refused tap is
        // reported with its letter.
        for (char c : letters) ASSERT_TRUE(h.Tap("Keys/" + Row(c) + "/" + std::string(1, c))) << c;
    }
    // Expects a capital letter. Anything outside the first two rows counts as Row3, so Delete and
    // the report button are addressed by full paths instead.
    static std::string Row(char c) {
        if (std::string("QWERTYUIOP").find(c) != std::string::npos) return "Row1";
        return std::string("ASDFGHJKL").find(c) != std::string::npos ? "Row2" : "Row3";
    }
    ThemedPuzzleKeyBoard* keyboard = nullptr;
};

TEST_F(KeyboardOnBoard, KeysTypeIntoTheTappedWordAndDeleteTakesALetterBack) {
    ASSERT_TRUE(TapCell(1, 0));
    // P and X fill (1,0) and (1,1), which leaves the focus at (1,2). Delete moves it back to
    // (1,1), and E and A then complete the word.
    TapKeys("PX");
    EXPECT_EQ(board->CurCell(), Cell(1, 2));
    ASSERT_TRUE(h.Tap("Keys/Row3/Delete"));
    EXPECT_EQ(board->CurCell(), Cell(1, 1));
    TapKeys("EA");
    h.RunFor(1);
    ASSERT_EQ(spy.completed.size(), 1u);
    EXPECT_EQ(spy.completed[0], Word("PEA"));
}

TEST_F(KeyboardOnBoard, TheReportButtonOpensTheReportOfTheFocusedWordsClue) {
    ASSERT_TRUE(TapCell(3, 0));
    auto* word = board->CurWord();
    ASSERT_EQ(word, Word("PET"));
    ASSERT_TRUE(h.Tap("Keys/Row3/FeedbackBtn"));
    ASSERT_TRUE(h.RunUntil(
        [] {
            auto open = Framework::UIMgr::Get<FeedBackDialog>();
            return open && open->transform();
        },
        2));
    auto* report = Framework::UIMgr::Get<FeedBackDialog>()->feedBackPanel;
    ASSERT_TRUE(report);
    EXPECT_EQ(report->subject, word->GetDisplayQuestion());
    // Without this check, two empty texts would pass the comparison above.
    EXPECT_FALSE(report->subject.empty());
    EXPECT_EQ(report->questionId, word->BaseQuestion()->ID);
    h.RunFor(0.5);
    auto close = h.Tap("FeedBackDialog/FeedBackPanel/Content/CloseBtn/BtnPress");
    ASSERT_TRUE(close) << close.reason;
    h.RunFor(0.5);
    EXPECT_EQ(Framework::UIMgr::Count<FeedBackDialog>(), 0);
}

}  // namespace
