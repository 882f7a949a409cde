/*
 * Checks how the tablet clue lists are laid out and used: the number of each start cell, the
 * across and down lists, the entry to highlight, its text and how far the list scrolls.
 * LayoutPadQuestions works with indexes into the question vector, and EntryForQuestion takes that
 * same vector together with the finished layout.
 */
#include <gtest/gtest.h>

#include "board/TabletRules.h"

using namespace BoardRules;

namespace {

PadQuestion Across(int id, int x, int y, bool hasWord = true) { return {id, true, false, 0, 0, x, y, hasWord}; }
PadQuestion Down(int id, int group, int place, int x, int y) { return {id, false, true, group, place, x, y, true}; }

}  // namespace

TEST(TabletClues, NumbersByStartPositionAndTheTwoSections) {
    const std::vector<PadQuestion> questions = {
        Across(1, 1, 1),       // 0
        Down(11, 1, 2, 7, 4),  // 1: carries its group's number
        Down(10, 1, 1, 3, 1),  // 2
        Across(2, 1, 3),       // 3
        Down(20, 2, 1, 5, 2),  // 4
        Across(3, 5, 2),       // 5: starts where group 2 does
        Across(4, 9, 9, false),  // 6: no word on the board
        Down(30, 0, 1, 8, 8),  // 7: outside groups
        Down(50, 5, 2, 9, 1),  // 8: its group has no place-1 question
    };
    auto layout = LayoutPadQuestions(questions);
    // Start cells are numbered by y, then x, so {3, 1} comes before {1, 3}; the map itself is
    // keyed {x, y}.
    EXPECT_EQ(layout.startNumbers, (std::map<std::pair<int, int>, int>{{{1, 1}, 1}, {{3, 1}, 2}, {{5, 2}, 3}, {{1, 3}, 4}}));
    // Index 1 starts at (7, 4) but takes 2 from place 1 of its group at (3, 1); indexes 4 and 5
    // share a start cell and so the number 3. Skipped questions stay 0.
    EXPECT_EQ(layout.number, (std::vector<int>{1, 2, 2, 4, 3, 3, 0, 0, 0}));
    EXPECT_EQ(layout.across, (std::vector<int>{0, 5, 3})) << "by number";
    EXPECT_EQ(layout.down, (std::vector<int>{2, 4}));
    std::vector<int> skipped;
    // skipped holds question ids, unlike across and down, which hold indexes.
    for (auto& [id, why] : layout.skipped) skipped.push_back(id);
    EXPECT_EQ(skipped, (std::vector<int>{4, 30, 50}));

    EXPECT_EQ(EntryForQuestion(questions, layout, 1), 2) << "a group word highlights its group's entry";
    EXPECT_EQ(EntryForQuestion(questions, layout, 5), 5);
    EXPECT_EQ(EntryForQuestion(questions, layout, 8), -1);
    EXPECT_EQ(EntryForQuestion(questions, layout, 6), -1);
}

TEST(TabletClues, EntryTextAndSelection) {
    EXPECT_EQ(ClueEntryText(9, true, false, "Big cat"), "<pos=-10>9A.<indent=11%>Big cat</indent>");
    EXPECT_EQ(ClueEntryText(10, false, true, "Hidden"), "<pos=-30>10D.<indent=11%><sprite=0></indent>")
        << "a Down entry shows no clue";

    EXPECT_EQ(SideListWord(true, true, 4, 7, 8), 4) << "a complete word: its own entry";
    EXPECT_EQ(SideListWord(false, false, 4, 7, 8), 8) << "incomplete vertical: the focused cell's down word";
    EXPECT_EQ(SideListWord(true, false, 4, -1, 8), -1) << "the cell has no across word";
}

TEST(TabletClues, ScrollCentresTheEntryAtAThousandUnitsASecond) {
    struct Case {
        float entryY, contentY;
        float target, duration;
        const char* why;
    };
    const std::vector<Case> cases = {
        {-150, 0, 0, 0, "near the top: the list scrolls to 0"},
        {-500, 100, 250, 0.15f, "centred"},
        {-900, 0, 600, 0.6f, "held at the end of the content"},
    };
    for (auto& c : cases) {
        // The distance from contentY sets the time: from 100 to 250 is 150 units, so 0.15 s. The
        // last row stops at 600, because 1000 of content less 400 of viewport leaves no more to
        // scroll.
        auto move = MoveToCenter(c.entryY, 100, 400, 1000, c.contentY);
        EXPECT_FLOAT_EQ(move.target, c.target) << c.why;
        EXPECT_FLOAT_EQ(move.duration, c.duration) << c.why;
    }
    EXPECT_FLOAT_EQ(MoveToCenter(-300, 100, 400, 200, 0).target, 0) << "content shorter than the viewport";
}
