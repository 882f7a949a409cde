#pragma once

#include <array>

#include "engine/scene/Transform.h"

namespace Engine {

// A transform with a rectangle laid out inside the parent's rectangle. The anchors (fractions of
// the parent rect) give the reference area, the size delta how much larger the rect is than that
// area, the anchored position where the pivot sits relative to the anchor reference point, and the
// pivot (a fraction of the own rect) the point the rect turns and scales about. Values follow from
// the parent's rect whenever they are read, so a parent that changes size moves its children.
class RectTransform : public ComponentBase<RectTransform, Transform> {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() { AddKind(KindRectTransform); }

    Vector2 AnchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(Vector2 v) { m_AnchorMin = v; }
    Vector2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(Vector2 v) { m_AnchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) { m_AnchorMin = min, m_AnchorMax = max; }
    Vector2 Pivot() const { return m_Pivot; }
    // Changes the pivot without moving the rect.
    void SetPivot(Vector2 v);
    // Changes the pivot and lets the rect move (the anchored position stays).
    void SetPivotRaw(Vector2 v) { m_Pivot = v; }
    Vector2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { m_AnchoredPosition = v; }
    Vector3 AnchoredPosition3D() const { return {m_AnchoredPosition.x, m_AnchoredPosition.y, m_LocalPosition.z}; }
    void SetAnchoredPosition3D(Vector3 v) { m_AnchoredPosition = v.XY(), m_LocalPosition.z = v.z; }
    Vector2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vector2 v) { m_SizeDelta = v; }
    // The lower-left corner relative to the lower-left anchor, and the upper-right corner relative
    // to the upper-right anchor.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // The rect in its own space: its origin at the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Gives the rect this size along the axis, keeping the anchors and the pivot point.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent at inset from it with the given size (layout groups use it).
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors all four corners to the parent's corners with no offsets.
    void Stretch();

    // World corners: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    std::array<Vector3, 4> GetLocalCorners() const;
    // Axis-aligned bounds of the world corners.
    Rect WorldRect() const;

    // The same, for a parent rect the caller already knows (a walk down the tree).
    Rect RectIn(const Rect& parentRect) const;
    Vector3 LocalPositionIn(const Rect& parentRect) const;

    Vector3 LocalPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    // Fields: "anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta" ([x,y]),
    // "offsetMin", "offsetMax" (applied after the anchors), and the Transform fields.
    void Load(const Json& json, LoadContext& context) override;

private:
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parent) const;

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_Pivot{0.5f, 0.5f};
    Vector2 m_AnchoredPosition{};
    Vector2 m_SizeDelta{100, 100};
};

}  // namespace Engine
