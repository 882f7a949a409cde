#pragma once

#include <string>
#include <vector>

#include "board/BaseWord.h"

struct ThemedPuzzleQuestion;
class ThemedPuzzleCellManager;

// The board's word, built from one question of the level record.
class ThemedPuzzleNormalWord : public BaseNormalWord {
public:
    ThemedPuzzleNormalWord(BaseCellManager* cellManager, ThemedPuzzleQuestion* question);

    std::string CellsState() const override;
    void SetCellsState(std::string_view value) override;
    void Select() override;
    std::string GetWordQuestion() const override;
    void DisAppear() override;

    ThemedPuzzleQuestion* Question() const;
    ThemedPuzzleCellManager* CellMgr() const;
    bool IsHorizontal() const;
    bool IsVertical() const;
    bool IsColored() const;
    int VerticalGroup() const;
    int PlaceInGroup() const;
    void SetNumTag(int num);
    const std::string& NumTag() const { return numTag; }
    // The board's list of the word's group; empty for a horizontal word or one without a group.
    std::vector<ThemedPuzzleNormalWord*> GetVerticalWordGroup() const;
    std::string GetVerticalGroupAnswer() const;
    bool VerticalGroupComplete() const;

    // Applies a stored progress string and derives the word's completion from it.
    void SetStateInfo(std::string_view value);

protected:
    int GroupNumber() const override;
    bool GroupHasEmptyCells() const override;
    BaseWord* PreviousGroupWordToDelete() override;
    void FocusAfterWrong() override;

private:
    std::string numTag;
};
