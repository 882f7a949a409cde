/*
 * Holds the board's decisions as functions over plain values: judging an entered word, laying
 * questions onto the grid, sizing and scrolling the view, choosing a cell's look, saving and
 * reading progress, and picking the next word to focus. No state is kept between calls; callers
 * pass snapshots and apply the returned result themselves. QuestionOrder supplies the order that
 * PlanBoard consumes, Judge builds on the near-miss and split helpers, and the focus functions
 * share the group lists. Words are passed as indexes, with -1 for no word.
 */
#include "board/BoardRules.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace BoardRules {

namespace {

// The returned view points into the caller's text, so that text must outlive it. The cast matters
// because std::isspace has undefined behaviour for a negative char.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

char Upper(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

int Count(const std::vector<NavWord>& words) { return int(words.size()); }
bool Valid(const std::vector<NavWord>& words, int w) { return w >= 0 && w < Count(words); }

}  // namespace

// ---- near misses ------------------------------------------------------------------------------

int GetStringCompare(std::string_view wordanswer, std::string_view wordinput) {
    auto a = Trim(wordanswer), b = Trim(wordinput);
    // Letters are compared position by position, so HOUSE against HORSE gives 4, while texts of
    // different length give 0 without looking further. The comparison is exact in case, unlike
    // SameWord.
    if (a.size() != b.size()) return 0;
    int same = 0;
    for (size_t i = 0; i < a.size(); ++i) same += a[i] == b[i];
    return same;
}

int GetWordRightNumber(int current) {
    // Indexed by word length minus one: up to 4 letters all must match, 5 or 6 letters need 4, and
    // 10 letters need 7. A length outside 1 to 17 is returned unchanged, so a longer word has to
    // match in full.
    static constexpr int kNeeded[] = {1, 2, 3, 4, 4, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14};
    if (current >= 1 && current <= 17) return kNeeded[current - 1];
    return current;
}

bool SameWord(std::string_view a, std::string_view b) { return EqualsIgnoreCase(a, b); }

std::string NormalizeAnswer(std::string_view answer) {
    std::string out;
    out.reserve(answer.size());
    for (char c : answer)
        if (!std::isspace(static_cast<unsigned char>(c))) out.push_back(Upper(c));
    return out;
}

// ---- judging ----------------------------------------------------------------------------------

std::string EnteredWord(const std::vector<JudgeCell>& cells) {
    std::string word;
    // Cells in other states, or without a letter, add nothing and the later letters move up. A
    // position in the result therefore equals the cell's position only if no earlier cell was
    // skipped.
    for (auto& c : cells)
        if ((c.state == CellState::filled || c.state == CellState::inputted) && c.letter) word.push_back(c.letter);
    return word;
}

bool HasNewCellFillRight(const std::vector<JudgeCell>& cells) {
    // Filled cells don't count here. This keeps letters that were already solved from earning a
    // near or partial result again.
    return std::any_of(cells.begin(), cells.end(), [](const JudgeCell& c) {
        return c.state == CellState::inputted && c.letter && c.letter == c.answer;
    });
}

bool CheckCellSplitRight(std::string_view answer, std::string_view input, const std::vector<JudgeCell>& cells,
                         int start, int end) {
    // Matching letters alone aren't enough: at least one cell of the part must not be filled yet,
    // or the part was solved before. An empty range never sets the flag and so is not right.
    bool open = false;
    for (int i = std::max(0, start); i < end; ++i) {
        if (size_t(i) >= answer.size() || size_t(i) >= input.size()) return false;
        if (answer[size_t(i)] != input[size_t(i)]) return false;
        if (size_t(i) < cells.size() && cells[size_t(i)].state != CellState::filled) open = true;
    }
    return open;
}

std::vector<std::pair<int, int>> SplitRanges(const std::vector<int>& splits, int length) {
    std::vector<std::pair<int, int>> ranges;
    // One more range than splits comes back. Splits {3} over 6 letters give 0-3 and 3-6, end
    // exclusive; splits {4, 2} give 0-4, the backward 4-2 and then 2-6. No splits give one range
    // over the whole word.
    int prev = 0;
    // Split positions come unchecked from the record: each is clamped into the answer, and a
    // position before the previous one gives an empty part.
    for (int s : splits) {
        int at = std::clamp(s, 0, length);
        ranges.emplace_back(prev, at);
        prev = at;
    }
    ranges.emplace_back(prev, length);
    return ranges;
}

bool GetSplitWordRight(std::string_view answer, std::string_view input, const std::vector<JudgeCell>& cells,
                       const std::vector<int>& splits) {
    // Without this check SplitRanges would hand over the whole word as a single part, and a word
    // with no splits could count as partly right.
    if (splits.empty()) return false;
    for (auto [start, end] : SplitRanges(splits, int(answer.size())))
        if (CheckCellSplitRight(answer, input, cells, start, end)) return true;
    return false;
}

std::vector<bool> SplitRightPositions(std::string_view answer, std::string_view input,
                                      const std::vector<JudgeCell>& cells, const std::vector<int>& splits) {
    // The result has one entry per cell, while the ranges follow the answer's length, so the loop
    // below also stops at the number of cells.
    std::vector<bool> right(cells.size(), false);
    for (auto [start, end] : SplitRanges(splits, int(answer.size())))
        if (CheckCellSplitRight(answer, input, cells, start, end))
            for (int i = start; i < end && size_t(i) < right.size(); ++i) right[size_t(i)] = true;
    return right;
}

std::vector<std::string> GetSplitWords(std::string_view answer, const std::vector<int>& splits) {
    std::vector<std::string> parts;
    if (splits.empty()) return parts;
    // A backward range has a negative length, which would become a huge size_t in substr. It is
    // stored as an empty string instead, so the parts keep their positions.
    for (auto [start, end] : SplitRanges(splits, int(answer.size())))
        parts.emplace_back(end > start ? answer.substr(size_t(start), size_t(end - start)) : std::string_view());
    return parts;
}

JudgeOutcome Judge(std::string_view answer, const std::vector<JudgeCell>& cells, const std::vector<int>& splits,
                   bool groupHasEmpty) {
    // The order of the tests decides the outcome. An open group or an empty cell ends the judging
    // before letters are compared, and a full match comes before the near test, which it would
    // also pass. For the answer SUNDAY, split at 3, SUNXXX has 3 matches where 4 are needed, so it
    // isn't near; the part SUN makes it PartlyRight if one of those letters is newly entered.
    if (groupHasEmpty) return JudgeOutcome::Miss;
    if (std::any_of(cells.begin(), cells.end(), [](const JudgeCell& c) { return c.state == CellState::normal; }))
        return JudgeOutcome::Miss;
    std::string entered = EnteredWord(cells);
    if (SameWord(entered, answer)) return JudgeOutcome::Right;
    bool near = GetStringCompare(answer, entered) >= GetWordRightNumber(int(answer.size()));
    bool fresh = HasNewCellFillRight(cells);
    if (near && fresh) return JudgeOutcome::NearlyRight;
    if (fresh && GetSplitWordRight(answer, entered, cells, splits)) return JudgeOutcome::PartlyRight;
    return JudgeOutcome::Wrong;
}

// ---- grid plan --------------------------------------------------------------------------------

std::vector<int> QuestionOrder(const std::vector<PlanQuestion>& questions, GameMode mode) {
    // Starts as the record's own order, which remains the result for modes other than Main and
    // Daily. The sorts move indexes, not questions, so the result still points into the caller's
    // list.
    std::vector<int> order(questions.size());
    std::iota(order.begin(), order.end(), 0);
    if (mode == GameMode::Main) {
        // Orders by type value first and by id within a type; equal pairs keep their record order.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            auto& qa = questions[size_t(a)];
            auto& qb = questions[size_t(b)];
            return qa.type != qb.type ? qa.type < qb.type : qa.id < qb.id;
        });
    } else if (mode == GameMode::Daily) {
        // Puts horizontal questions ahead of the others whatever their exact type, then orders
        // each half by id.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            auto& qa = questions[size_t(a)];
            auto& qb = questions[size_t(b)];
            bool ha = IsHorizontalType(qa.type), hb = IsHorizontalType(qb.type);
            return ha != hb ? ha : qa.id < qb.id;
        });
    }
    return order;
}

// Places words in the given order, then numbers their starting cells, then collects the vertical
// groups. Numbering has to wait until all words are placed, since a cell's number depends on both
// words that may start there. A grid without rows or columns gives an empty plan.
BoardPlan PlanBoard(const std::vector<PlanQuestion>& questions, const std::vector<int>& order, int rows, int cols) {
    BoardPlan plan;
    if (rows <= 0 || cols <= 0) return plan;
    plan.rows = rows;
    plan.cols = cols;
    size_t n = size_t(rows) * size_t(cols);
    plan.letters.assign(n, 0);
    plan.hWord.assign(n, -1);
    plan.vWord.assign(n, -1);
    plan.firstWord.assign(n, -1);
    plan.numbers.assign(n, 0);

    for (int qi : order) {
        if (qi < 0 || size_t(qi) >= questions.size()) continue;
        const PlanQuestion& q = questions[size_t(qi)];
        if (q.answer.empty()) continue;
        PlannedWord word;
        word.question = qi;
        word.answer = NormalizeAnswer(q.answer);
        word.horizontal = IsHorizontalType(q.type);
        // Checked again after normalizing, because an answer made of spaces alone isn't empty in
        // the record but is now. Later code calls front() on the word's cells and needs at least
        // one.
        if (word.answer.empty()) continue;
        // Every letter is checked before any cell is touched, so a word with a letter outside the
        // grid leaves no trace on the board.
        bool inside = true;
        for (int i = 0; i < int(word.answer.size()); ++i) {
            // Question positions count from 1 and cells from 0. In a grid 10 columns wide, posX 3
            // and posY 2 start at row 1, column 2, which is cell 12; the second letter lies in
            // cell 13 for a horizontal word and in cell 22 for a vertical one.
            int row = word.horizontal ? q.posY - 1 : q.posY - 1 + i;
            int col = word.horizontal ? q.posX - 1 + i : q.posX - 1;
            if (row < 0 || row >= rows || col < 0 || col >= cols) {
                plan.outside.push_back({qi, word.answer, row, col, i});
                inside = false;
                break;
            }
            word.cells.push_back(row * cols + col);
        }
        if (!inside) continue;
        // Taken after the rejections, so plan.words has no gaps. A word's index can therefore
        // differ from its question's index, and word.question leads back to the record.
        int index = int(plan.words.size());
        for (size_t i = 0; i < word.cells.size(); ++i) {
            int cell = word.cells[i];
            // The first word to reach a cell sets its letter and its firstWord, and the cell
            // enters allCells once. A crossing word changes neither, but it is still recorded in
            // its own direction's table.
            if (!plan.letters[size_t(cell)]) {
                plan.letters[size_t(cell)] = word.answer[i];
                plan.allCells.push_back(cell);
                plan.firstWord[size_t(cell)] = index;
            }
            (word.horizontal ? plan.hWord : plan.vWord)[size_t(cell)] = index;
        }
        plan.words.push_back(std::move(word));
    }

    plan.tags.assign(plan.words.size(), std::string());
    int number = 1;
    // Cells are visited row by row, so numbers rise from left to right and top to bottom. A
    // vertical word starts a number by itself only with place 1; later words of a group get one
    // only where a horizontal word starts too. If both directions start in the first numbered
    // cell, the tags are 1a and 1d.
    for (size_t cell = 0; cell < n; ++cell) {
        int h = plan.hWord[cell], v = plan.vWord[cell];
        bool startsH = h >= 0 && plan.words[size_t(h)].cells.front() == int(cell);
        bool startsV = v >= 0 && plan.words[size_t(v)].cells.front() == int(cell);
        bool firstInGroup = startsV && questions[size_t(plan.words[size_t(v)].question)].place == 1;
        if (!startsH && !firstInGroup) continue;
        plan.numbers[cell] = number;
        if (startsH) plan.tags[size_t(h)] = std::to_string(number) + "a";
        if (startsV) plan.tags[size_t(v)] = std::to_string(number) + "d";
        ++number;
    }

    for (size_t w = 0; w < plan.words.size(); ++w) {
        const PlanQuestion& q = questions[size_t(plan.words[w].question)];
        if (IsVerticalType(q.type) && q.group > 0) plan.groups[q.group].push_back(int(w));
    }
    // The lists were filled in word order. Sorting by place puts them in reading order within the
    // group, and words with equal places keep their word order.
    for (auto& [group, list] : plan.groups)
        std::stable_sort(list.begin(), list.end(), [&](int a, int b) {
            return questions[size_t(plan.words[size_t(a)].question)].place <
                   questions[size_t(plan.words[size_t(b)].question)].place;
        });
    return plan;
}

