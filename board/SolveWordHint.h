#pragma once

#include "board/BaseDragHint.h"

class BaseWord;

// The bulb: completes one horizontal word the player chooses; a vertical word is refused.
class SpecificWordHint : public Engine::ComponentBase<SpecificWordHint, BaseDragHint> {
public:
    static constexpr const char* kSound = "Hint/bulb.wav";
    static constexpr const char* kVerticalRefused = "You can't hint the vertical word";

    HintEnum Hint() const override { return HintEnum::Bulb; }
    EGuideType GuideType() const override { return EGuideType::GuideBulb; }
    std::string GetHintCellIndex() const override;
    std::string GetHintWord() const override;
    void OnUseHint() override;
    void OnCancelHint() override;
    void OnHintWork() override;
    std::string GetHintTitle() const override { return "Solve"; }
    std::string GetReportName() const override { return "Hint4"; }

    // The chosen word. NOTE: words are the board's plain objects and live as long as the level
    // screen, which outlives this button's use of them.
    BaseWord* hintWord = nullptr;

protected:
    void ClearTarget() override { hintWord = nullptr; }
    bool TakeTarget(Engine::Vector2 screenPoint) override;
    // Outside the viewport the highlight goes.
    void HighlightTarget(Engine::Vector2 screenPoint, bool inViewport) override;
    void ClearBoardHighlight() override;
    bool HasTarget() const override { return hintWord != nullptr; }
    // A vertical word is refused with a toast.
    void UseOrCancel() override;

private:
    void Solved();
};
