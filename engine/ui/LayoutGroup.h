#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"

namespace Engine {

// Base of the layout groups: places the active children of its object (those no LayoutElement
// excludes) inside its rect less the padding, and reports the size that takes as a layout element.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(RectOffset p) { m_Padding = p, SetDirty(); }
    TextAnchor ChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor a) { m_ChildAlignment = a, SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_TotalMin[0]; }
    float PreferredWidth() const override { return m_TotalPreferred[0]; }
    float FlexibleWidth() const override { return m_TotalFlexible[0]; }
    float MinHeight() const override { return m_TotalMin[1]; }
    float PreferredHeight() const override { return m_TotalPreferred[1]; }
    float FlexibleHeight() const override { return m_TotalFlexible[1]; }

    void SetDirty();
    // Marks the groups whose rect changed size since they were laid out.
    static void MarkResized();

    // Fields: "padding", "childAlignment".
    void Load(const Json& json, LoadContext& context) override;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& o) : Component(o), m_Padding(o.m_Padding), m_ChildAlignment(o.m_ChildAlignment) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override { SetDirty(); }
    bool WantsFrameCalls() const override { return false; }

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float TotalMin(int axis) const { return m_TotalMin[axis]; }
    float TotalPreferred(int axis) const { return m_TotalPreferred[axis]; }
    float TotalFlexible(int axis) const { return m_TotalFlexible[axis]; }
    float AlignmentOnAxis(int axis) const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const;
    void NoteLaidOut();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;  // refreshed by CalculateLayoutInputHorizontal

private:
    float m_TotalMin[2] = {0, 0}, m_TotalPreferred[2] = {0, 0}, m_TotalFlexible[2] = {0, 0};
    Vector2 m_LaidOutSize{-1, -1};
};

// Children in a row (horizontal) or column (vertical), sized by control of child size,
// forced expansion into spare space, spacing and alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_Spacing; }
    void SetSpacing(float s) { m_Spacing = s, SetDirty(); }
    bool ChildForceExpandWidth() const { return m_ForceExpand[0]; }
    bool ChildForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpand(bool width, bool height) { m_ForceExpand[0] = width, m_ForceExpand[1] = height, SetDirty(); }
    bool ChildControlWidth() const { return m_Control[0]; }
    bool ChildControlHeight() const { return m_Control[1]; }
    void SetChildControlSize(bool width, bool height) { m_Control[0] = width, m_Control[1] = height, SetDirty(); }
    bool ReverseArrangement() const { return m_Reverse; }
    void SetReverseArrangement(bool on) { m_Reverse = on, SetDirty(); }

    // Fields: "spacing", "childForceExpandWidth/Height", "childControlWidth/Height",
    // "reverseArrangement", and the LayoutGroup fields.
    void Load(const Json& json, LoadContext& context) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool m_Vertical;
    float m_Spacing = 0;
    bool m_ForceExpand[2] = {true, true};
    bool m_Control[2] = {true, true};
    bool m_Reverse = false;
};

class HorizontalLayoutGroup : public ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentBase(false) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1), NoteLaidOut(); }
};

class VerticalLayoutGroup : public ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentBase(true) {}
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1), NoteLaidOut(); }
};

// Children in a grid of equal cells.
class GridLayoutGroup : public ComponentBase<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 s) { m_CellSize = s, SetDirty(); }
    Vector2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vector2 s) { m_Spacing = s, SetDirty(); }
    Corner StartCorner() const { return m_StartCorner; }
    void SetStartCorner(Corner c) { m_StartCorner = c, SetDirty(); }
    Axis StartAxis() const { return m_StartAxis; }
    void SetStartAxis(Axis a) { m_StartAxis = a, SetDirty(); }
    Constraint GetConstraint() const { return m_Constraint; }
    void SetConstraint(Constraint c) { m_Constraint = c, SetDirty(); }
    int ConstraintCount() const { return m_ConstraintCount; }
    void SetConstraintCount(int n) { m_ConstraintCount = n < 1 ? 1 : n, SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1), NoteLaidOut(); }

    // Fields: "cellSize", "spacing", "startCorner", "startAxis", "constraint", "constraintCount",
    // and the LayoutGroup fields.
    void Load(const Json& json, LoadContext& context) override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 m_CellSize{100, 100};
    Vector2 m_Spacing{};
    Corner m_StartCorner = Corner::UpperLeft;
    Axis m_StartAxis = Axis::Horizontal;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 2;
};

// Sizes its own rect to the min or preferred size of its object's layout elements (a text, a
// layout group).
class ContentSizeFitter : public ComponentBase<ContentSizeFitter>, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return m_Fit[0]; }
    FitMode VerticalFit() const { return m_Fit[1]; }
    void SetHorizontalFit(FitMode m) { m_Fit[0] = m, SetDirty(); }
    void SetVerticalFit(FitMode m) { m_Fit[1] = m, SetDirty(); }

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    // Fields: "horizontalFit", "verticalFit" (0/1/2 or "MinSize", "PreferredSize").
    void Load(const Json& json, LoadContext& context) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Fit(int axis);
    void SetDirty();

    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine
