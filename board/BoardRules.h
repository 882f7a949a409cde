#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CellState.h"
#include "framework/GameTypes.h"

// The board's rules that need no view: judging, the grid plan, layout and scroll arithmetic, the
// cell's look, the progress strings and the choice of the next word. The cells, words and board
// call these, so the tables that test them test the game.
namespace BoardRules {

// ---- near misses ------------------------------------------------------------------------------

// Both texts trimmed; 0 when their lengths differ, else the number of positions whose characters
// are equal (letter case counts).
int GetStringCompare(std::string_view wordanswer, std::string_view wordinput);
// The letters a word of this length needs right to count as nearly right.
int GetWordRightNumber(int current);

// The two words are the same without regard to letter case.
bool SameWord(std::string_view a, std::string_view b);
// The answer as a word holds it: upper case, trimmed, every blank removed.
std::string NormalizeAnswer(std::string_view answer);

// ---- judging ----------------------------------------------------------------------------------

// One cell of a word as the judge sees it: its state, the letter it shows ('\0' for none) and its
// answer letter.
struct JudgeCell {
    CellState state = CellState::normal;
    char letter = 0;
    char answer = 0;
};

enum class JudgeOutcome { Miss, Right, NearlyRight, PartlyRight, Wrong };

// The entered word: the letters of the cells, in order.
std::string EnteredWord(const std::vector<JudgeCell>& cells);
// Some typed cell holds its answer letter.
bool HasNewCellFillRight(const std::vector<JudgeCell>& cells);
// The positions [start, end) are right and one of them is not fixed yet.
bool CheckCellSplitRight(std::string_view answer, std::string_view input, const std::vector<JudgeCell>& cells,
                         int start, int end);
// The parts between 0, each split position and the answer length, as [start, end) ranges.
std::vector<std::pair<int, int>> SplitRanges(const std::vector<int>& splits, int length);
bool GetSplitWordRight(std::string_view answer, std::string_view input, const std::vector<JudgeCell>& cells,
                       const std::vector<int>& splits);
// Per position: it lies in a part that is entirely right and not yet entirely fixed.
std::vector<bool> SplitRightPositions(std::string_view answer, std::string_view input,
                                      const std::vector<JudgeCell>& cells, const std::vector<int>& splits);
// The answer cut at the split positions (clamped to the answer); empty without split positions.
std::vector<std::string> GetSplitWords(std::string_view answer, const std::vector<int>& splits);

// The judge of one word: groupHasEmpty says whether its vertical group (itself included) still
// has an open cell.
JudgeOutcome Judge(std::string_view answer, const std::vector<JudgeCell>& cells, const std::vector<int>& splits,
                   bool groupHasEmpty);

// ---- grid plan --------------------------------------------------------------------------------

struct PlanQuestion {
    int id = 0;
    int type = 1;
    std::string answer;  // as the record holds it
    int posX = 0, posY = 0;
    int group = 0, place = 0;
};

inline bool IsHorizontalType(int type) { return type == 1 || type == 4; }
inline bool IsVerticalType(int type) { return type == 2 || type == 3 || type == 5; }
inline bool IsColoredType(int type) { return type == 4 || type == 5; }

// The order in which the board takes the questions (indices into the list).
std::vector<int> QuestionOrder(const std::vector<PlanQuestion>& questions, GameMode mode);

struct PlannedWord {
    int question = 0;         // index into the question list as given
    std::string answer;       // normalised
    std::vector<int> cells;   // grid indices (row * columns + column), reading order
    bool horizontal = false;
};

// A letter that lies outside the grid: the word is left out.
struct OutsideLetter {
    int question = 0;
    std::string answer;
    int row = 0, col = 0, i = 0;
};

struct BoardPlan {
    int rows = 0, cols = 0;
    std::vector<PlannedWord> words;           // board order; a word's Index is its place here
    std::vector<char> letters;                // per grid cell; '\0' for a blank square
    std::vector<int> allCells;                // letter cells in the order the words first reached them
    std::vector<int> hWord, vWord;            // per grid cell: the word index filed as horizontal / other, -1
    std::vector<int> firstWord;               // per grid cell: the first word that reached it, -1
    std::vector<int> numbers;                 // per grid cell: its clue number, 0 for none
    std::vector<std::string> tags;            // per word
    std::map<int, std::vector<int>> groups;   // group number > 0 to its words sorted by place
    std::vector<OutsideLetter> outside;
};

// Plans the board. The questions are taken in `order`; rows or columns of 0 or less plan nothing.
BoardPlan PlanBoard(const std::vector<PlanQuestion>& questions, const std::vector<int>& order, int rows, int cols);

// ---- layout and scrolling ---------------------------------------------------------------------

struct LayoutInput {
    float contentWidth = 0;
    float viewportHeight = 0;
    float g = 0;          // |offset of the grid's top edge from its anchor|
    float topInset = 0;
    float bottomInset = 0;
    int rows = 0, cols = 0;
    float lineSpace = 20;
    bool centre = true;   // the game's board stands a short board in the viewport's middle
};

struct LayoutResult {
    float cellSize = 0;
    float gridTop = 0;
    float contentHeight = 0;      // after centring
    float firstContentHeight = 0; // before centring
    float maxDeltaY = 0;
    float targetPosY = 0;
    float effectScale = 1;
    int topInset = 0;
};

LayoutResult ComputeLayout(const LayoutInput& in);
int RowCountInView(float viewPortHeight, float cellSize, float lineSpace);
// The content offset that brings a cell (its local y in the grid) to the focus line.
float CellCenterTarget(float cellLocalY, float gridTop, float targetPosY, float maxDeltaY);

struct ScrollData {
    float contentHeight = 0, targetPosY = 0, maxDeltaY = 0;
};
ScrollData ChangeScrollRectData(float originalContentHeight, float viewPortHeight, float delta);

// ---- the cell's look --------------------------------------------------------------------------

enum class CellBg { Keep, HintSelect, Focus, Normal, Group1, Group2, Group3, Group4, Group5, Group6, VerticalWord, Error };
enum class LetterTint { None, Filled, Input, HintSel, ShowAnswer };

struct CellLookInput {
    CellState state = CellState::none;
    uint16_t flags = 0;
    GameMode mode = GameMode::Main;
    int verticalGroup = 0;  // group of the cell's vertical word, 0 without one
    bool colored = false;   // its vertical or horizontal word is coloured
    bool showAnswer = false;
    char answer = 0;
    char input = 0;
};

struct CellLook {
    CellBg bg = CellBg::Keep;
    char letter = 0;  // '\0': no letter
    LetterTint tint = LetterTint::None;
};

CellLook ComputeCellLook(const CellLookInput& in);

// ---- progress strings -------------------------------------------------------------------------

struct StateCell {
    CellState state = CellState::normal;
    char input = 0;
};
// "1" filled, "0" normal, the typed letter for a typed cell; none and locked add nothing.
std::string StateInfoOf(const std::vector<StateCell>& cells);

enum class StateStep { Reset, Fill, Input };
struct StateApply {
    StateStep step = StateStep::Reset;
    char letter = 0;
};
// What each character does to its cell, stopping at the end of the cells or at a blank square.
// A character that is neither "0", "1" nor a letter A-Z resets its cell.
std::vector<StateApply> ParseStateInfo(std::string_view info, const std::vector<CellState>& states);
// The cells that get a bee coin from a stored coin string.
std::vector<bool> ParseCellsState(std::string_view info, const std::vector<CellState>& states);

// ---- focus choices ----------------------------------------------------------------------------

// A word as the navigation sees it.
struct NavWord {
    bool horizontal = false;
    bool vertical = false;
    int group = 0;
    int place = 0;
    bool complete = false;
    bool hasEmpty = false;    // a cell in state normal
    bool hasOpen = false;     // a cell in state normal or inputted
    bool allFilled = false;
};

// The other words of the group in board order (empty for group 0 or less).
std::vector<int> OtherGroupWords(const std::vector<NavWord>& words, int cur, int group);
// The other words with `cur` inserted at (place - 1), clamped into the list.
std::vector<int> GroupListWithCurrent(const std::vector<NavWord>& words, int cur, int* curIndex = nullptr);

int GetNextVerticalGroupNotCompleteWord(const std::vector<NavWord>& words, int w);
int GetPreVerticalGroupNotCompleteWord(const std::vector<NavWord>& words, int w);
int GetNextVerticalGroupCompleteWord(const std::vector<NavWord>& words, int w);
int GetPreVerticalGroupCompleteWord(const std::vector<NavWord>& words, int w);

int FirstHorizontalWord(const std::vector<NavWord>& words);
int LastHorizontalWord(const std::vector<NavWord>& words);
int OneNotFilledHorizontalWord(const std::vector<NavWord>& words);
int OneNotFilledVerticalWord(const std::vector<NavWord>& words);
// The first word of w's group in place order that is not all filled; -1 when all are.
int NotCompleteGroupWord(const std::vector<NavWord>& words, int w);

// What the board does: select a word (raising "WordChange" when `event`), or run a fallback.
struct NavChoice {
    enum class Kind { None, Select, FirstHorizontal, LastHorizontal, OneNotFilledHorizontal };
    Kind kind = Kind::None;
    int word = -1;
    bool event = false;
};

NavChoice FocusOneNotFilledWord(const std::vector<NavWord>& words, int cur);
NavChoice OnClickChangeWord(const std::vector<NavWord>& words, int cur, bool next, bool levelFinished);

// After a vertical word's last letter: the next word of its group with open (normal) cells, after
// it, else the first; -1 when none.
int NextGroupWordWithEmptyCells(const std::vector<NavWord>& words, int w);
// The same hop to a word that is not complete (after a right answer with no focused cell).
int NextGroupWordNotComplete(const std::vector<NavWord>& words, int w);
// Delete on the first cell of a grouped vertical word: the nearest earlier word of its group that
// has a normal or typed cell; -1 when none.
int PreviousGroupWordToDelete(const std::vector<NavWord>& words, int w);

// The group judge asks to be redirected instead of selecting a finished member.
bool SelectRedirectsToGroup(const std::vector<NavWord>& words, int w);

}  // namespace BoardRules
