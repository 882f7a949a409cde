/*
 * Draws one node by setting its sliders and switching its two marks according to
 * CurProgressStatus. ChangedStatus stores the status, and UpdateStatus either sets the final look
 * at once or leaves the fill to a timer that calls StartFill. Timer and tween callbacks reach the
 * node through a handle they check first, since the node may be destroyed while they wait.
 */
#include "modes/ThemedPuzzleWinProgressItem.h"

#include <stdexcept>
#include <string>

#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"
#include "framework/TimeMgr.h"

void ThemedPuzzleWinProgressItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(normalSlider, *this, json, "normalSlider");
    context.Link(pendingSlider, *this, json, "pendingSlider");
    context.Link(completeNode, *this, json, "completeNode");
    context.Link(pendingNode, *this, json, "pendingNode");
}

void ThemedPuzzleWinProgressItem::SetSlider(const Engine::Ref<Engine::Slider>& slider, float value) {
    if (auto* s = slider.Get()) s->SetValue(value);
}

void ThemedPuzzleWinProgressItem::ShowNode(bool complete, bool pending) {
    if (auto* node = completeNode.Get()) node->SetActive(complete);
    if (auto* node = pendingNode.Get()) node->SetActive(pending);
}

void ThemedPuzzleWinProgressItem::ChangedStatus(ProgressStatus progressStatus, bool playAni, bool isCompleteBox) {
    CurProgressStatus = progressStatus;
    UpdateStatus(playAni, isCompleteBox);
}

// The fill tween of the node, started later from a timer: it holds only a handle to the node.
void ThemedPuzzleWinProgressItem::StartFill(bool both) {
    Engine::Ref<ThemedPuzzleWinProgressItem> self(this);
    // Two fills must not drive the same sliders, so the earlier one ends first.
    _tweener.Kill();
    static_cast<Engine::Tween&>(_tweener) =
        Engine::Tweens::Float(Zero, One, kFillSeconds, [self, both](const float& v) {
            if (auto* node = self.Get()) {
                SetSlider(node->normalSlider, v);
                if (both) SetSlider(node->pendingSlider, v);
            }
        }).SetLink(GetGameObject());
    // This is the chest's case: its pendingNode mark appears when the fill ends. A pending level
    // node gets its mark from a timer in UpdateStatus instead.
    if (!both) _tweener.OnComplete([self] {
        if (auto* node = self.Get()) node->ShowNode(false, true);
    });
}

void ThemedPuzzleWinProgressItem::UpdateStatus(bool playAni, bool isCompleteBox) {
    // Hidden first whatever the status; only PendingStatus shows it again.
    if (auto* slider = pendingSlider.Get()) slider->GetGameObject()->SetActive(false);
    // The switch has no default case, so a value outside 0 to 3 would otherwise pass through it
    // unnoticed.
    if (int(CurProgressStatus) > 3 || int(CurProgressStatus) < 0)
        throw std::out_of_range("没有该状态，状态类型为：" + std::to_string(int(CurProgressStatus)));
    Engine::Ref<ThemedPuzzleWinProgressItem> self(this);
    switch (CurProgressStatus) {
        case ProgressStatus::CompleteStatus:
            // playAni is not consulted for the chest. Until the delay ends, its normalSlider and
            // marks keep their previous look.
            if (isCompleteBox) {
                // The chest fills after the level nodes, animated or not.
                Framework::TimeMgr::AddScheduler(
                    [self] {
                        if (auto* node = self.Get()) node->StartFill(false);
                    },
                    kFillDelay, 1, 0);
            } else {
                SetSlider(normalSlider, One);
                ShowNode(true, false);
            }
            break;
        case ProgressStatus::PendingStatus:
            if (auto* slider = pendingSlider.Get()) slider->GetGameObject()->SetActive(true);
            if (playAni) {
                // Emptied now so that the node does not show an old fill during the one-second
                // wait.
                SetSlider(normalSlider, Zero);
                SetSlider(pendingSlider, Zero);
                ShowNode(false, false);
                Framework::TimeMgr::AddScheduler(
                    [self] {
                        auto* node = self.Get();
                        if (!node) return;
                        node->StartFill(true);
                        // Counted from the start of the fill: the mark shows 2.5 seconds after the
                        // drawing, half a second before the two-second fill ends.
                        Framework::TimeMgr::AddScheduler(
                            [self] {
                                if (auto* later = self.Get()) later->ShowNode(false, true);
                            },
                            kPendingMarkDelay, 1, 0);
                    },
                    kFillDelay, 1, 0);
            } else {
                SetSlider(normalSlider, One);
                SetSlider(pendingSlider, One);
                ShowNode(false, true);
            }
            break;
        case ProgressStatus::None:
        case ProgressStatus::NotUnlocked:
            SetSlider(normalSlider, Zero);
            ShowNode(false, false);
            break;
    }
}

void ThemedPuzzleWinProgressItem::SkipTweens() {
    if (auto* go = GetGameObject()) go->StopAllRoutines();
    // The fill is ended before the redraw, so that neither a tween step nor its completion
    // callback overwrites the final look.
    _tweener.Kill(true);
    // With isCompleteBox false a complete node is drawn full at once, without starting another
    // timer.
    UpdateStatus(false, false);
}
