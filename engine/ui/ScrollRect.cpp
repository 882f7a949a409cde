/*
 * Scrolls content by writing its anchored position, with the edges checked in the viewport's local
 * space. UpdateBounds measures both rects, CalculateOffset tells how far a proposed move would
 * overshoot an edge, and SetContentAnchoredPosition applies the result for drags, the wheel and
 * LateUpdate. CalculateOffset reads the stored bounds, so they have to be refreshed before it is
 * called. While a drag lasts, LateUpdate samples the velocity; afterwards it runs the spring or
 * the glide, and it reports changes by comparing with the state it saved last time.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/input/RectTransformUtility.h"
#include "engine/runtime/Time.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True once the step has passed the target from either side. It then lands exactly on the
    // target and the velocity becomes zero, so the spring does not swing back and forth.
    if ((originalTo - current > 0) == (out > originalTo)) {
        out = originalTo;
        velocity = (out - originalTo) / dt;
    }
    return out;
}

// Turns an overshoot into the smaller distance actually shown, keeping its sign. It grows ever
// more slowly and stays below viewSize: with a view of 100, an overshoot of 100 shows as about
// 35.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = m_Viewport.Get()) return v;
    return GetRectTransform();
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* content = m_Content.Get();
    RectTransform* view = Viewport();
    if (!content || !view) return {};
    // Going through world space takes in the scale and rotation of both rects, so the result can
    // be compared directly with the view's own rect.
    const Matrix2D toView = view->WorldToLocalMatrix() * content->LocalToWorldMatrix();
    auto corners = content->GetLocalCorners();
    Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Starts inside out, so the first corner sets both extremes.
    Vector2 mx{-mn.x, -mn.y};
    for (auto& c : corners) {
        const Vector2 p = toView.MultiplyPoint(c.XY());
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    m_ViewBounds = view ? view->GetRect() : Rect{};
    m_ContentBounds = ContentBoundsInView();
    RectTransform* content = m_Content.Get();
    if (!content) return;
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector2 size = m_ContentBounds.Size(), center = m_ContentBounds.Center();
    const Vector2 pivot = content->Pivot();
    const Vector2 excess = m_ViewBounds.Size() - size;
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            // Moves the centre so that the padded box grows away from the pivot. With a view from
            // -50 to 50 and content from 10 to 50 with pivot 1, the excess is 60, the centre goes
            // from 30 to 0, and the box spans -50 to 50 with its top edge unmoved.
            center[axis] -= excess[axis] * (pivot[axis] - 0.5f);
            size[axis] = m_ViewBounds.Size()[axis];
        }
    }
    m_ContentBounds = {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Returns the correction to add to a move of delta so that the content still covers the view; zero
// means that no edge is exposed. With a view from 0 to 100 and content from 0 to 300, a delta of
// 20 exposes the lower edge and gives -20, while -250 leaves the upper edge at 50 and gives 50.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (m_MovementType == MovementType::Unrestricted) return offset;
    Vector2 mn = m_ContentBounds.Min() + delta, mx = m_ContentBounds.Max() + delta;
    if (m_Horizontal) {
        const float maxOffset = m_ViewBounds.XMax() - mx.x;
        const float minOffset = m_ViewBounds.XMin() - mn.x;
        // The small tolerance keeps rounding noise from counting as an exposed edge.
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (m_Vertical) {
        const float maxOffset = m_ViewBounds.YMax() - mx.y;
        const float minOffset = m_ViewBounds.YMin() - mn.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    const Vector2 current = content->AnchoredPosition();
    // A locked axis keeps its present position whatever the caller asks for, so callers need not
    // filter their moves.
    if (!m_Horizontal) position.x = current.x;
    if (!m_Vertical) position.y = current.y;
    if (position != current) {
        content->SetAnchoredPosition(position);
        // Keeps the stored bounds in step with the move, since later steps in the same frame read
        // them.
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    // Pending layout may still resize the content, so it is settled before anything is measured.
    if (LayoutRebuilder::HasDirty()) LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const float dt = Time::UnscaledDeltaTime();
    // Both the spring and the velocity sample divide by dt, so a frame without elapsed time skips
    // motion altogether.
    if (dt > 0) {
        const Vector2 offset = CalculateOffset({});
        if (!m_Dragging && (offset != Vector2{} || m_Velocity != Vector2{})) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
                    float speed = m_Velocity[axis];
                    // Wheel input since the last pass triples the smooth time, so the spring pulls
                    // back more gently.
                    const float smooth = m_Scrolling ? m_Elasticity * 3 : m_Elasticity;
                    position[axis] = SmoothDamp(content->AnchoredPosition()[axis], content->AnchoredPosition()[axis] + offset[axis], speed, smooth, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                    m_Velocity[axis] = speed;
                } else if (m_Inertia) {
                    // Raising the rate to dt makes the decay independent of frame rate: at 0.135,
                    // two half-second steps each leave about 0.367, which together leave 0.135.
                    // Speeds below 1 are cut to zero so that the glide comes to an end.
                    m_Velocity[axis] *= std::pow(m_DecelerationRate, dt);
                    if (std::fabs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
                    position[axis] += m_Velocity[axis] * dt;
                } else {
                    m_Velocity[axis] = 0;
                }
            }
            if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
            SetContentAnchoredPosition(position);
        }
        // Blends towards the measured drag speed, by 20% at dt 0.02 and fully from dt 0.1 on, so
        // one uneven frame does not decide the release speed. This has to come before
        // m_PrevPosition is overwritten below.
        if (m_Dragging && m_Inertia && m_HasPrev) {
            const Vector2 v = (content->AnchoredPosition() - m_PrevPosition) / dt;
            m_Velocity = Vector2::Lerp(m_Velocity, v, std::min(1.f, dt * 10));
        }
    }
    if (!m_HasPrev || m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        content->AnchoredPosition() != m_PrevPosition) {
        const bool first = !m_HasPrev;
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        m_PrevPosition = content->AnchoredPosition();
        m_HasPrev = true;
        // The first pass only records a baseline and sends nothing. The new state is saved before
        // the signal goes out, so a move made by a listener shows up as a change on the next pass.
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
    m_Scrolling = false;
}

void ScrollRect::OnDisable() {
    // With the flag cleared here, a later OnEndDrag returns early and sends no signal.
    m_Dragging = false;
    m_Scrolling = false;
    m_Velocity = {};
}

// Halts gliding content without waiting for OnBeginDrag. Content past an elastic edge still
// springs back, since an offset alone is enough to keep LateUpdate moving it.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!m_Content || !view || !IsActiveAndEnabled()) return;
    UpdateBounds();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, m_PointerStartLocal);
    // Every OnDrag measures from this pair of start points, not from the previous event, so
    // rounding errors and skipped events do not add up.
    m_ContentStartPosition = m_Content->AnchoredPosition();
    m_Dragging = true;
    onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!m_Dragging || !m_Content || !view || !IsActiveAndEnabled()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, local)) return;
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocal);
    const Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
    // Puts the content back on the edge; elastic movement then gives part of the overshoot back.
    // Dragged 100 past the left edge of a view 100 wide, offset.x is -100 and RubberDelta about
    // -35.5, so the content rests about 35.5 past the edge.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!m_Dragging) return;
    m_Dragging = false;
    onEndDrag.Invoke();
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!m_Content || !IsActiveAndEnabled()) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    delta.y *= -1;  // wheel up moves content down
    if (m_Vertical && !m_Horizontal) {
        // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list: (3, -1) becomes (0, 3).
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = m_Content->AnchoredPosition() + delta * m_ScrollSensitivity;
    // Only clamped movement is corrected at once. Elastic content may pass the edge here and is
    // pulled back by LateUpdate.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    m_Scrolling = true;
}

float ScrollRect::HorizontalNormalizedPosition() const {
    // The getter is const but refreshes the stored bounds, so the answer reflects the present
    // position even between frames.
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    // With nothing hidden the division below would be by zero or nearly so, and the answer is just
    // 0 or 1.
    if (m_ContentBounds.width <= m_ViewBounds.width || Mathf::Approximately(m_ContentBounds.width, m_ViewBounds.width))
        return m_ViewBounds.XMin() > m_ContentBounds.XMin() ? 1.f : 0.f;
    // The share of the hidden width lying left of the view: with a view from 0 to 100 and content
    // from -50 to 250, 50 / 200 gives 0.25.
    return (m_ViewBounds.XMin() - m_ContentBounds.XMin()) / (m_ContentBounds.width - m_ViewBounds.width);
}

float ScrollRect::VerticalNormalizedPosition() const {
    auto* self = const_cast<ScrollRect*>(this);
    self->UpdateBounds();
    if (m_ContentBounds.height <= m_ViewBounds.height || Mathf::Approximately(m_ContentBounds.height, m_ViewBounds.height))
        return m_ViewBounds.YMin() > m_ContentBounds.YMin() ? 1.f : 0.f;
    return (m_ViewBounds.YMin() - m_ContentBounds.YMin()) / (m_ContentBounds.height - m_ViewBounds.height);
}

// Finds where the content's lower edge must lie and shifts the position by the difference. With a
// view from 0 to 100, content 300 long and value 0.25, the edge belongs at -50; if it is at -120,
// the position rises by 70. The value is not clamped, and the position is written directly, so
// this also works on a locked axis.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* content = m_Content.Get();
    if (!content) return;
    if (LayoutRebuilder::HasDirty()) LayoutRebuilder::RebuildDirty();
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    const float contentMin = m_ViewBounds.Min()[axis] - value * hidden;
    Vector2 ap = content->AnchoredPosition();
    const float newPos = ap[axis] + contentMin - m_ContentBounds.Min()[axis];
    if (std::fabs(ap[axis] - newPos) > 0.01f) {
        ap[axis] = newPos;
        content->SetAnchoredPosition(ap);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(m_Content);
    map.Remap(m_Viewport);
}

void ScrollRect::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_Content, *this, json, "content");
    context.Link(m_Viewport, *this, json, "viewport");
    JsonFields::Read(json, "horizontal", m_Horizontal);
    JsonFields::Read(json, "vertical", m_Vertical);
    JsonFields::ReadEnum(json, "movementType", m_MovementType);
    JsonFields::Read(json, "elasticity", m_Elasticity);
    JsonFields::Read(json, "inertia", m_Inertia);
    JsonFields::Read(json, "decelerationRate", m_DecelerationRate);
    JsonFields::Read(json, "scrollSensitivity", m_ScrollSensitivity);
}

}  // namespace Engine
