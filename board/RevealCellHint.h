/*
 * Declares the hint that reveals a single cell: the protected hooks choose, highlight and drop the
 * target, and the use and cancel overrides act on the cell they stored.
 */
#pragma once

#include "board/BaseDragHint.h"

class BaseCell;

// The finger: fills one open cell the player chooses.
class SpecificCellHint : public Engine::ComponentBase<SpecificCellHint, BaseDragHint> {
public:
    static constexpr const char* kSound = "Hint/finger.wav";
    // Seconds from the start of the cell's animation to Fill.
    static constexpr float kFillDelay = 0.4f;

    HintEnum Hint() const override { return HintEnum::Finger; }
    EGuideType GuideType() const override { return EGuideType::GuideFinger; }
    std::string GetHintCellIndex() const override;
    std::string GetHintWord() const override;
    void OnUseHint() override;
    void OnCancelHint() override;
    void OnHintWork() override;
    std::string GetHintTitle() const override { return "Reveal"; }
    std::string GetReportName() const override { return "Hint1"; }

    BaseCell* HintCell() const { return hintCell.Get(); }

    // Null means no target. TakeTarget sets it, and it must stay set through kFillDelay because
    // Fill reads it again.
    Engine::Ref<BaseCell> hintCell;

protected:
    void ClearTarget() override { hintCell = nullptr; }
    bool TakeTarget(Engine::Vector2 screenPoint) override;
    // Every move highlights the open cell under the pointer, in the viewport or not.
    void HighlightTarget(Engine::Vector2 screenPoint, bool inViewport) override;
    void ClearBoardHighlight() override;
    bool HasTarget() const override { return hintCell.Get() != nullptr; }

private:
    // The second half of OnUseHint, run by its delayed callback; it drops the target and ends the
    // work even when the cell is gone.
    void Fill();
};
