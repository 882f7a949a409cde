/*
 * Checks the board's display rules as plain functions, with no scene or clock: the time text, the
 * rows of picture boxes, the video offer and the clue list. Most tests walk a table of inputs with
 * expected results and print the case's reason on failure, so a new edge case is usually one more
 * row.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "board/DisplayRules.h"

using namespace BoardRules;

TEST(PlayTime, MinutesAndSecondsOrDashes) {
    // Seconds are cut, not rounded, and minutes are not turned into hours: 3725 is 62 * 60 + 5.
    // Zero gives dashes while 0.5 gives 00:00, so the test for "no time" looks at the value before
    // it is cut. 1e19 is finite but beyond a signed 64-bit integer.
    const std::vector<std::pair<double, const char*>> cases = {
        {3725, "62:05"},
        {59.9, "00:59"},
        {0.5, "00:00"},
        {6000 * 60 + 7, "6000:07"},
        {1e12, "16666666666:40"},
        {0, "--:--"},
        {-3, "--:--"},
        {double(FLT_MAX), "--:--"},
        {std::numeric_limits<double>::infinity(), "--:--"},
        {std::nan(""), "--:--"},
        {1e19, "--:--"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(GetTimeStr(seconds), text) << seconds;
    EXPECT_EQ(GetTimeStr(float(3725.9f)), "62:05") << "the title bar's float seconds";
}

namespace {

// Rows written as text: one letter a cell copy ('a' the first word), '_' a blank, '|' a new row.
std::string Layout(const std::vector<int>& counts) {
    std::string text;
    for (auto& row : LayoutWordCells(counts)) {
        if (!text.empty()) text += '|';
        for (auto& slot : row) text += slot.Blank() ? '_' : char('a' + slot.word);
    }
    return text;
}

}  // namespace

TEST(PictureBoxRows, WordsSideBySideInRowsOfTwelve) {
    struct Case {
        std::vector<int> counts;
        const char* rows;
        const char* why;
    };
    // A word needs its own length plus one blank after the word before it. For {5, 5, 4}, 5 + 1 +
    // 5 uses 11 cells and the next blank the twelfth, so the third word moves down and that blank
    // is dropped. For {6, 6}, 7 cells are used and only 5 remain.
    const std::vector<Case> cases = {
        {{5, 5, 4}, "aaaaa_bbbbb|cccc", "the blank after the second word goes when the third moves on"},
        {{5, 6}, "aaaaa_bbbbbb", "exactly full: no blank"},
        {{12, 3}, "aaaaaaaaaaaa|bbb", "a word of 12 fills its row"},
        {{6, 6}, "aaaaaa|bbbbbb", "one cell short with the blank"},
        {{13, 2}, "", "more than 12 cells ends the layout at once"},
        {{4, 13, 2}, "aaaa", "nor are the words after it shown"},
        {{12, 12, 12, 12, 2}, "aaaaaaaaaaaa|bbbbbbbbbbbb|cccccccccccc|dddddddddddd", "no fifth row"},
        {{}, "", "no word"},
    };
    for (auto& c : cases) EXPECT_EQ(Layout(c.counts), c.rows) << c.why;

    auto rows = LayoutWordCells({2, 1});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<BoxSlot>{{0, 0}, {0, 1}, {}, {1, 0}})) << "each copy names its word and cell";
}

TEST(VideoOffer, DueByStayOrWrongWordsAskedOnlyWhenDue) {
    // Due after 60 s on a word or 3 wrong entries, with at most 2 offers in the level.
    const VideoConfig row{60, 3, 2};
    struct Case {
        float stay;
        int wrong, watched;
        bool allowed;
        bool asked, show, resetStay, resetWrong;
        const char* why;
    };
    const std::vector<Case> cases = {
        {59, 2, 0, true, false, false, false, false, "not due: hidden"},
        {60, 0, 0, true, true, true, true, true, "60 s on the word: shown, both counters restart"},
        {10, 3, 0, true, true, true, true, true, "the third wrong entry"},
        {60, 1, 0, false, true, false, true, false, "refused: only the reached threshold resets"},
        {5, 3, 0, false, true, false, false, true, "refused by wrong entries"},
        {60, 3, 2, true, false, false, false, false, "the level's offers are used up"},
    };
    for (auto& c : cases) {
        bool asked = false;
        VideoInput in{&row, false, false, c.stay, c.wrong, c.watched};
        auto step = CheckByTime(in, [&] {
            asked = true;
            return c.allowed;
        });
        // A hidden offer is still not idle; idle is kept for the three early exits checked at the
        // end of this test.
        EXPECT_FALSE(step.idle) << c.why;
        EXPECT_EQ(asked, c.asked) << c.why;
        EXPECT_EQ(step.show, c.show) << c.why;
        EXPECT_EQ(step.resetStay, c.resetStay) << c.why;
        EXPECT_EQ(step.resetWrong, c.resetWrong) << c.why;
    }

    // Fails the test if it is called. The inputs below, 99 s and 9 wrong entries, are past both
    // thresholds, so only the early exit can keep the question from being asked.
    auto never = [] {
        ADD_FAILURE() << "the ad manager is not asked";
        return true;
    };
    EXPECT_TRUE(CheckByTime({nullptr, false, false, 99, 9, 0}, never).idle) << "no row for the placement";
    EXPECT_TRUE(CheckByTime({&row, true, false, 99, 9, 0}, never).idle) << "the button is out";
    EXPECT_TRUE(CheckByTime({&row, false, true, 99, 9, 0}, never).idle) << "review";
}

TEST(ClueList, TitleOrderAndRows) {
    EXPECT_EQ(ClueListTitle(false, "37", 1), "LEVEL 37");
    EXPECT_EQ(ClueListTitle(true, "daily_0412", 9), "SEPT 0412");
    EXPECT_EQ(ClueListTitle(true, "d12", 2), "FEB d12") << "an id under seven characters shows whole";

    // Each entry is the across flag and the clue tag. Tags compare by their leading number, so "3"
    // comes before "10A", which text order would reverse.
    const std::vector<ClueRowWord> words = {
        {false, "2"}, {true, "10A"}, {true, "3"}, {false, "1"}, {true, "x"}, {true, "3"},
    };
    EXPECT_EQ(ClueListOrder(words, false), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(ClueListOrder(words, true), (std::vector<int>{2, 5, 1, 4, 3, 0}))
        << "across first, by number, equal numbers in list order, a tag without a number last";

    auto row = ClueListRow("9", "Big cat", "LION", 1, false);
    EXPECT_FALSE(row.tall);
    EXPECT_TRUE(row.background);
    EXPECT_EQ(row.clueText, "9.<indent=12%>Big cat</indent>");
    EXPECT_EQ(row.answerFontSize, 0);

    // With the last argument true, only the text inside the brackets is shown, and a clue without
    // brackets shows none. The two-digit tag widens the indent from 12% to 16%.
    row = ClueListRow("12", "Theme [the hidden part] here", "ABCDEFGHIJKLM", 2, true);
    EXPECT_FALSE(row.background);
    EXPECT_EQ(row.clueText, "12.<indent=16%>the hidden part</indent>");
    EXPECT_EQ(row.answerFontSize, 27);
    EXPECT_EQ(ClueListRow("1", "no brackets", "A", 0, true).clueText, "1.<indent=12%></indent>");

    row = ClueListRow("1", std::string(100, 'e'), "A", 0, false);
    EXPECT_TRUE(row.tall);
    EXPECT_FLOAT_EQ(row.rowHeight, 250);
    // For 100 letters this is 74.9 * 2.6 = 194.74, while the answer height is 260 - 25.1 = 234.9.
    EXPECT_FLOAT_EQ(row.clueHeight, (100 - 25.1f) * 2.6f);
    EXPECT_FLOAT_EQ(row.answerHeight, 100 * 2.6f - 25.1f);
    std::string accented;
    // Each letter takes two bytes in UTF-8, so a byte count of 160 would pass the 100 that made
    // the row above tall.
    for (int i = 0; i < 80; ++i) accented += "é";
    EXPECT_FALSE(ClueListRow("1", accented, "A", 0, false).tall) << "80 letters in 160 bytes";
}