// ---- layout and scrolling ---------------------------------------------------------------------

LayoutResult ComputeLayout(const LayoutInput& in) {
    LayoutResult r;
    r.cellSize = in.cols > 0 ? in.contentWidth / float(in.cols) : 0;
    // Computes the grid's top and the full height from one inset, so both can be redone when
    // centring changes it. With g 10, no insets or line space, and 10 rows of 100, the top is 10
    // and the height is 10 + 10 + 1000 + 20 = 1040.
    auto content = [&](float topInset) {
        float gridTop = in.g + topInset;
        return std::pair{gridTop, in.g + in.bottomInset + gridTop + (r.cellSize + in.lineSpace) * float(in.rows) + 20};
    };
    auto [gridTop, height] = content(in.topInset);
    r.topInset = int(in.topInset);
    r.firstContentHeight = height;
    r.targetPosY = in.viewportHeight * 0.5f;
    if (in.centre) {
        // The new inset replaces the given one and is cut to a whole number before the second
        // pass, so topInset and gridTop agree. A height of 1040 in a view of 1440 gives an inset
        // of 200, and the height becomes 1240. firstContentHeight keeps the 1040. Content taller
        // than the view gets inset 0.
        r.topInset = int(std::max(0.f, (in.viewportHeight - height) * 0.5f));
        std::tie(gridTop, height) = content(float(r.topInset));
    }
    r.gridTop = gridTop;
    r.contentHeight = height;
    r.maxDeltaY = std::max(0.f, height - in.viewportHeight);
    r.effectScale = r.cellSize / 114.4f;
    return r;
}

