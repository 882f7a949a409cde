#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/runtime/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace Engine {

// A viewport over larger content that the player drags. After a release the content keeps its
// velocity, decaying by the deceleration rate per second (inertia); with elastic movement content
// dragged past an edge stretches and springs back, with clamped movement it stops at the edges.
// Motion runs in LateUpdate on unscaled time.
class ScrollRect : public ComponentBase<ScrollRect>,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    NotCloned<Signal<Vector2>> onValueChanged;  // normalized position
    NotCloned<Signal<>> onBeginDrag;
    NotCloned<Signal<>> onEndDrag;

    RectTransform* Content() const { return m_Content.Get(); }
    void SetContent(RectTransform* c) { m_Content = c; }
    // The visible area; this object's rect when unset.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* v) { m_Viewport = v; }
    bool Horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool on) { m_Horizontal = on; }
    bool Vertical() const { return m_Vertical; }
    void SetVertical(bool on) { m_Vertical = on; }
    MovementType GetMovementType() const { return m_MovementType; }
    void SetMovementType(MovementType m) { m_MovementType = m; }
    float Elasticity() const { return m_Elasticity; }
    void SetElasticity(float e) { m_Elasticity = e; }
    bool Inertia() const { return m_Inertia; }
    void SetInertia(bool on) { m_Inertia = on; }
    // Share of the velocity left after one second.
    float DecelerationRate() const { return m_DecelerationRate; }
    void SetDecelerationRate(float r) { m_DecelerationRate = Mathf::Clamp01(r); }
    float ScrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float s) { m_ScrollSensitivity = s; }

    Vector2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vector2 v) { m_Velocity = v; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }

    // 0 at the left/bottom, 1 at the right/top.
    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p) { SetNormalized(p.x, 0), SetNormalized(p.y, 1); }
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;
    // Fields: "content", "viewport" (paths), "horizontal", "vertical", "movementType",
    // "elasticity", "inertia", "decelerationRate", "scrollSensitivity".
    void Load(const Json& json, LoadContext& context) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void UpdateBounds();

private:
    void SetNormalized(float value, int axis);
    Rect ContentBoundsInView() const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1;

    Vector2 m_Velocity{};
    bool m_Dragging = false;
    bool m_Scrolling = false;
    Vector2 m_PointerStartLocal{};
    Vector2 m_ContentStartPosition{};
    Rect m_ViewBounds, m_ContentBounds;
    Rect m_PrevViewBounds, m_PrevContentBounds;
    Vector2 m_PrevPosition{};
    bool m_HasPrev = false;
};

}  // namespace Engine
