#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BaseWord.h"
#include "board/BeeCountBar.h"
#include "board/BoardRules.h"
#include "board/RuleBoard.h"
#include "board/GameEntity.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Vector.h"
#include "engine/tween/Tween.h"

namespace Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Engine

class BaseCell;
class BaseWord;
class BaseWordFocusBox;
class CellsScrollRect;
class ThemedPuzzleNormalWord;
class BaseGameManager;


// One completion sequence's hold on the controller's input: taken when the sequence starts,
// lifted when it ends (or when the sequence is stopped and its routine goes).
class SequenceBlock {
public:
    explicit SequenceBlock(BaseGameManager* controller);
    ~SequenceBlock();
    SequenceBlock(const SequenceBlock&) = delete;
    SequenceBlock& operator=(const SequenceBlock&) = delete;
    void Lift();

private:
    Engine::Ref<BaseGameManager> m_Controller;
    bool m_Held = false;
};

// The board of any crossword: its words in board order, the current word and cell, and the scroll
// view that shows the grid. The game's board derives from it; each virtual operation keeps its slot.
class BaseCellManager : public GameEntity {
public:
    // Per-word counters for the analytics rows; a completed word zeroes them.
    struct DataForReport {
        int Hint1 = 0, Hint2 = 0, Hint3 = 0, Hint4 = 0, WrongTimes = 0;
    };
    using Callback = std::function<void()>;
    using WordList = std::vector<BaseWord*>;
    using Block = std::shared_ptr<SequenceBlock>;

    BaseCellManager();
    ~BaseCellManager() override;

    // ---- virtual operations, in slot order
    virtual void Init();
    virtual void SetCurCell(BaseCell* cell);
    virtual void MoveCellCenter(BaseCell* cell, Callback callback);
    virtual void PlayEnterAniOver();
    virtual void SetCurWord(BaseWord* word);
    virtual void InitCells() {}
    virtual void InitVerticalWordGroupInfo() {}
    virtual void PlayEnterAni();
    virtual void PlayExitAni() { DisAppear(); }
    virtual std::string GetCellResName() const { return {}; }
    virtual int GetRowCellCount() const { return 5; }
    virtual int GetRowCount() const { return 0; }
    virtual void AdjustRect();
    virtual void InputLetter(const std::string& letter);
    virtual void FocusOneNotFilledWord();
    virtual bool CheckIsFull() const;
    virtual void OnClickChangeWord(bool next);
    virtual void OnWordWrong(BaseWord* word, const std::string& wrongword);
    virtual void OnCompleteOneWord(BaseWord* word, bool playAni, Callback overCallback);
    // The steps after the cells' animation, in order; the last lifts the sequence's block.
    virtual Engine::Routine SpecialProcess(WordList words, Callback overCallback, Block block);
    virtual void ReportRightWords(const WordList& /*words*/) {}
    virtual bool NewFlyCell() { return false; }
    virtual void CheckGame();
    virtual void CheckMultiWord(BaseWord* excludeWord, bool playAni, BaseWord* skipAniWord, Callback overCallback);
    virtual void OnWordCompleted(const WordList& /*words*/) { ReportData = {}; }
    virtual void RecoveryLastProgress() {}
    virtual void OnGameCompleted() { OnGameCompletedOnce(); }
    virtual Engine::Routine OnAnswerCorrectAniOver(WordList words);
    virtual void CacheLevelProgress() {}
    virtual void ClearLevelProgress();
    virtual void Appear() {}
    virtual void DisAppear() {}
    virtual Engine::Routine OnAnswerAniOver(WordList words);
    virtual WordList GetNotCompleteWord() const;
    virtual WordList GetSpecialWords() const { return {}; }
    // The word under a screen point that a hint aims at, highlighted and kept; null (and the
    // highlight cleared) when the point is on no cell of an unfinished word.
    virtual BaseWord* HintSelectWord(Engine::Vector2 pos, bool skipHint2);
    // The open cell under a screen point, highlighted and kept; null (highlight cleared) otherwise.
    virtual BaseCell* HintSelectCell(Engine::Vector2 pos);
    virtual Engine::Routine PlayCompleteVerticalAnimation(WordList words);
    // The letters that fly out of the completed words (sorted here by question ID); it ends when
    // the last copy has landed, at once when none flies.
    virtual Engine::Routine HintByAnswer(WordList& words);
    // count of the words at random; count becomes the number returned.
    virtual WordList ChooseBeeWords(const WordList& words, int& count);
    // The start-of-level bees; callback once every bee has landed, at once when none flies.
    virtual void UseBee(Callback callback);
    virtual WordList GetInViewWords() const { return WordList(wordList.begin(), wordList.end()); }