int RowCountInView(float viewPortHeight, float cellSize, float lineSpace) {
    float row = cellSize + lineSpace;
    if (row <= 0) return 0;
    // Adding 0.3 before cutting off counts a last row that shows at least about 70 percent: 6.8
    // rows give 7, while 6.5 give 6.
    return int(viewPortHeight / row + 0.3f);
}

float CellCenterTarget(float cellLocalY, float gridTop, float targetPosY, float maxDeltaY) {
    // Returns the scroll offset that brings the cell to targetPosY, held inside the scroll range.
    // A cell at -600 with grid top 50 and target 400 asks for 250, and a range of 200 limits that
    // to 200. The inner max matters because std::clamp needs its upper bound not to be below the
    // lower one.
    return std::clamp(std::abs(cellLocalY) + gridTop - targetPosY, 0.f, std::max(0.f, maxDeltaY));
}

ScrollData ChangeScrollRectData(float originalContentHeight, float viewPortHeight, float delta) {
    ScrollData d;
    d.contentHeight = originalContentHeight + delta;
    // A positive delta lengthens the content and also shortens the part of the view used for
    // centring: a view of 1000 with delta 200 puts the target at 400. A negative delta shortens
    // the content but leaves the target at half the view.
    d.targetPosY = (delta > 0 ? viewPortHeight - delta : viewPortHeight) * 0.5f;
    d.maxDeltaY = std::max(0.f, d.contentHeight - viewPortHeight);
    return d;
}

