/*
 * Checks a level record and collects each broken rule as a sentence, going on after a fault so
 * that one run reports as many as it can. Check tests the level's own fields, then each question,
 * then the vertical groups, and last lays the words on a grid to find letters outside it and
 * clashes. CheckShipped adds stricter rules and compares the level with the rebus rows; it does
 * not call Check, so a shipped level needs both. Both build the same Layout through Lay, whose
 * per-cell word indices also serve the tests for connected words and words that run end to end.
 */
#include "board/LevelChecker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

#include "board/LevelPicture.h"

namespace {

using Faults = std::vector<std::string>;

// The cast matters because std::toupper is undefined for negative values, which a plain char can
// hold for bytes above 0x7F.
std::string Upper(std::string text) {
    for (auto& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A text from the level as a message shows it: short, on one line.
std::string Shown(const std::string& text) {
    // The limit counts bytes: a text of 55 is shown as its first 40 and three dots. Control
    // characters become '?', so a line break in the level's text cannot split a message.
    constexpr size_t kMax = 40;
    std::string out;
    for (char ch : text.substr(0, kMax)) out += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? '?' : ch;
    if (text.size() > kMax) out += "...";
    return out;
}

std::string Quote(const std::string& text) { return "\"" + Shown(text) + "\""; }

std::string Label(const ThemedPuzzleQuestion& q) {
    std::string label = "question " + std::to_string(q.ID);
    if (!q.Answer.empty()) label += " (" + Shown(q.Answer) + ")";
    return label;
}

std::string Join(const std::vector<int>& numbers) {
    std::string out;
    for (size_t i = 0; i < numbers.size(); ++i) out += (i ? ", " : "") + std::to_string(numbers[i]);
    return out;
}

// Takes zero-based positions and prints them one-based, so (0, 3) reads "row 1, column 4". The
// 64-bit parameters let Lay pass positions far outside the grid.
std::string Cell(int64_t row, int64_t col) {
    return "row " + std::to_string(row + 1) + ", column " + std::to_string(col + 1);
}

// Cuts at each blank: "ICE CREAM" gives "ICE" and "CREAM". The last part ends at the end of the
// text, which moves start past the size and ends the loop. An empty answer gives one empty part.
std::vector<std::string> Parts(const std::string& answer) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= answer.size()) {
        size_t blank = answer.find(' ', start);
        if (blank == std::string::npos) blank = answer.size();
        parts.push_back(answer.substr(start, blank - start));
        start = blank + 1;
    }
    return parts;
}

// The counts of a "wordSplit" text, or none when a piece is not a positive whole number.
std::optional<std::vector<int>> SplitCounts(const std::string& text) {
    std::vector<int> counts;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
        while (!piece.empty() && piece.back() == ' ') piece.pop_back();
        // At most three digits are accepted, so std::stoi below cannot overflow or throw. "3, 5"
        // gives 3 and 5, while "3,,5" and "3," each contain an empty piece and are refused as a
        // whole.
        if (piece.empty() || piece.size() > 3 || !std::all_of(piece.begin(), piece.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
        int n = std::stoi(piece);
        if (n < 1) return std::nullopt;
        counts.push_back(n);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return counts;
}

// A question that becomes a word of the board, with where its letters lie.
struct Word {
    // Points into the level's Questions, so a Layout must not be used after the level is gone or
    // its questions have been changed.
    const ThemedPuzzleQuestion* q = nullptr;
    std::string letters;
    bool horizontal = false;
    bool placed = false;  // every letter inside the grid
};

// The board a level's words make: which word covers each cell in each direction.
struct Layout {
    int rows = 0, cols = 0;
    std::vector<Word> words;
    std::vector<int> across, down;  // word index per cell, -1 for none
    // The first letter laid in each cell, or 0 while the cell is empty.
    std::vector<char> letter;

    // Cells are stored row by row: with 8 columns, row 2 and column 3 (zero-based) is index 19.
    // There is no range check, so callers must stay inside the grid.
    int& Owner(bool horizontal, int r, int c) { return (horizontal ? across : down)[size_t(r) * size_t(cols) + size_t(c)]; }
    char& LetterAt(int r, int c) { return letter[size_t(r) * size_t(cols) + size_t(c)]; }
};

// Must hold before Lay is called, since Lay sizes its vectors from these numbers and a negative
// side would turn into a huge size_t. With both sides at most 30 there are at most 900 cells.
bool GridUsable(const ThemedPuzzleLevel& level) {
    return level.SizeRow >= 1 && level.SizeRow <= LevelChecker::kMaxGridSide && level.SizeCol >= 1 &&
           level.SizeCol <= LevelChecker::kMaxGridSide;
}

// Lays every well-formed word whose letters all lie inside the grid; faults for the rest and for
// clashes. Only words of a known direction are laid.
Layout Lay(const ThemedPuzzleLevel& level, Faults* faults) {
    Layout layout;
    layout.rows = level.SizeRow;
    layout.cols = level.SizeCol;
    size_t cells = size_t(layout.rows) * size_t(layout.cols);
    layout.across.assign(cells, -1);
    layout.down.assign(cells, -1);
    layout.letter.assign(cells, 0);
    // Holds the earlier word's index first. Without it, two words overlapping in five cells would
    // give five faults.
    std::set<std::pair<int, int>> clashes;  // one fault per pair of words
    for (const auto& q : level.Questions) {
        // Malformed answers are passed over silently here because CheckQuestion reports them.
        if (q.Answer.empty() || !LevelChecker::IsWellFormedAnswer(q.Answer) || (!q.IsHorizontal() && !q.IsVertical()))
            continue;
        Word w{&q, LevelChecker::Letters(q.Answer), q.IsHorizontal(), true};
        for (size_t i = 0; i < w.letters.size(); ++i) {
            // PosY and PosX are one-based. The sum is done in 64 bits because the record may hold
            // any int, and subtracting 1 from the smallest one would overflow. A horizontal word
            // at PosX 6 with 5 letters covers columns 6 to 10, so in an 8-column grid its fourth
            // letter, at column 9, is the first one outside.
            int64_t r = int64_t(q.PosY) - 1 + (w.horizontal ? 0 : int64_t(i));
            int64_t c = int64_t(q.PosX) - 1 + (w.horizontal ? int64_t(i) : 0);
            if (r < 0 || c < 0 || r >= layout.rows || c >= layout.cols) {
                if (faults)
                    faults->push_back(Label(q) + ": letter " + std::to_string(i + 1) + " at " + Cell(r, c) +
                                      " lies outside the " + std::to_string(layout.rows) + " x " +
                                      std::to_string(layout.cols) + " grid");
                // Only the first letter outside is reported. The word stays in the list but claims
                // no cell, so it cannot cause clashes with others.
                w.placed = false;
                break;
            }
        }
        int index = int(layout.words.size());
        layout.words.push_back(w);
        if (!w.placed) continue;
        // A second pass, so that cells are claimed only after the whole word is known to fit.
        // Plain int is enough now, because each position was found to be inside the grid.
        for (size_t i = 0; i < w.letters.size(); ++i) {
            int r = q.PosY - 1 + (w.horizontal ? 0 : int(i));
            int c = q.PosX - 1 + (w.horizontal ? int(i) : 0);
            int& owner = layout.Owner(w.horizontal, r, c);
            if (owner >= 0) {
                if (faults && clashes.insert({owner, index}).second)
                    faults->push_back(Label(*layout.words[size_t(owner)].q) + " and " + Label(q) +
                                      " run the same way through " + Cell(r, c));
            } else {
                // A cell covered twice in the same direction keeps the earlier word as its owner.
                owner = index;
            }
            char& cell = layout.LetterAt(r, c);
            int other = layout.Owner(!w.horizontal, r, c);
            // Letters are compared only where a word of the other direction owns the cell; an
            // overlap in the same direction was handled above. The insert stands last because it
            // changes the set: a pair is recorded only when its fault is really written.
            if (cell != 0 && cell != w.letters[i] && other >= 0 && faults && clashes.insert({other, index}).second)
                faults->push_back(Label(*layout.words[size_t(other)].q) + " and " + Label(q) + " cross at " + Cell(r, c) +
                                  " with different letters (" + std::string(1, cell) + ", " +
                                  std::string(1, w.letters[i]) + ")");
            if (cell == 0) cell = w.letters[i];
        }
    }
    return layout;
}

void CheckGroups(const ThemedPuzzleLevel& level, Faults& faults) {
    // An ordered map, so the groups come out by rising number, which the gap test below depends
    // on. Words with a wrong group number are reported and kept out, so they do not cause further
    // faults about gaps or places.
    std::map<int, std::vector<const ThemedPuzzleQuestion*>> groups;
    for (const auto& q : level.Questions) {
        if (q.Answer.empty()) continue;
        if (q.IsVertical() && q.VerticalWordGroup < 1)
            faults.push_back(Label(q) + ": a vertical word needs a vertical group, it has " +
                             std::to_string(q.VerticalWordGroup));
        else if (q.IsHorizontal() && q.VerticalWordGroup != 0)
            faults.push_back(Label(q) + ": a horizontal word is in vertical group " + std::to_string(q.VerticalWordGroup));
        else if (q.IsVertical())
            groups[q.VerticalWordGroup].push_back(&q);
    }
    int expected = 1;
    for (const auto& [number, words] : groups) {
        // Groups 1, 2 and 4 fail at 4, where 3 is expected. The message lists all the numbers, so
        // one fault is enough and the loop ends.
        if (number != expected) {
            std::vector<int> numbers;
            for (const auto& g : groups) numbers.push_back(g.first);
            faults.push_back("vertical groups " + Join(numbers) + " do not run from 1 without gaps");
            break;
        }
        ++expected;
    }
    // Copies each entry on purpose: words is sorted below, and the map's own lists stay as they
    // were.
    for (auto [number, words] : groups) {
        std::vector<int> places;
        for (const auto* q : words) places.push_back(q->WordIndexInVerticalGroup);
        std::vector<int> sorted = places;
        std::sort(sorted.begin(), sorted.end());
        bool once = true;
        // After sorting, place i must hold i + 1. Places 1, 2, 2 fail at the third, which catches
        // gaps, repeats and values below 1 with one test.
        for (size_t i = 0; i < sorted.size(); ++i)
            if (sorted[i] != int(i) + 1) once = false;
        std::string group = "vertical group " + std::to_string(number);
        if (!once) {
            faults.push_back(group + ": places " + Join(sorted) + " do not run from 1 to " +
                             std::to_string(sorted.size()) + " once each");
            // The order test below would only repeat the trouble when the places are not a clean 1
            // to n.
            continue;
        }
        // The board takes a group's words in its own order (Type, then ID); the places must agree.
        std::stable_sort(words.begin(), words.end(), [](const auto* a, const auto* b) {
            return a->Type != b->Type ? int(a->Type) < int(b->Type) : a->ID < b->ID;
        });
        for (size_t i = 0; i < words.size(); ++i)
            if (words[i]->WordIndexInVerticalGroup != int(i) + 1) {
                faults.push_back(group + ": places are out of order when the words are sorted by Type, then ID (" +
                                 Label(*words[i]) + " comes " + std::to_string(i + 1) + ", its place is " +
                                 std::to_string(words[i]->WordIndexInVerticalGroup) + ")");
                break;
            }
    }
}

void CheckQuestion(const ThemedPuzzleQuestion& q, Faults& faults) {
    std::string label = Label(q);
    int type = int(q.Type);
    if (type < 1 || type > 5) faults.push_back(label + ": Type " + std::to_string(type) + " is not 1 to 5");
    // An empty answer counts as fine here; whether the level has any word at all is decided in
    // Check.
    bool answerOk = q.Answer.empty() || LevelChecker::IsWellFormedAnswer(q.Answer);
    if (!answerOk)
        faults.push_back(label + ": the answer must be letters A-Z with single blanks between words and at least 2 letters");
    size_t letters = LevelChecker::Letters(q.Answer).size();
    if (!q.wordSplit.empty()) {
        auto counts = SplitCounts(q.wordSplit);
        // A split needs at least two counts, so a one-word answer must leave wordSplit empty.
        if (!counts || counts->size() < 2) {
            faults.push_back(label + ": wordSplit " + Quote(q.wordSplit) +
                             " is not two or more positive counts separated by commas");
        } else if (answerOk) {
            int sum = 0;
            for (int n : *counts) sum += n;
            std::vector<int> partLengths;
            for (const auto& part : Parts(q.Answer)) partLengths.push_back(int(part.size()));
            // For "ICE CREAM", "3,5" passes. "3,4" fails on the sum, 7 against 8 letters, and
            // "5,3" has the right sum but fails the comparison with the word lengths.
            if (size_t(sum) != letters)
                faults.push_back(label + ": wordSplit " + Quote(q.wordSplit) + " adds up to " + std::to_string(sum) +
                                 ", the answer has " + std::to_string(letters) + " letters");
            else if (partLengths != *counts)
                faults.push_back(label + ": wordSplit " + Quote(q.wordSplit) + " does not match the words of the answer (" +
                                 Join(partLengths) + ")");
        }
    }
    // banLetter is a zero-based limit: an answer of 8 letters allows 0 to 7. The upper bound is
    // skipped for an empty or malformed answer, whose letter count means nothing, but a negative
    // value is a fault in any case.
    if (q.banLetter < 0 || (!q.Answer.empty() && answerOk && size_t(q.banLetter) >= letters))
        faults.push_back(label + ": banLetter " + std::to_string(q.banLetter) + " must be 0 or more and below the " +
                         std::to_string(letters) + " letters");
    if (q.Number < 0) faults.push_back(label + ": Number " + std::to_string(q.Number) + " is below 0");
    if (!q.SpriteName.empty()) {
        if (!LevelPicture::IsPlainName(q.SpriteName))
            faults.push_back(label + ": picture name " + Quote(q.SpriteName) + " is not a plain file name");
        if (q.Answer.empty() || !q.IsVertical() || q.VerticalWordGroup < 1)
            faults.push_back(label + ": only a vertical word of a group may have a picture");
    }
}

// Every laid word reachable from the first through crossings.
void CheckConnected(Layout& layout, Faults& faults) {
    // Words that were not placed own no cells and already have a fault from Check, so they take no
    // part.
    std::vector<int> placed;
    for (size_t i = 0; i < layout.words.size(); ++i)
        if (layout.words[i].placed) placed.push_back(int(i));
    if (placed.size() < 2) return;
    std::vector<bool> seen(layout.words.size(), false);
    std::vector<int> todo{placed.front()};
    seen[size_t(placed.front())] = true;
    while (!todo.empty()) {
        const Word& w = layout.words[size_t(todo.back())];
        todo.pop_back();
        for (size_t i = 0; i < w.letters.size(); ++i) {
            int r = w.q->PosY - 1 + (w.horizontal ? 0 : int(i));
            int c = w.q->PosX - 1 + (w.horizontal ? int(i) : 0);
            // Two words are joined only when they share a cell, one in each direction. Words that
            // merely lie side by side do not count.
            int other = layout.Owner(!w.horizontal, r, c);
            if (other >= 0 && !seen[size_t(other)]) {
                seen[size_t(other)] = true;
                todo.push_back(other);
            }
        }
    }
    // Faults are relative to the first placed word: if that one stands alone, all the others are
    // reported instead of it.
    for (int i : placed)
        if (!seen[size_t(i)])
            faults.push_back(Label(*layout.words[size_t(i)].q) + ": not connected to the rest of the board");
}

void CheckEndToEnd(Layout& layout, Faults& faults) {
    for (const auto& w : layout.words) {
        if (!w.placed) continue;
        // The cell right after the last letter: a horizontal word of 4 letters at PosX 3 covers
        // columns 3 to 6, so c is 6, which is column 7. Looking only past the end, not before the
        // start, reports a touching pair once.
        int r = w.q->PosY - 1 + (w.horizontal ? 0 : int(w.letters.size()));
        int c = w.q->PosX - 1 + (w.horizontal ? int(w.letters.size()) : 0);
        // A word that ends at the edge of the grid has no cell after it, and Owner must not be
        // asked about one.
        if (r >= layout.rows || c >= layout.cols) continue;
        int next = layout.Owner(w.horizontal, r, c);
        if (next >= 0)
            faults.push_back(Label(*w.q) + " and " + Label(*layout.words[size_t(next)].q) + " run end to end on " +
                             (w.horizontal ? "row " + std::to_string(r + 1) : "column " + std::to_string(c + 1)));
    }
}

// Whether the clue holds the answer as a word of its own (letter case aside).
bool ClueHoldsAnswer(const std::string& clue, const std::string& answer) {
    std::string c = Upper(clue), a = Upper(answer);
    // Goes on one character after each hit, since an early hit inside a longer word may be
    // followed by a real one. For APPLE, "Pineapple or apple" fails at the first hit, where E
    // stands before it, and matches at the second.
    for (size_t at = c.find(a); at != std::string::npos; at = c.find(a, at + 1)) {
        bool before = at == 0 || !std::isalpha(static_cast<unsigned char>(c[at - 1]));
        bool after = at + a.size() >= c.size() || !std::isalpha(static_cast<unsigned char>(c[at + a.size()]));
        if (before && after) return true;
    }
    return false;
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so an accented letter
// stored in two bytes counts once.
size_t CodePoints(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

}  // namespace

bool LevelChecker::IsWellFormedAnswer(const std::string& answer) {
    size_t letters = 0;
    for (size_t i = 0; i < answer.size(); ++i) {
        char ch = answer[i];
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
            ++letters;
        } else if (ch == ' ') {
            // The test for the last position comes before the look at the next character. Together
            // these refuse a leading, trailing or double blank.
            if (i == 0 || i + 1 == answer.size() || answer[i + 1] == ' ') return false;
        } else {
            return false;
        }
    }
    // Also refuses the empty text, so callers that allow a missing answer must test for that
    // first. "A B" passes with two letters.
    return letters >= 2;
}

// Drops only blanks: "Ice Cream" becomes "ICECREAM". Other characters stay in, so the length
// counts letters only for a well-formed answer.
std::string LevelChecker::Letters(const std::string& answer) {
    std::string letters;
    for (char ch : answer)
        if (ch != ' ') letters += char(std::toupper(static_cast<unsigned char>(ch)));
    return letters;
}

std::vector<std::string> LevelChecker::Check(const ThemedPuzzleLevel& level, int expectedId) {
    Faults faults;
    if (level.ID < 1) faults.push_back("ID " + std::to_string(level.ID) + " is below 1");
    else if (expectedId > 0 && level.ID != expectedId)
        faults.push_back("ID " + std::to_string(level.ID) + " is not the level asked for (" + std::to_string(expectedId) + ")");
    bool grid = GridUsable(level);
    if (!grid)
        faults.push_back("the grid of " + std::to_string(level.SizeRow) + " rows and " + std::to_string(level.SizeCol) +
                         " columns is not 1 to " + std::to_string(kMaxGridSide) + " each way");
    if (!level.ThemeImage.empty() && !LevelPicture::IsPlainName(level.ThemeImage))
        faults.push_back("theme picture name " + Quote(level.ThemeImage) + " is not a plain file name");

    bool anyWord = false;
    // The second set limits an ID used three or more times to a single fault.
    std::set<int> ids, repeated;
    for (const auto& q : level.Questions) {
        if (!q.Answer.empty()) anyWord = true;
        if (q.ID < 1) faults.push_back(Label(q) + ": the question ID is below 1");
        else if (!ids.insert(q.ID).second && repeated.insert(q.ID).second)
            faults.push_back("question ID " + std::to_string(q.ID) + " is used more than once");
        CheckQuestion(q, faults);
    }
    if (!anyWord) faults.push_back("no question has an answer: the level has no word");
    CheckGroups(level, faults);
    // Without a usable grid there is nothing to lay the words on, so letters outside and clashes
    // go unreported until the size is right.
    if (grid) Lay(level, &faults);
    return faults;
}

std::vector<std::string> LevelChecker::CheckShipped(const ThemedPuzzleLevel& level, const ShippedRules& rules) {
    Faults faults;
    // True for an empty Theme too, since all_of holds for an empty range.
    bool themeBlank = std::all_of(level.Theme.begin(), level.Theme.end(), [](char ch) { return ch == ' '; });
    if (themeBlank) faults.push_back("the Theme is empty");
    if (level.SizeCol > 10) faults.push_back("SizeCol " + std::to_string(level.SizeCol) + " is over 10 columns");
    if (!level.ThemeImage.empty()) faults.push_back("ThemeImage " + Quote(level.ThemeImage) + ": shipped levels have no theme picture");

    std::map<std::string, int> answers;
    std::set<int> groups;
    const ThemedPuzzleQuestion* firstVertical = nullptr;
    for (const auto& q : level.Questions) {
        std::string label = Label(q);
        if (q.Answer.empty()) {
            faults.push_back(label + ": no answer");
            // The rules below measure and compare the answer, so they make no sense without one.
            continue;
        }
        std::string key = Upper(q.Answer);
        // emplace keeps the first entry, so a third use of an answer still names the question that
        // had it first. Letter case is ignored but blanks count: "ICE CREAM" and "ICECREAM" are
        // different answers.
        if (auto [it, fresh] = answers.emplace(key, q.ID); !fresh)
            faults.push_back(label + ": the answer of question " + std::to_string(it->second) + " again");
        size_t n = Letters(q.Answer).size();
        if (q.IsHorizontal() && (n < 3 || n > 12))
            faults.push_back(label + ": a horizontal answer has 3 to 12 letters, this one " + std::to_string(n));
        if (q.IsVertical() && (n < 2 || n > 12))
            faults.push_back(label + ": a vertical answer has 2 to 12 letters, this one " + std::to_string(n));
        if (q.IsVertical()) {
            if (q.VerticalWordGroup > 0) groups.insert(q.VerticalWordGroup);
            // The first vertical word in board order (Type, then ID).
            if (!firstVertical || int(q.Type) < int(firstVertical->Type) ||
                (q.Type == firstVertical->Type && q.ID < firstVertical->ID))
                firstVertical = &q;
        }
        if (q.Clue.empty()) faults.push_back(label + ": no clue");
        else if (CodePoints(q.Clue) > 80) faults.push_back(label + ": the clue is over 80 characters");
        else if (ClueHoldsAnswer(q.Clue, q.Answer)) faults.push_back(label + ": the clue holds the answer");
        if (!q.SpriteName.empty()) {
            // The name is joined to a path only when it is plain; Check reports the other names.
            if (LevelPicture::IsPlainName(q.SpriteName) &&
                !std::filesystem::is_regular_file(std::filesystem::path(rules.assetRoot) / "CardImage" / q.SpriteName))
                faults.push_back(label + ": picture " + Quote(q.SpriteName) + " is not in CardImage/");
            // Only level and picture are compared here. The row's version, answer and clue are
            // tested in the loop over the rebus rows below.
            bool rebus = std::any_of(rules.rebus.begin(), rules.rebus.end(), [&](const auto& row) {
                return row.LevelId == level.ID && row.Picture == q.SpriteName;
            });
            if (!rebus)
                faults.push_back(label + ": picture " + Quote(q.SpriteName) + " belongs to no rebus row of level " +
                                 std::to_string(level.ID));
        }
    }
    // Counts distinct group numbers, not vertical words, so several words in one group count once.
    if (groups.empty()) faults.push_back("no vertical group: a level has 1 to 6");
    else if (groups.size() > 6) faults.push_back(std::to_string(groups.size()) + " vertical groups: a level has at most 6");
    if (!firstVertical)
        faults.push_back("no vertical word");
    else if (firstVertical->Answer.find(' ') != std::string::npos)
        faults.push_back(Label(*firstVertical) + ": the first vertical word in board order must be a one-word answer");

    for (const auto& row : rules.rebus) {
        if (row.LevelId != level.ID) continue;
        std::string label = "rebus row " + std::to_string(row.Id) + " (" + row.Picture + ")";
        if (row.LevelVersion != level.version) {
            faults.push_back(label + ": is for version " + std::to_string(row.LevelVersion) + ", the level is version " +
                             std::to_string(level.version));
            // A row for another version describes other content, so comparing its answer and clue
            // would only add misleading faults.
            continue;
        }
        auto q = std::find_if(level.Questions.begin(), level.Questions.end(),
                              [&](const auto& question) { return question.SpriteName == row.Picture; });
        if (q == level.Questions.end()) {
            faults.push_back(label + ": no question has its picture");
            continue;
        }
        // Answers are compared without regard to letter case, while the clue below must match the
        // row's Description exactly.
        if (Upper(q->Answer) != Upper(row.Answer))
            faults.push_back(label + ": " + Label(*q) + " does not answer " + Quote(row.Answer));
        if (q->Clue != row.Description)
            faults.push_back(label + ": " + Label(*q) + " does not have the clue " + Quote(row.Description));
    }

    if (GridUsable(level)) {
        // No faults are collected while laying, because Check already reports letters outside the
        // grid and clashes. Only the layout is needed for the two tests that follow.
        Layout layout = Lay(level, nullptr);
        CheckConnected(layout, faults);
        CheckEndToEnd(layout, faults);
    }
    return faults;
}
