#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The level screen's displays that need no view: the play-time text (title bar, review panel and
// result panel share it), the rows of the picture box and the in-level video button's rule.
namespace BoardRules {

// "--:--" for 0 or less, the largest float, or a value that is not a finite number of seconds a
// 64-bit count can hold; otherwise the whole minutes (past 99 with more digits) and seconds, "62:05".
std::string GetTimeStr(double seconds);

// ---- picture box rows -------------------------------------------------------------------------

inline constexpr int kBoxRowLength = 12;
inline constexpr int kBoxRows = 4;

// One place in a row: a copy of cell `cell` of word `word` (positions in the list given), or a
// blank separator (word -1).
struct BoxSlot {
    int word = -1;
    int cell = -1;
    bool Blank() const { return word < 0; }
    bool operator==(const BoxSlot&) const = default;
};

// The rows of the box for the group's words (cell counts, in group order): words side by side with
// a blank between, a word that does not fit starting the next row, no trailing blank. A word that
// would need a fifth row or has more than 12 cells ends the layout.
std::vector<std::vector<BoxSlot>> LayoutWordCells(const std::vector<int>& wordCellCounts);

// ---- in-level video button --------------------------------------------------------------------

struct VideoConfig {
    int StayTime = 0;
    int WordWrongCount = 0;
    int LevelMaxCount = 0;
};

struct VideoInput {
    const VideoConfig* config = nullptr;  // the placement's row; null: the button never shows
    bool isShowing = false;
    bool isReview = false;
    float stayTime = 0;  // seconds on the word since the last reset
    int wrongCount = 0;
    int watchADCount = 0;  // offers taken in this level
};

struct VideoStep {
    bool idle = false;       // nothing changes (no row, button out, or review)
    bool show = false;       // the ad manager allowed it: the button shows
    bool resetStay = false;  // the counters to set to 0
    bool resetWrong = false;
};

// The check made once per second of play. canShow asks the ad manager and is called only when the
// offer is due (its answer has a random draw behind it).
VideoStep CheckByTime(const VideoInput& in, const std::function<bool()>& canShow);

// ---- the clue-list window ----------------------------------------------------------------------

// "LEVEL {id}"; in game mode Daily the UTC month's abbreviation (month 1 to 12) and the level id from
// its seventh character on, or the whole id when it is shorter.
std::string ClueListTitle(bool daily, const std::string& levelId, int utcMonth);

struct ClueRowWord {
    bool horizontal = false;
    std::string numTag;  // "12", "3A": its letters are left out for the order
};
// The rows' order (indices): the list's own, or in game mode Daily horizontal words first and by
// the number of the tag, equal numbers keeping their order and tags without a number last.
std::vector<int> ClueListOrder(const std::vector<ClueRowWord>& words, bool daily);

struct ClueRow {
    bool tall = false;  // a clue of more than 80 characters: the heights below apply
    float rowHeight = 0, clueHeight = 0, answerHeight = 0;
    bool background = false;  // odd rows
    std::string clueText;
    std::string answerText;
    int answerFontSize = 0;  // 0: the template's size
};
ClueRow ClueListRow(const std::string& numTag, const std::string& clue, const std::string& answer, int index,
                    bool daily);

}  // namespace BoardRules