// ---- the cell's look --------------------------------------------------------------------------

CellLook ComputeCellLook(const CellLookInput& in) {
    CellLook look;
    switch (in.state) {
    case CellState::normal:
        // The comma joins both assignments into one statement, so the tint also depends on the
        // condition.
        if (in.showAnswer && in.answer) look.letter = in.answer, look.tint = LetterTint::ShowAnswer;
        break;
    case CellState::filled:
        look.letter = in.answer, look.tint = LetterTint::Filled;
        break;
    case CellState::inputted:
        look.letter = in.input, look.tint = LetterTint::Input;
        break;
    default:
        break;
    }
    // Has to follow the switch, since a filled or inputted cell may hold no letter. The hint
    // branch below tests the letter again for the same reason and then sets just the background.
    if (!look.letter) look.tint = LetterTint::None;
    if (in.flags & CellFlags::Flag_HintSel) {
        if (look.letter) look.tint = LetterTint::HintSel;
        look.bg = CellBg::HintSelect;
    } else if (in.flags & CellFlags::Flag_Focus) {
        look.bg = CellBg::Focus;
    } else if (in.flags & CellFlags::Flag_Normal) {
        // Later lines override earlier ones, so an error covers the group or daily colour. Hint
        // selection and focus are tested before this branch, so they hide the error background
        // too.
        look.bg = CellBg::Normal;
        if (in.mode == GameMode::Daily && in.colored) look.bg = CellBg::VerticalWord;
        // The group backgrounds are reached by counting on from Group1, so group 3 is Group1 + 2.
        // This relies on the six enumerators having consecutive values in that order.
        if (in.mode == GameMode::Main && in.verticalGroup >= 1 && in.verticalGroup <= 6)
            look.bg = CellBg(int(CellBg::Group1) + in.verticalGroup - 1);
        if (in.flags & CellFlags::Flag_Wrong) look.bg = CellBg::Error;
    }
    return look;
}

// ---- progress strings -------------------------------------------------------------------------

std::string StateInfoOf(const std::vector<StateCell>& cells) {
    std::string info;
    // A filled cell, one holding the input B and an empty one become 1B0. Other cells write
    // nothing, so the text lines up with the cells as long as those stand at the end.
    for (auto& c : cells) {
        if (c.state == CellState::filled) info.push_back('1');
        else if (c.state == CellState::normal) info.push_back('0');
        else if (c.state == CellState::inputted && c.input) info.push_back(c.input);
    }
    return info;
}

std::vector<StateApply> ParseStateInfo(std::string_view info, const std::vector<CellState>& states) {
    std::vector<StateApply> steps;
    for (size_t i = 0; i < info.size() && i < states.size(); ++i) {
        // Reading ends at the first cell outside the word. It also ends with the shorter of text
        // and cells, so later cells get no step and keep what they have. Characters other than 1
        // and capital letters reset their cell.
        if (states[i] == CellState::none) break;
        char c = info[i];
        if (c == '1') steps.push_back({StateStep::Fill, 0});
        else if (c >= 'A' && c <= 'Z') steps.push_back({StateStep::Input, c});
        else steps.push_back({StateStep::Reset, 0});
    }
    return steps;
}

std::vector<bool> ParseCellsState(std::string_view info, const std::vector<CellState>& states) {
    std::vector<bool> coins(states.size(), false);
    for (size_t i = 0; i < info.size() && i < states.size(); ++i) {
        if (states[i] == CellState::none) break;
        // A cell that is already filled gets no coin even if the text has a 1 for it, so the
        // answer depends on the states passed in.
        coins[i] = info[i] == '1' && states[i] != CellState::filled;
    }
    return coins;
}

