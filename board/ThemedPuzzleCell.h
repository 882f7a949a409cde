#pragma once

#include "board/BaseCell.h"

namespace Engine {
class Text;
}

class ThemedPuzzleCellManager;
class ThemedPuzzleNormalWord;

// The board's cell: it knows its horizontal and vertical word and numbers its clue.
class ThemedPuzzleCell : public Engine::ComponentBase<ThemedPuzzleCell, BaseCell> {
public:
    using ComponentBase::Clone;

    void Init(BaseCellManager* cellManager, std::string answerLetter, int row, int col, float cellSize) override;
    void SetParentWord(BaseWord* word) override;
    void UpdateContent() override;
    void InputLetter(const std::string& letter) override;
    void CheckAnswer() override;
    void FocusToNextCell(bool ignoreSwitch) override;
    void AutoHintFillCheckAnswer() override;
    Engine::Vector3 Hint2Pos() const override;
    void SetWordSelected(bool sel, BaseWord* word) override;
    void OnClick() override;
    BaseWord* ParentWord() const override;
    BaseCell* Clone(std::type_index type) override;
    void Disappear(float delay) override;
    bool HasHorizontalAndVerticalWord() const override { return horizontalWord && verticalWord; }
    virtual void CellUnlock() { UpdateContent(); }

    ThemedPuzzleCellManager* CellMgr() const;
    ThemedPuzzleNormalWord* HorizontalWord() const { return horizontalWord; }
    ThemedPuzzleNormalWord* VerticalWord() const { return verticalWord; }
    ThemedPuzzleNormalWord* CurSelectedWord() const { return curSelectedWord; }
    bool IsTheFirstCellInWord() const;
    bool IsBelongVerticalWord() const { return verticalWord != nullptr; }
    void SetNumTextInfo(int num, bool show);
    float PlayCorrectVerticalAni(Callback callback);
    bool SetCoinActive(bool active);
    void OnUpdate(Callback callback) { updateCallback = std::move(callback); }

    // ---- shadow copies for the clue's picture box
    ThemedPuzzleCell* MakeShadow();
    void InitShadow(ThemedPuzzleCell* parent, float shadowCellSize);
    void ReleaseShadow();
    void SetEmpty();

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // ---- set in the view template
    Engine::Ref<Engine::Text> numText;
    Engine::Ref<Engine::RectTransform> OffsetTrans;
    Engine::SpritePtr bg_sprite_vertical_word;
    std::shared_ptr<Engine::ViewTemplate> EffectTemplate_CorrectVertical;
    Engine::Ref<Engine::GameObject> coinImg;

    Engine::Ref<ThemedPuzzleCell> parentCell;
    Callback updateCallback;
    bool isEmpty = false;

private:
    void HopInGroup(ThemedPuzzleNormalWord* from, bool emptyCells);
    // Judges the crossing words, then the selected one (whose result it answers).
    CheckAnswerResult CheckWordsOfCell(ThemedPuzzleCellManager& board);

    // The board as the game's board, looked up once per board the cell serves.
    mutable BaseCellManager* m_BoardOf = nullptr;
    mutable ThemedPuzzleCellManager* m_Board = nullptr;
    ThemedPuzzleNormalWord* horizontalWord = nullptr;
    ThemedPuzzleNormalWord* verticalWord = nullptr;
    ThemedPuzzleNormalWord* curSelectedWord = nullptr;
};

// The tablet's cell: the board's cell in a larger view.
class ThemedPuzzlePadCell : public Engine::ComponentBase<ThemedPuzzlePadCell, ThemedPuzzleCell> {};