    // ---- rewards: bees and reward letters
    // One reward bee from `start` into the current word; nothing flies without an open cell there.
    void UseOneBee(Engine::Vector3 start);
    // A bee's hover: up to three moves of its local y, to 110 (up) or -80 (down) over 0.5 s each,
    // alternating from the first direction given. Nothing flies it yet.
    static Engine::Sequence BeeUpDown(Engine::Transform* bee, bool down);
    // Reserves up to flyCount open cells for reward letters (the focused cell first) and stores the
    // progress of every word through them at once.
    std::vector<BaseCell*> GetUnFilledCells(int flyCount);
    // Flies a copy from `start` into each target (nulls passed over); each fills 1.5 s in.
    void RandomFlyCells(Engine::Vector3 start, const std::vector<BaseCell*>& targets);
    // The board as the reward rules read it; cells[i] is the board cell of rule cell i.
    virtual BoardRules::RuleBoard RuleView(std::vector<BaseCell*>& cells) const;
    // The board's draws; a test seeds them to replay a choice.
    BoardRules::Rng& Random() { return m_Rng; }
    BeeCountBar* BeeStrip() const;
    Engine::Transform* BeeAnimPos() const;

    // ---- hint targets and counters
    void ClearHintSelectCell();
    void ClearHintSelectWord();
    BaseCell* CurHintSelCell() const;
    BaseWord* CurHintSelWord() const { return curHintSelWord; }
    // One hint use: the current word's report counters and the level's hint counts grow; the
    // counts behind the try-another-word tip and the video offer restart.
    void HintUse(int hint1, int hint2, int hint3, int hint4);
    // The rectangle the grid is seen through (aimed hints take targets only inside it).
    Engine::RectTransform* ScrollViewport() const;

    // ---- completion sequences
    Engine::Routine WordCompleteProcess(BaseWord* word, bool playAni, Callback overCallback, Block block);
    Engine::Routine MultiWordCompleteProcess(WordList words, bool playAni, BaseWord* skipAniWord, Callback overCallback,
                                             Block block);
    // A new hold on the controller's input for one sequence (null without a controller).
    Block NewSequenceBlock();

    // ---- scrolling
    Engine::Tween ScrollContentLocalMoveY(float y, float duration);
    void StopCellMove();
    void PlayPreviewAni(Callback aniOverCallback);
    Engine::Vector3 GetCenterPosition() const;