// ---- focus choices ----------------------------------------------------------------------------

std::vector<int> OtherGroupWords(const std::vector<NavWord>& words, int cur, int group) {
    std::vector<int> list;
    // Zero or less means the word has no group. Without this check, ungrouped words sharing the
    // value 0 would be treated as one group.
    if (group <= 0) return list;
    for (int i = 0; i < Count(words); ++i)
        if (i != cur && words[size_t(i)].group == group) list.push_back(i);
    return list;
}

std::vector<int> GroupListWithCurrent(const std::vector<NavWord>& words, int cur, int* curIndex) {
    // Reads words[cur] without a check, so the caller must have tested the index first. The other
    // members stay in word order and only cur is placed by its place: others {4, 9} and cur 7 with
    // place 2 give {4, 7, 9}, with curIndex 1.
    std::vector<int> list = OtherGroupWords(words, cur, words[size_t(cur)].group);
    // Places come from the record; one outside 1..n (a record built in code) is clamped into the
    // list rather than read beyond it.
    int at = std::clamp(words[size_t(cur)].place - 1, 0, int(list.size()));
    list.insert(list.begin() + at, cur);
    if (curIndex) *curIndex = at;
    return list;
}

int GetNextVerticalGroupNotCompleteWord(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w) || words[size_t(w)].group <= 0) return -1;
    int best = -1;
    for (int i = 0; i < Count(words); ++i) {
        auto& x = words[size_t(i)];
        // Looks for the smallest group above the current one that has an incomplete word, so gaps
        // in the numbering don't matter. From group 2, with open words in groups 5 and 4, it picks
        // group 4; the strict comparison below keeps the first such word.
        if (x.group <= words[size_t(w)].group || x.complete) continue;
        if (best < 0 || x.group < words[size_t(best)].group) best = i;
    }
    return best;
}

int GetPreVerticalGroupNotCompleteWord(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w) || words[size_t(w)].group <= 0) return -1;
    // Counting the groups down makes the first hit the nearest earlier group.
    for (int g = words[size_t(w)].group - 1; g >= 1; --g)
        for (int i = 0; i < Count(words); ++i)
            if (words[size_t(i)].group == g && !words[size_t(i)].complete) return i;
    return -1;
}

int GetNextVerticalGroupCompleteWord(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w) || words[size_t(w)].group <= 0) return -1;
    // Takes exactly the next group number and doesn't test completion. Unlike the not-complete
    // search, a gap in the numbers gives -1.
    for (int i = 0; i < Count(words); ++i)
        if (words[size_t(i)].group == words[size_t(w)].group + 1) return i;
    return -1;
}

int GetPreVerticalGroupCompleteWord(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w) || words[size_t(w)].group <= 1) return -1;
    for (int i = 0; i < Count(words); ++i)
        if (words[size_t(i)].group == words[size_t(w)].group - 1) return i;
    return -1;
}

int FirstHorizontalWord(const std::vector<NavWord>& words) {
    for (int i = 0; i < Count(words); ++i)
        if (words[size_t(i)].horizontal) return i;
    return words.empty() ? -1 : 0;
}

int LastHorizontalWord(const std::vector<NavWord>& words) {
    for (int i = Count(words) - 1; i >= 0; --i)
        if (words[size_t(i)].horizontal) return i;
    // Without a horizontal word the fallback is the first word of the list, not the last one.
    return words.empty() ? -1 : 0;
}

int OneNotFilledHorizontalWord(const std::vector<NavWord>& words) {
    for (int i = 0; i < Count(words); ++i)
        if (words[size_t(i)].horizontal && !words[size_t(i)].complete) return i;
    // The second pass accepts a word of either direction, so -1 means that no incomplete word is
    // left.
    for (int i = 0; i < Count(words); ++i)
        if (!words[size_t(i)].complete) return i;
    return -1;
}

