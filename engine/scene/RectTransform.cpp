/*
 * Computes a rectangle from its parent's rectangle on demand; only the anchors, pivot, size delta
 * and anchored position are stored. Reads climb through GetRect and ParentRect until a parent is
 * not a RectTransform, and nothing is cached. The setters work backwards, solving for the stored
 * values that give the wanted position, edge or size, so they depend on the parent's rect or the
 * anchors at the time of the call.
 */
#include "engine/scene/RectTransform.h"

#include <algorithm>

#include "engine/scene/JsonFields.h"

namespace Engine {

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(Parent())) return p->GetRect();
    return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    // The reference point lies between the anchors in proportion to the pivot: anchors 0 and 1
    // with pivot 0.25 in a parent 400 wide give 100 from its left edge.
    const Vector2 anchor = m_AnchorMin + Vector2::Scale(m_AnchorMax - m_AnchorMin, m_Pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchor);
}

Rect RectTransform::GetRect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parent) const {
    const Vector2 size = Vector2::Scale(parent.Size(), m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

Vector3 RectTransform::LocalPosition() const { return LocalPositionIn(ParentRect()); }

Vector3 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    const Vector2 p = AnchorReference(parentRect) + m_AnchoredPosition;
    // Only z comes from the base field; x and y are derived, so m_LocalPosition.x and y are not
    // read here.
    return {p.x, p.y, m_LocalPosition.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    m_AnchoredPosition = p.XY() - AnchorReference(ParentRect());
    m_LocalPosition.z = p.z;
}

void RectTransform::SetPivot(Vector2 v) {
    // Keep the lower-left corner where it is in the parent: both the anchor reference and the
    // rect's own origin move with the pivot.
    const Vector2 before = LocalMatrix().MultiplyPoint(GetRect().Min());
    m_Pivot = v;
    const Vector2 after = LocalMatrix().MultiplyPoint(GetRect().Min());
    // Both points went through LocalMatrix, so the correction is in parent space and also holds
    // for a turned or scaled rect.
    m_AnchoredPosition += before - after;
}

Vector2 RectTransform::OffsetMin() const { return m_AnchoredPosition - Vector2::Scale(m_SizeDelta, m_Pivot); }

Vector2 RectTransform::OffsetMax() const {
    return m_AnchoredPosition + Vector2::Scale(m_SizeDelta, Vector2::One() - m_Pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves one corner and keeps the other. With size 100, pivot 0.5 and anchored position 0,
    // going from -50 to -40 gives size 90 and position 5, so OffsetMax stays 50.
    const Vector2 offset = v - OffsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += Vector2::Scale(offset, Vector2::One() - m_Pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - OffsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += Vector2::Scale(offset, m_Pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = int(axis);
    const Vector2 parent = ParentRect().Size();
    // Inverts RectIn: in a parent 800 wide with anchors 0 and 1, a size of 300 stores -500.
    m_SizeDelta[i] = size - parent[i] * (m_AnchorMax[i] - m_AnchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.f : 0.f;
    m_AnchorMin[axis] = anchor;
    m_AnchorMax[axis] = anchor;
    m_SizeDelta[axis] = size;
    // The position is that of the pivot, measured inward from the edge: inset 10, size 100 and
    // pivot 0.5 give 60 from the left or -60 from the right.
    m_AnchoredPosition[axis] = end ? -inset - size * (1 - m_Pivot[axis]) : inset + size * m_Pivot[axis];
}

void RectTransform::Stretch() {
    m_AnchorMin = Vector2::Zero();
    m_AnchorMax = Vector2::One();
    m_SizeDelta = Vector2::Zero();
    m_AnchoredPosition = Vector2::Zero();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    const Matrix2D m = LocalToWorldMatrix();
    for (auto& c : corners) c = m.MultiplyPoint(c);
    return corners;
}

Rect RectTransform::WorldRect() const {
    const auto c = GetWorldCorners();
    Vector2 mn = c[0].XY(), mx = c[0].XY();
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

void RectTransform::Load(const Json& json, LoadContext& context) {
    // The anchors first: a "position" read by the base is relative to them.
    JsonFields::Read(json, "anchorMin", m_AnchorMin);
    JsonFields::Read(json, "anchorMax", m_AnchorMax);
    JsonFields::Read(json, "pivot", m_Pivot);
    JsonFields::Read(json, "sizeDelta", m_SizeDelta);
    JsonFields::Read(json, "anchoredPosition", m_AnchoredPosition);
    // A "position" reaches the SetLocalPosition override, so it replaces an anchoredPosition read
    // above.
    Transform::Load(json, context);
    Vector2 v;
    // Offsets come last because they adjust the size, pivot and position already loaded.
    if (JsonFields::Read(json, "offsetMin", v)) SetOffsetMin(v);
    if (JsonFields::Read(json, "offsetMax", v)) SetOffsetMax(v);
}

}  // namespace Engine
