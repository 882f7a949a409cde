#pragma once

#include <map>
#include <memory>
#include <vector>

#include "board/BaseCellManager.h"
#include "board/BoardRules.h"
#include "board/RuleBoard.h"
#include "framework/GameTypes.h"
#include "services/BQReport.h"

struct ThemedPuzzleLevel;
class ThemedPuzzleCell;
class ThemedPuzzleNormalWord;

// The game's board: built from a level record, with vertical groups that are judged together and
// steer the focus.
class ThemedPuzzleCellManager : public Engine::ComponentBase<ThemedPuzzleCellManager, BaseCellManager> {
public:
    using GroupWords = std::vector<ThemedPuzzleNormalWord*>;

    // ---- replaced operations
    void Init() override;
    void PlayEnterAniOver() override;
    // The board's exit: the grid scrolls from its top to its bottom while each word fades out in
    // board order, 0.3 s a word in all.
    void DisAppear() override;
    void DisappearAnim(float total);
    void SetCurWord(BaseWord* word) override;
    void InitCells() override;
    void InitVerticalWordGroupInfo() override;
    std::string GetCellResName() const override { return "ThemedPuzzle/ThemedPuzzleCell"; }
    int GetRowCellCount() const override;
    int GetRowCount() const override;
    void AdjustRect() override;
    void FocusOneNotFilledWord() override;
    void OnClickChangeWord(bool next) override;
    void OnWordWrong(BaseWord* word, const std::string& wrongword) override;
    WordList GetInViewWords() const override;
    // Only the game's cells are hint targets.
    BaseCell* HintSelectCell(Engine::Vector2 pos) override;
    BaseWord* HintSelectWord(Engine::Vector2 pos, bool skipHint2) override {
        return BaseCellManager::HintSelectWord(pos, skipHint2);
    }

    // ---- rewards
    BoardRules::RuleBoard RuleView(std::vector<BaseCell*>& cells) const override;
    Engine::Routine HintByAnswer(WordList& words) override;
    // The world's fly-letter table for one completed word of this level.
    virtual int FlyLetterCountOf(const BoardRules::RuleWord& word) const;
    WordList ChooseBeeWords(const WordList& words, int& count) override;
    void UseBee(Callback callback) override;
    // A coin on every open or locked cell of the coin words, 0.5 s from now; then callBack.
    void PlayCoinWordAni(Callback callBack);

    // ---- word completion and level end
    void OnCompleteOneWord(BaseWord* word, bool playAni, Callback overCallback) override;
    void ReportRightWords(const WordList& words) override;
    void CheckMultiWord(BaseWord* excludeWord, bool playAni, BaseWord* skipAniWord, Callback overCallback) override;
    void OnGameCompleted() override;
    Engine::Routine PlayCompleteVerticalAnimation(WordList words) override;
    WordList GetCompleteWords() const;
    // The members of every group that is not yet accepted and has no empty cell, group by group.
    GroupWords GetAllNoEmptyCellAndNotCompleteVerticalWords() const;
    virtual void OnScrollEndDrag();
    // Copies the words into the controller's progress record; nothing without one.
    void CacheLevelProgress() override;
    // Re-applies the controller's progress record to the words; the grid building calls it.
    void RecoveryLastProgress() override;

    // ---- vertical groups
    GroupWords GetOtherVerticalWordByGroup(const ThemedPuzzleNormalWord* curWord, int group) const;
    bool CheckVerticalWordGroupHasEmptyCells(const ThemedPuzzleNormalWord* curWord) const;
    bool CheckVerticalWordGroupAnswerIsAllRight(const ThemedPuzzleNormalWord* word) const;
    void CheckVerticalWordGroupAnswer(ThemedPuzzleNormalWord* word);
    // The group's words in place order (empty for group 0 or an unknown group).
    const GroupWords& GroupOf(int group) const;
    const std::map<int, GroupWords>& VerticalWordGroupDic() const { return verticalWordGroupDic; }

    // ---- focus
    void FocusFirstHorizontalWord();
    void FocusLastHorizontalWord();
    void FocusOneNotFilledHorizontalWord();
    void FocusOneNotFilledVerticalWord();
    void FocusNotCompleteGroupWord(ThemedPuzzleNormalWord* word);
    ThemedPuzzleNormalWord* GetNextVerticalGroupNotCompleteWord(const ThemedPuzzleNormalWord* word) const;
    ThemedPuzzleNormalWord* GetPreVerticalGroupNotCompleteWord(const ThemedPuzzleNormalWord* word) const;
    ThemedPuzzleNormalWord* GetNextVerticalGroupCompleteWord(const ThemedPuzzleNormalWord* word) const;
    ThemedPuzzleNormalWord* GetPreVerticalGroupCompleteWord(const ThemedPuzzleNormalWord* word) const;
    void SetOtherFocusWordFlag(const GroupWords* words);
    // Raises "WordChange" for an automatic move.
    static void RaiseWordChange(BQReport::ClickType clickType, BaseWord* now, BaseWord* before);

    // The words as the navigation rules see them, in board order.
    std::vector<BoardRules::NavWord> NavWords() const;
    ThemedPuzzleNormalWord* WordAt(int index) const;

    // ---- queries
    bool CurSelHorizontalWord() const { return m_CurSelHorizontalWord; }
    ThemedPuzzleCell* GetCellByPos(int row, int col) const;
    const std::shared_ptr<ThemedPuzzleLevel>& Level() const { return level; }
    GameMode Mode() const { return m_Mode; }
    int RowCountInView() const { return rowCountInView; }
    int AroundRowOffset() const { return aroundRowOffset; }
    float OriginalContentHight() const { return originalContentHight; }
    bool IsCanCheckOperate() const { return isCanCheckOperate; }
    bool IsOperated() const { return isOperated; }
    // The cell's first redraw after the entry scroll reports the first player action, once.
    bool TakeFirstOperation();
    // While the grid is built its cells are drawn once at the end, not once per word.
    bool IsBuilding() const { return m_Building; }

    // ---- scroll data
    void ChangeScrollRectData(float delta);
    void ChangeScrollRect(float delta);

    // Gives every cell back to the pool (see BaseGameManager::Teardown); a second call does nothing.
    void ReleaseCells();

    bool IsHaveVerticalCoinWord = false;

protected:
    void OnDestroy() override;
    Engine::Sequence m_Exit;

private:
    void BuildGrid(const BoardRules::BoardPlan& plan, const Engine::GameObject& cellTemplate);
    void ReportBuildFailure(const std::string& message);
    void SelectWord(ThemedPuzzleNormalWord* word, bool focusFirst);
    // The vertical words the same input completed, flagged as accepted.
    void CollectAcceptedVerticalWords(WordList& words);
    // Numbers the batch in the completion order: the first word gets the highest number.
    void NumberCompletedBatch(const WordList& words);

    std::shared_ptr<ThemedPuzzleLevel> level;
    // Weak, so a cell view destroyed from outside reads as missing instead of dangling.
    Engine::NotCloned<std::vector<std::vector<Engine::Ref<ThemedPuzzleCell>>>> cellArray;
    Engine::NotCloned<std::map<int, GroupWords>> verticalWordGroupDic;
    float originalContentHight = 0;
    bool isOperated = false;
    bool isCanCheckOperate = false;
    bool m_CurSelHorizontalWord = true;
    int rowCountInView = 0;
    int aroundRowOffset = 0;
    GameMode m_Mode = GameMode::Main;
    bool m_Building = false;
};