int OneNotFilledVerticalWord(const std::vector<NavWord>& words) {
    for (int i = 0; i < Count(words); ++i)
        if (!words[size_t(i)].horizontal && !words[size_t(i)].complete) return i;
    for (int i = 0; i < Count(words); ++i)
        if (!words[size_t(i)].complete) return i;
    return -1;
}

int NotCompleteGroupWord(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w)) return -1;
    std::vector<int> list = OtherGroupWords(words, w, words[size_t(w)].group);
    list.insert(list.begin(), w);
    // Members are tried in order of place, starting from the group's beginning and not from w. The
    // test is for unfilled cells, so a full but wrong word is passed over. A word without a group
    // is tested alone.
    std::stable_sort(list.begin(), list.end(),
                     [&](int a, int b) { return words[size_t(a)].place < words[size_t(b)].place; });
    for (int i : list)
        if (!words[size_t(i)].allFilled) return i;
    return -1;
}

NavChoice FocusOneNotFilledWord(const std::vector<NavWord>& words, int cur) {
    auto firstIncompleteFrom = [&](int from) {
        for (int i = std::max(0, from); i < Count(words); ++i)
            if (!words[size_t(i)].complete) return i;
        return -1;
    };
    NavChoice choice{NavChoice::Kind::Select, -1, true};
    if (!Valid(words, cur)) {
        choice.word = firstIncompleteFrom(0);
        return choice;
    }
    const NavWord& w = words[size_t(cur)];
    // An unfinished current word keeps the focus: the choice comes back with word -1.
    if (!w.complete) return choice;
    if (w.vertical && w.group > 0 && !OtherGroupWords(words, cur, w.group).empty()) {
        int at = 0;
        std::vector<int> list = GroupListWithCurrent(words, cur, &at);
        // The words after the current one come first, then the list from its start; the test on
        // choice.word ends both loops at the first hit. For the list {4, 7, 9} and cur 7 this
        // tries 9 and then 4. If no member has an empty cell, the next unfinished group follows,
        // and after that the caller is told to choose a horizontal word.
        for (size_t i = size_t(at) + 1; i < list.size() && choice.word < 0; ++i)
            if (words[size_t(list[i])].hasEmpty) choice.word = list[i];
        for (size_t i = 0; i < list.size() && choice.word < 0; ++i)
            if (words[size_t(list[i])].hasEmpty) choice.word = list[i];
        if (choice.word < 0) choice.word = GetNextVerticalGroupNotCompleteWord(words, cur);
        if (choice.word < 0) return {NavChoice::Kind::OneNotFilledHorizontal, -1, false};
        return choice;
    }
    choice.word = firstIncompleteFrom(cur + 1);
    if (choice.word < 0) choice.word = firstIncompleteFrom(0);
    return choice;
}

