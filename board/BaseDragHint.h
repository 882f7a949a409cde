#pragma once

#include <memory>

#include "board/BaseHint.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Vector.h"

class BaseDragHint;
class HintCommNotice;

// A view over the level screen that catches the tap choosing an aimed hint's target. Shown only
// while choosing; its release goes to the hint that owns it.
class HintClickArea : public Engine::ComponentBase<HintClickArea>,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler {
public:
    bool IsDuringChoose() const { return isDuringChooseTarget; }
    // Shows or hides the area with the flag.
    void SetDuringChoose(bool choosing);

    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData&) override {}

    Engine::Ref<BaseDragHint> hint;
    bool isDuringChooseTarget = false;

protected:
    bool WantsFrameCalls() const override { return false; }
};

// A hint aimed at the board: dragged onto it, or tapped and then the board tapped. While it is in
// use a notice says how to aim it.
class BaseDragHint : public Engine::ComponentBase<BaseDragHint, BaseHint>,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    bool IsChooseEnable() const;
    // True also makes this hint the click area's owner.
    void SetChooseEnable(bool enable);
    bool DragStarted() const { return dragStarted; }
    // The open use tip (null while none is held).
    HintCommNotice* TopTip() const { return topTipWindow.get(); }

    // ---- inherited operations this family replaces
    void Init(BaseSkillManager* skillManager, const Config::ItemsResourceConfig& config) override;
    void OnClick() override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnHintStart() override;
    void OnHintEnd() override;
    void OnLostFocus() override;

    // ---- virtual operations, after the inherited ones
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    virtual void OnChooseTargetClick(Engine::PointerEventData& data);
    virtual void OnHintDragStart(Engine::PointerEventData& data);
    virtual void OnHintDrag(Engine::PointerEventData& data);
    virtual void OnHintDragEnd(Engine::PointerEventData& data);
    virtual void ShowTopTip();
    virtual void HideTopTip();

    // Fields: the inherited ones and "clickArea", "DraggedObj" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<HintClickArea> clickArea;
    Engine::Ref<Engine::GameObject> DraggedObj;
    bool dragStarted = false;
    std::shared_ptr<HintCommNotice> topTipWindow;

protected:
    // ---- the target, per hint
    // Forgets the target (the board's highlight stays).
    virtual void ClearTarget() {}
    // Takes the target under the screen point; true when there is one.
    virtual bool TakeTarget(Engine::Vector2 /*screenPoint*/) { return false; }
    // Highlights what lies under the pointer during a drag.
    virtual void HighlightTarget(Engine::Vector2 /*screenPoint*/, bool /*inViewport*/) {}
    virtual void ClearBoardHighlight() {}
    // Uses the hint on the taken target, or cancels it without one.
    virtual void UseOrCancel();
    virtual bool HasTarget() const { return false; }

    // Whether the point lies in the board's viewport.
    bool InViewport(Engine::Vector2 screenPoint) const;

private:
    static Engine::Task<void> OpenTopTip(Engine::Ref<BaseDragHint> self, EItemType item, int request);
    void MoveDragged(Engine::Vector2 screenPoint);

    // Each tip request has a number; withdrawing it (HideTopTip) makes a tip that arrives later
    // close at once.
    int m_TipRequest = 0;
    bool m_TipPending = false;
    // The end of drag sent on a focus loss carries no real pointer: it never takes a target.
    bool m_FocusLostEnd = false;
};
