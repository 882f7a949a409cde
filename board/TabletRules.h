#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The tablet's side list of clues without its views: clue numbers by start position, the "Across"
// and "Down" entries, an entry's text, the entry of a word and the scroll that centres an entry.
namespace BoardRules {

struct PadQuestion {
    int id = 0;
    bool horizontal = false;  // Type 1 or 4
    bool vertical = false;    // Type 2, 3 or 5
    int group = 0, place = 0;
    int posX = 0, posY = 0;   // 1-based column and row of the first letter
    bool hasWord = false;     // the board holds a word for it
};

// Row by row from the top, within a row from the left; positions are (column, row).
bool StartPosLess(std::pair<int, int> a, std::pair<int, int> b);

struct PadLayout {
    std::map<std::pair<int, int>, int> startNumbers;  // (column, row) to clue number
    std::vector<int> number;                          // per question; 0: not numbered
    std::vector<int> across;                          // question indices, by number
    std::vector<int> down;                            // the first question of each group, by number
    std::vector<std::pair<int, std::string>> skipped; // question id and why it has no entry (logged)
};

// Numbers the start positions of the entries' questions (one number for two questions starting in
// one cell) and lists the entries. A question without a word, a vertical word outside groups and
// the words of a group without a place-1 question get no entry.
PadLayout LayoutPadQuestions(const std::vector<PadQuestion>& questions);

// "<pos=-10>9A.<indent=11%><sprite=0>clue</indent>": a "Down" entry shows no clue.
std::string ClueEntryText(int number, bool horizontal, bool hasPicture, const std::string& clue);

// The entry (a question index of across or down) that stands for question q's word; -1 for none.
int EntryForQuestion(const std::vector<PadQuestion>& questions, const PadLayout& layout, int q);

// The word whose entry the current word highlights: a complete word its own; an incomplete one the
// focused cell's word in the current word's direction (-1 when the cell has none).
int SideListWord(bool currentHorizontal, bool currentComplete, int currentWord, int cellAcross, int cellDown);

struct ScrollMove {
    float target = 0;    // the content's local y
    float duration = 0;  // at 1000 layout units a second
};
ScrollMove MoveToCenter(float entryY, float entryHeight, float viewportHeight, float contentHeight, float contentY);

}  // namespace BoardRules