NavChoice OnClickChangeWord(const std::vector<NavWord>& words, int cur, bool next, bool levelFinished) {
    if (!Valid(words, cur)) return {};
    const int n = Count(words);
    const bool inGroup = words[size_t(cur)].group > 0;
    int found = -1;
    if (levelFinished) {
        if (!inGroup) {
            // On a finished level completion no longer matters, so ungrouped words are stepped
            // through in a ring: with 5 words, next from word 4 gives word 0.
            found = next ? (cur + 1 < n ? cur + 1 : 0) : (cur > 0 ? cur - 1 : n - 1);
        } else if (next) {
            found = GetNextVerticalGroupCompleteWord(words, cur);
            if (found < 0) return {NavChoice::Kind::FirstHorizontal, -1, false};
        } else {
            found = GetPreVerticalGroupCompleteWord(words, cur);
            if (found < 0) return {NavChoice::Kind::LastHorizontal, -1, false};
        }
    } else {
        if (!inGroup) {
            if (next) {
                for (int i = cur + 1; i < n && found < 0; ++i)
                    if (!words[size_t(i)].complete) found = i;
                // The second pass starts over from word 0 and covers the whole list, so the
                // current word itself can be returned when it is the last incomplete one.
                for (int i = 0; i < n && found < 0; ++i)
                    if (!words[size_t(i)].complete) found = i;
            } else {
                for (int i = cur - 1; i >= 0 && found < 0; --i)
                    if (!words[size_t(i)].complete) found = i;
                for (int i = n - 1; i >= 0 && found < 0; --i)
                    if (!words[size_t(i)].complete) found = i;
            }
        } else if (next) {
            found = GetNextVerticalGroupNotCompleteWord(words, cur);
            if (found < 0) return {NavChoice::Kind::OneNotFilledHorizontal, -1, false};
        } else {
            found = GetPreVerticalGroupNotCompleteWord(words, cur);
            if (found < 0) return {NavChoice::Kind::LastHorizontal, -1, false};
        }
        // The searches above may land in the middle of a group. The focus then moves to the
        // incomplete member with the lowest place: if word 3 with place 2 was found and word 8
        // with place 1 is incomplete too, word 8 is chosen. The word found is incomplete itself,
        // so the loop has at least one hit.
        if (found >= 0 && words[size_t(found)].group > 0) {
            std::vector<int> group = OtherGroupWords(words, found, words[size_t(found)].group);
            group.push_back(found);
            std::stable_sort(group.begin(), group.end(),
                             [&](int a, int b) { return words[size_t(a)].place < words[size_t(b)].place; });
            for (int i : group)
                if (!words[size_t(i)].complete) {
                    found = i;
                    break;
                }
        }
    }
    if (found < 0) return {};
    return {NavChoice::Kind::Select, found, false};
}

namespace {
// Searches a group from the word after w to its end, then once more from its start. Since the
// second pass includes w, w itself comes back when it alone meets the test. A word without fellow
// members gives -1 even if it meets the test.
template <class Pred>
int NextInGroup(const std::vector<NavWord>& words, int w, Pred pred) {
    if (!Valid(words, w) || OtherGroupWords(words, w, words[size_t(w)].group).empty()) return -1;
    int at = 0;
    std::vector<int> list = GroupListWithCurrent(words, w, &at);
    for (size_t i = size_t(at) + 1; i < list.size(); ++i)
        if (pred(words[size_t(list[i])])) return list[i];
    for (int i : list)
        if (pred(words[size_t(i)])) return i;
    return -1;
}
}  // namespace

int NextGroupWordWithEmptyCells(const std::vector<NavWord>& words, int w) {
    return NextInGroup(words, w, [](const NavWord& x) { return x.hasEmpty; });
}

int NextGroupWordNotComplete(const std::vector<NavWord>& words, int w) {
    return NextInGroup(words, w, [](const NavWord& x) { return !x.complete; });
}

int PreviousGroupWordToDelete(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w) || words[size_t(w)].place <= 1) return -1;
    if (OtherGroupWords(words, w, words[size_t(w)].group).empty()) return -1;
    int at = 0;
    std::vector<int> list = GroupListWithCurrent(words, w, &at);
    // Walks backwards from the word before w and doesn't wrap round to the group's end, so
    // deleting never jumps forward. Members without an open cell are passed over.
    for (int i = at - 1; i >= 0; --i)
        if (words[size_t(list[size_t(i)])].hasOpen) return list[size_t(i)];
    return -1;
}

bool SelectRedirectsToGroup(const std::vector<NavWord>& words, int w) {
    if (!Valid(words, w)) return false;
    const NavWord& x = words[size_t(w)];
    if (!x.vertical || x.group <= 0 || !(x.complete || x.allFilled)) return false;
    std::vector<int> others = OtherGroupWords(words, w, x.group);
    if (others.empty()) return false;
    // For a word that is full or complete, the redirect is dropped only once the whole group is
    // right. A full but wrong word is always redirected if it has fellow members.
    bool allRight = x.complete && std::all_of(others.begin(), others.end(), [&](int i) { return words[size_t(i)].complete; });
    return !allRight;
}

}  // namespace BoardRules
