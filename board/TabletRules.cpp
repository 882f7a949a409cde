/*
 * Numbers the clues, builds the Across and Down lists and works out the scroll for the tablet's
 * side list. LayoutPadQuestions first collects the start positions of all questions that get an
 * entry, then numbers them in reading order, and only then assigns entries, so every number is
 * known before it is looked up. The other functions format an entry, find the entry or word to
 * highlight and centre it.
 */
#include "board/TabletRules.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace BoardRules {

namespace {

bool Across(const PadQuestion& q) { return q.hasWord && q.horizontal; }
// Only the first word of a vertical group has an entry; the later ones share its number.
bool GroupHead(const PadQuestion& q) { return q.hasWord && q.vertical && q.group > 0 && q.place == 1; }

// The group's place-1 question that has an entry, first in the list; -1 when none.
int HeadOf(const std::vector<PadQuestion>& questions, int group) {
    for (int i = 0; i < int(questions.size()); ++i)
        if (GroupHead(questions[size_t(i)]) && questions[size_t(i)].group == group) return i;
    return -1;
}

}  // namespace

bool StartPosLess(std::pair<int, int> a, std::pair<int, int> b) {
    // The second value is the row and decides first: (5, 1) comes before (1, 2).
    if (a.second != b.second) return a.second < b.second;
    return a.first < b.first;
}

PadLayout LayoutPadQuestions(const std::vector<PadQuestion>& questions) {
    PadLayout layout;
    // The set drops repeated positions, so an across and a down question starting in one cell
    // share a number.
    std::set<std::pair<int, int>, decltype(&StartPosLess)> starts(&StartPosLess);
    for (const auto& q : questions)
        if (Across(q) || GroupHead(q)) starts.insert({q.posX, q.posY});
    int next = 1;
    // Starts at (3, 1), (1, 2) and (1, 1) are numbered 2, 3 and 1.
    for (const auto& pos : starts) layout.startNumbers[pos] = next++;

    layout.number.assign(questions.size(), 0);
    for (int i = 0; i < int(questions.size()); ++i) {
        const auto& q = questions[size_t(i)];
        if (!q.hasWord) {
            layout.skipped.push_back({q.id, "no word on the board"});
        } else if (Across(q) || GroupHead(q)) {
            // The first pass inserted this position under the same condition, so the lookup finds
            // it and adds nothing.
            layout.number[size_t(i)] = layout.startNumbers[{q.posX, q.posY}];
            (Across(q) ? layout.across : layout.down).push_back(i);
        } else if (q.vertical && q.group <= 0) {
            layout.skipped.push_back({q.id, "vertical word outside groups"});
        } else if (q.vertical) {
            // A later word of a group takes the number of the group's head but is not added to the
            // Down list.
            int head = HeadOf(questions, q.group);
            if (head < 0) layout.skipped.push_back({q.id, "its group has no place-1 question"});
            else layout.number[size_t(i)] = layout.startNumbers[{questions[size_t(head)].posX, questions[size_t(head)].posY}];
        } else {
            layout.skipped.push_back({q.id, "neither horizontal nor vertical"});
        }
    }
    auto byNumber = [&](int a, int b) { return layout.number[size_t(a)] < layout.number[size_t(b)]; };
    // The sort is stable, so entries with equal numbers keep the order of the questions.
    std::stable_sort(layout.across.begin(), layout.across.end(), byNumber);
    std::stable_sort(layout.down.begin(), layout.down.end(), byNumber);
    return layout;
}

std::string ClueEntryText(int number, bool horizontal, bool hasPicture, const std::string& clue) {
    // Numbers from 10 up start further left to make room for the second digit: 9 is placed at -10
    // and 12 at -30.
    return "<pos=" + std::string(number < 10 ? "-10" : "-30") + ">" + std::to_string(number) + (horizontal ? "A" : "D") +
           ".<indent=11%>" + (hasPicture ? "<sprite=0>" : "") + (horizontal ? clue : std::string()) + "</indent>";
}

int EntryForQuestion(const std::vector<PadQuestion>& questions, const PadLayout& layout, int q) {
    if (q < 0 || q >= int(questions.size())) return -1;
    const auto& question = questions[size_t(q)];
    if (question.horizontal) {
        for (int e : layout.across)
            if (questions[size_t(e)].id == question.id) return e;
        return -1;
    }
    // Vertical words match by group and not by id, so the third word of group 2 finds the entry of
    // that group's head.
    for (int e : layout.down)
        if (questions[size_t(e)].group == question.group) return e;
    return -1;
}

int SideListWord(bool currentHorizontal, bool currentComplete, int currentWord, int cellAcross, int cellDown) {
    if (currentComplete) return currentWord;
    return currentHorizontal ? cellAcross : cellDown;
}

ScrollMove MoveToCenter(float entryY, float entryHeight, float viewportHeight, float contentHeight, float contentY) {
    ScrollMove move;
    // An entry at y -700 with height 100 has its middle at 650; a viewport of 400 puts the target
    // at 450.
    float target = std::fabs(entryY + entryHeight / 2) - viewportHeight / 2;
    // When the content is shorter than the viewport the upper bound becomes 0, which keeps the
    // clamp's range valid and the list at its top.
    move.target = std::clamp(target, 0.f, std::max(0.f, contentHeight - viewportHeight));
    // Measured to the clamped target, so moving from 0 to 450 takes 0.45 seconds.
    move.duration = std::fabs(move.target - contentY) / 1000.f;
    return move;
}

}  // namespace BoardRules
