/*
 * Works out what several displays show: a time text, the rows of a word box, whether the video
 * button appears, and the title, order and rows of the clue list. The functions keep no state
 * between calls; each result depends on its arguments, plus the canShow callback for the button.
 * The clue list's order and indent both read a word's number through the same tag parser.
 */
#include "board/DisplayRules.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <tuple>

namespace BoardRules {

std::string GetTimeStr(double seconds) {
    // Beyond 2^63 the whole seconds no longer fit the count.
    constexpr double kLimit = 9.2e18;
    // Zero, negative, non-finite and oversized times show as dashes. Minutes are not split into
    // hours, so 3725.9 seconds gives "62:05".
    if (!std::isfinite(seconds) || seconds <= 0 || seconds == double(FLT_MAX) || seconds >= kLimit) return "--:--";
    auto s = int64_t(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%02" PRId64 ":%02" PRId64, s / 60, s % 60);
    return text;
}

// ---- picture box rows -------------------------------------------------------------------------

namespace {

// Trims only the last row that holds anything; rows not yet started are passed over.
void DropTrailingBlanks(std::vector<std::vector<BoxSlot>>& rows) {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->empty()) continue;
        while (!row->empty() && row->back().Blank()) row->pop_back();
        return;
    }
}

}  // namespace

std::vector<std::vector<BoxSlot>> LayoutWordCells(const std::vector<int>& wordCellCounts) {
    std::vector<std::vector<BoxSlot>> rows(kBoxRows);
    int r = 0, p = 0;
    for (int w = 0; w < int(wordCellCounts.size()); ++w) {
        int count = std::max(0, wordCellCounts[size_t(w)]);
        // p counts slots over all rows, so a is the length the current row would reach with this
        // word. If a row held 8, counts 3, 4, 5 would put 3 + blank + 4 in the first row (a = 8,
        // no blank after it) and move 5 to the next (a = 13).
        int a = p + count - r * kBoxRowLength;
        if (a > kBoxRowLength) {
            // Words are never split, so one that cannot fit ends the layout, and the words after
            // it are left out too.
            if (r + 1 >= kBoxRows || count > kBoxRowLength) break;
            DropTrailingBlanks(rows);
            ++r;
            p = r * kBoxRowLength;
            a = count;
        }
        for (int c = 0; c < count; ++c) rows[size_t(r)].push_back({w, c});
        p += count;
        if (a < kBoxRowLength) {
            rows[size_t(r)].push_back({});
            ++p;
        }
    }
    DropTrailingBlanks(rows);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

// ---- in-level video button --------------------------------------------------------------------

VideoStep CheckByTime(const VideoInput& in, const std::function<bool()>& canShow) {
    VideoStep step;
    if (!in.config || in.isShowing || in.isReview) {
        step.idle = true;
        return step;
    }
    const auto& cfg = *in.config;
    bool stayReached = in.stayTime >= float(cfg.StayTime);
    bool wrongReached = in.wrongCount >= cfg.WordWrongCount;
    // Either threshold is enough. Once the maximum is reached, the counters are left as they are.
    if (!(stayReached || wrongReached) || in.watchADCount >= cfg.LevelMaxCount) return step;
    if (canShow && canShow()) {
        step.show = step.resetStay = step.resetWrong = true;
    } else {
        // When the button cannot be shown, only the counter that reached its threshold restarts;
        // the other keeps its progress.
        step.resetStay = stayReached;
        step.resetWrong = wrongReached;
    }
    return step;
}

// ---- the clue-list window ----------------------------------------------------------------------

namespace {

// The number of a tag with its letters removed; none when no digits are left.
std::optional<long long> TagNumber(const std::string& tag) {
    std::string digits;
    for (char c : tag)
        if (!std::isalpha(static_cast<unsigned char>(c))) digits += c;
    // At most 18 digits are taken, so the conversion below cannot overflow. "12A" gives 12, while
    // "1-2" gives none.
    if (digits.empty() || digits.size() > 18 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(digits);
}

}  // namespace

std::string ClueListTitle(bool daily, const std::string& levelId, int utcMonth) {
    static const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEPT", "OCT", "NOV", "DEC"};
    if (!daily) return "LEVEL " + levelId;
    // The first six characters of a longer id are dropped, so an id of eight characters shows its
    // last two after the month.
    std::string month = utcMonth >= 1 && utcMonth <= 12 ? kMonths[utcMonth - 1] : "";
    // A shorter id would leave only the month: it shows whole.
    return month + " " + (levelId.size() > 6 ? levelId.substr(6) : levelId);
}

std::vector<int> ClueListOrder(const std::vector<ClueRowWord>& words, bool daily) {
    std::vector<int> order(words.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    if (!daily) return order;
    auto key = [&](int i) {
        auto n = TagNumber(words[size_t(i)].numTag);
        // Horizontal words come first, then numbered before unnumbered, then by rising number.
        // Across 3, down 1, across 1 becomes across 1, across 3, down 1; equal keys keep their
        // board order.
        return std::make_tuple(words[size_t(i)].horizontal ? 0 : 1, n ? 0 : 1, n.value_or(0));
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    return order;
}

ClueRow ClueListRow(const std::string& numTag, const std::string& clue, const std::string& answer, int index,
                    bool daily) {
    ClueRow row;
    // Characters, not bytes: a clue with accented letters is as long as it reads.
    auto chars = std::count_if(clue.begin(), clue.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
    auto n = float(chars);
    // A clue of 100 characters gets a row height of 250, a clue height of 194.74 and an answer
    // height of 234.9. At 80 or fewer the heights keep the row's defaults.
    if (chars > 80) {
        row.tall = true;
        row.rowHeight = n * 2.5f;
        row.clueHeight = (n - 25.1f) * 2.6f;
        row.answerHeight = n * 2.6f - 25.1f;
    }
    row.background = index % 2 == 1;
    std::string shown = clue;
    if (daily) {
        auto open = clue.find('['), close = clue.rfind(']');
        // A daily clue shows the text between its first '[' and its last ']', and nothing when
        // that pair is absent.
        shown = open != std::string::npos && close != std::string::npos && close > open ? clue.substr(open + 1, close - open - 1)
                                                                                          : std::string();
    }
    auto number = TagNumber(numTag);
    // A tag without a number takes the wider indent, as numbers from 10 up do.
    row.clueText = numTag + ".<indent=" + (number && *number < 10 ? "12" : "16") + "%>" + shown + "</indent>";
    row.answerText = answer;
    row.answerFontSize = answer.size() > 12 ? 27 : 0;
    return row;
}

}  // namespace BoardRules
