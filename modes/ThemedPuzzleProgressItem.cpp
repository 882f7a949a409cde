/*
 * Draws one node of a progress bar, either directly in its final state or as an animation. The
 * animation fills the segment, then the node, then shows the mark, with each stage started by the
 * completion of the one before. Both stages share the one tween handle m_Fill, which is killed
 * before a state is set or a new animation begins on the segment.
 */
#include "modes/ThemedPuzzleProgressItem.h"

#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"

void ThemedPuzzleProgressItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(_progerssBar, *this, json, "_progerssBar");
    context.Link(_progressNode, *this, json, "_progressNode");
    context.Link(_completeIcon, *this, json, "_completeIcon");
    context.Link(_chestParent, *this, json, "_chestParent");
}

void ThemedPuzzleProgressItem::SetData(bool completed, bool hasChest, Engine::RectTransform* chest) {
    if (hasChest && chest) {
        // The position and scale are set after the move, so they apply under the new parent.
        chest->SetParent(_chestParent.Get(), false);
        chest->SetAnchoredPosition({0, 10});
        chest->SetLocalScale({1, 1, 1});
    }
    SetProgressState(completed);
}

void ThemedPuzzleProgressItem::SetProgressState(bool completed) {
    // A fill still running would go on overwriting the amounts set below.
    m_Fill.Kill();
    float fill = completed ? 1.f : 0.f;
    if (auto* bar = _progerssBar.Get()) bar->SetFillAmount(fill);
    if (auto* node = _progressNode.Get()) node->SetFillAmount(fill);
    if (auto* icon = _completeIcon.Get()) icon->SetActive(completed);
}

void ThemedPuzzleProgressItem::PlayCompleteAnime(float barSeconds, float nodeSeconds) {
    auto* bar = _progerssBar.Get();
    // A node without a leading segment goes straight to its own fill.
    if (!bar) {
        FillNode(nodeSeconds);
        return;
    }
    // The callbacks run on later frames, so they hold Refs and check them instead of keeping raw
    // pointers.
    Engine::Ref<Engine::Image> target(bar);
    Engine::Ref<ThemedPuzzleProgressItem> self(this);
    m_Fill.Kill();
    // The fill starts from the amount now shown, so a half-filled bar runs from 0.5 to 1.
    static_cast<Engine::Tween&>(m_Fill) =
        Engine::Tweens::Float(bar->FillAmount(), 1.f, barSeconds, [target](const float& v) {
            if (auto* image = target.Get()) image->SetFillAmount(v);
        }).SetLink(GetGameObject());
    m_Fill.OnComplete([self, nodeSeconds] {
        if (auto* item = self.Get()) item->FillNode(nodeSeconds);
    });
}

void ThemedPuzzleProgressItem::FillNode(float nodeSeconds) {
    auto* node = _progressNode.Get();
    if (!node) return;
    Engine::Ref<Engine::Image> target(node);
    Engine::Ref<ThemedPuzzleProgressItem> self(this);
    static_cast<Engine::Tween&>(m_Fill) =
        Engine::Tweens::Float(node->FillAmount(), 1.f, nodeSeconds, [target](const float& v) {
            if (auto* image = target.Get()) image->SetFillAmount(v);
        }).SetLink(GetGameObject());
    m_Fill.OnComplete([self] {
        if (auto* item = self.Get())
            if (auto* icon = item->_completeIcon.Get()) icon->SetActive(true);
    });
}

Engine::Transform* ThemedPuzzleProgressItem::GetCompleteIconTransform() const {
    // Null when there is no mark, so callers must check.
    auto* icon = _completeIcon.Get();
    return icon ? icon->GetTransform() : nullptr;
}