    // ---- queries
    BaseWord* CurWord() const { return curWord; }
    BaseCell* CurCell() const { return m_CurCell; }
    BaseCell* LastClickCell() const { return m_LastClickCell; }
    void SetLastClickCell(BaseCell* cell) { m_LastClickCell = cell; }
    const std::vector<BaseWord*>& Words() const { return wordList; }
    int RowCellCount() const { return rowCellCount; }
    int WrongTimes() const { return ReportData.WrongTimes; }
    int ValidCellCount() const;
    bool IsCurWord(const BaseWord* word) const { return word && word == curWord; }
    float CellSize() const { return cellSize; }
    float EffectScale() const { return effectScale; }
    float ViewPortHeight() const { return viewPortHeight; }
    float ContentHeight() const { return contentHeight; }
    float MaxDeltaY() const { return maxDeltaY; }
    float GridTop() const { return gridTop; }
    float TargetPosY() const { return targetPosY; }
    float LineSpace() const { return lineSpace; }
    const std::vector<BaseCell*>& AllCells() const { return allCells; }
    CellsScrollRect* ScrollRect() const;
    Engine::RectTransform* ScrollContent() const;
    Engine::GridLayoutGroup* GridLayout() const;
    BaseWordFocusBox* FocusWordFlag() const;
    const std::vector<BaseWordFocusBox*>& FocusWordFlagList() const { return focusWordFlagList; }

    // Fields: "scrollContent", "gridLayout", "focusWordFlag", "beeCountBar", "beeAnimPos" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    DataForReport ReportData;
    bool GameFinished = false;

protected:
    // The level-end step every board runs once; false when it had already run.
    bool OnGameCompletedOnce();
    // Plays the board's entry scroll through the preview.
    void StartEntry();
    void ClearData();
    // Copies of the targets fly from the starting points (one per target) in one sequence; done
    // runs after the last step. Copies come from the pool under the key BaseCell.
    Engine::Sequence FlyLetters(const std::vector<Engine::Vector3>& from, const std::vector<BaseCell*>& targets,
                                Callback done);
    // One bee's flight into the word (the view may be null: the cells are still served); done runs
    // once the bee has gone.
    void BeeFlyTask(BaseWord* word, Engine::GameObject* bee, float delay, Callback done);
    // A bee view under BeeAnimPos at `start`, or null (logged) when it cannot be made.
    Engine::GameObject* MakeBee(Engine::Vector3 start);
    int RuleIndexOfWord(const BaseWord* word) const;
    // The layout rules' input for this board in the grid and content now there.
    BoardRules::LayoutInput LayoutInputFor(const Engine::GridLayoutGroup& grid, const Engine::RectTransform& content,
                                           float viewportHeight, bool centre) const;

    Engine::Ref<CellsScrollRect> scrollRect;
    Engine::Ref<Engine::RectTransform> scrollViewport;
    Engine::Ref<Engine::RectTransform> scrollContent;
    Engine::Ref<Engine::GridLayoutGroup> gridLayout;
    Engine::Ref<BaseWordFocusBox> focusWordFlag;
    Engine::NotCloned<std::vector<BaseWordFocusBox*>> focusWordFlagList;
    BaseWord* curWord = nullptr;
    // The board owns its words; wordList views them in board order.
    Engine::NotCloned<std::vector<std::unique_ptr<BaseWord>>> m_OwnedWords;
    Engine::NotCloned<std::vector<BaseWord*>> wordList;
    Engine::NotCloned<std::vector<BaseCell*>> allCells;
    BaseCell* m_CurCell = nullptr;
    BaseCell* m_LastClickCell = nullptr;
    int rowCellCount = 0;
    float cellSize = 0;
    float effectScale = 1;
    float viewPortHeight = 0;
    float contentHeight = 0;
    float lineSpace = 20;
    float maxDeltaY = 0;
    float gridTop = 0;
    float targetPosY = 0;
    float m_GridOffset = 0;  // g: the grid's top edge below its anchor
    Engine::Tween cellMoveTweener;
    Engine::Sequence m_Preview;
    Engine::Ref<BeeCountBar> _beeCountBar;
    Engine::Ref<Engine::GameObject> m_BeeAnimPos;
    Engine::NotCloned<BoardRules::Rng> m_Rng;
    Engine::Ref<BaseCell> curHintSelCell;
    BaseWord* curHintSelWord = nullptr;

private:
    // The board cell under a screen point (a 2D ray cast against the cells' colliders), or null.
    BaseCell* CellAt(Engine::Vector2 pos) const;
};
