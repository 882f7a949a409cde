#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CellState.h"

struct BaseQuestionEntity;
class BaseCell;
class BaseCellManager;

// A word of any board: its cells in reading order, its answer and split positions, and its judge.
// Plain objects the board owns for the life of the level.
class BaseWord {
public:
    BaseWord(BaseCellManager* cellManager, BaseQuestionEntity* question);
    virtual ~BaseWord() = default;
    BaseWord(const BaseWord&) = delete;
    BaseWord& operator=(const BaseWord&) = delete;

    // ---- virtual operations, in slot order
    virtual void AddCell(BaseCell* cell);
    virtual void OnVoiceRight();
    virtual std::string CellsState() const;
    virtual void SetCellsState(std::string_view value);
    // The word hint's sweep; aniOver runs when it has arrived.
    virtual void HintComplete(std::function<void()> aniOver);
    virtual void Select();
    virtual bool WordNearRight(const std::string& inputWord, int filledCount) const;
    virtual bool CheckComplete(bool updateCell);
    virtual void OnInputCompleteWord() {}
    virtual CheckAnswerResult CheckAnswer(BaseCell* lastInputedCell, bool changeFocus);
    virtual bool HasNewCellFillRight() const;
    virtual void FocusNextCell(BaseCell* cell, bool ignoreSwitch);
    virtual void OnCellLetterDel(BaseCell* cell);
    virtual BaseCell* FindFirstCanInputCell() const;
    virtual std::string GetWordQuestion() const { return {}; }
    virtual std::string GetDisplayQuestion() const { return {}; }
    virtual int GetHintOrder() const { return 0; }
    virtual void DisAppear() {}

    // ---- queries
    BaseQuestionEntity* BaseQuestion() const { return question; }
    BaseCellManager* CellManager() const { return cellManager; }
    const std::string& Answer() const { return answer; }
    const std::vector<int>& WordSpit() const { return wordspit; }
    const std::vector<BaseCell*>& Cells() const { return cellList; }
    bool IsComplete() const { return m_IsComplete; }
    void SetComplete() { m_IsComplete = true; }
    bool IsKeyboardHintUsed() const { return _IsKeyboardHintUsed; }
    void SetKeyboardHintUsed(bool used) { _IsKeyboardHintUsed = used; }
    int GetCellCount() const { return int(answer.size()); }
    bool IsAllFilled() const;
    int GetCellFilled() const;
    std::vector<BaseCell*> GetEmptyCells() const;
    // Whether GetEmptyCells would give any, without building the list.
    bool HasEmptyCell() const;
    std::vector<BaseCell*> GetNotFillCells() const;
    std::vector<BaseCell*> GetInputedCells() const;
    std::vector<BaseCell*> GetUsedCells() const;
    std::vector<BaseCell*> ValidCells() const;
    BaseCell* GetLastInputedCell() const;
    std::vector<std::string> GetSplitWords() const;
    // "1" filled, "0" open, the typed letter for a typed cell.
    std::string StateInfo() const;
    int QuestionId() const;

    // Forgets the word's pending resets and saves; the board calls it before the word goes, so a
    // later word at the same address is not taken for this one.
    void CancelTimers();

    void SetSelect(bool sel);
    void FocusDefaultCell();
    void FocusFirstCanInputCell();
    void FocusOneCell(BaseCell* cell);
    void HintSel(bool sel);
    void Refresh();

    int Index = 0;
    int HintCount = 0;

protected:
    // The vertical group of the word (0: none) and whether it still has an open cell.
    virtual int GroupNumber() const { return 0; }
    virtual bool GroupHasEmptyCells() const { return false; }
    // The earlier word of the group that delete moves back into, or null.
    virtual BaseWord* PreviousGroupWordToDelete() { return nullptr; }
    // Where a wrong word puts the focus.
    virtual void FocusAfterWrong();

    void NearRight(const std::string& wrongword, bool changeFocus);
    void SplitWordRight(const std::string& wrongword, bool changeFocus);
    void OnWordWrong(const std::string& wrongword, bool changeFocus);
    void CacheProgressLater();

    std::string answer;
    std::vector<int> wordspit;
    std::vector<BaseCell*> cellList;
    BaseQuestionEntity* question = nullptr;
    BaseCellManager* cellManager = nullptr;
    bool m_IsComplete = false;
    bool _IsKeyboardHintUsed = false;
};

// A word built from a question entity: a right answer completes it at once unless its vertical
// group judges it.
class BaseNormalWord : public BaseWord {
public:
    using BaseWord::BaseWord;

    CheckAnswerResult CheckAnswer(BaseCell* lastInputedCell, bool changeFocus) override;
    std::string GetDisplayQuestion() const override;
    std::string GetWordQuestion() const override { return GetDisplayQuestion(); }

    bool checkAnswerToCompleteWord = true;
};
