#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/runtime/ScratchList.h"
#include "engine/scene/JsonFields.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {

// How many cells of one axis fit in a length: at least 1, and "any number" when cells take no room.
int CellsThatFit(float length, float padding, float cell, float spacing) {
    if (cell + spacing <= 0) return std::numeric_limits<int>::max();
    float fit = std::floor((length - padding + spacing + 0.001f) / (cell + spacing));
    return fit >= 1 ? int(std::min(fit, float(std::numeric_limits<int>::max() / 2))) : 1;
}

}  // namespace

namespace {

std::vector<LayoutGroup*>& Groups() {
    static auto* list = new std::vector<LayoutGroup*>;
    return *list;
}

}  // namespace

// --- LayoutGroup ---

void LayoutGroup::OnEnable() {
    Groups().push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Groups(), this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (!GetGameObject() || !GetGameObject()->InScene()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutGroup::MarkResized() {
    ScratchList<std::vector<LayoutGroup*>> scratch;
    auto& groups = *scratch;
    groups.assign(Groups().begin(), Groups().end());
    for (LayoutGroup* g : groups) {
        RectTransform* rt = g->GetRectTransform();
        if (rt && rt->GetRect().Size() != g->m_LaidOutSize) LayoutRebuilder::MarkLayoutForRebuild(*rt);
    }
}

void LayoutGroup::NoteLaidOut() {
    if (RectTransform* rt = GetRectTransform()) m_LaidOutSize = rt->GetRect().Size();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    m_RectChildren.clear();
    Transform* t = GetTransform();
    for (size_t i = 0; i < t->ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(t->GetChild(i));
        if (child && LayoutUtility::TakesPartInLayout(*child)) m_RectChildren.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    m_TotalMin[axis] = min;
    m_TotalPreferred[axis] = preferred;
    m_TotalFlexible[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int a = int(m_ChildAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical());
    const float available = GetRectTransform()->GetRect().Size()[axis];
    return (axis == 0 ? m_Padding.left : m_Padding.top) + (available - required) * AlignmentOnAxis(axis);
}

// Positions measure from the left edge (x) or down from the top edge (y).
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) const {
    Vector2 amin = child.AnchorMin(), amax = child.AnchorMax(), ap = child.AnchoredPosition();
    const float anchor = axis == 0 ? 0.f : 1.f;
    amin[axis] = anchor;
    amax[axis] = anchor;
    child.SetAnchors(amin, amax);
    const Vector2 sd = child.SizeDelta(), pv = child.Pivot();
    ap[axis] = axis == 0 ? pos + sd[axis] * pv[axis] : -pos - sd[axis] * (1 - pv[axis]);
    child.SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    RectOffset::Read(json, "padding", m_Padding);
    ReadTextAnchor(json, "childAlignment", m_ChildAlignment);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const {
    if (!m_Control[axis]) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (m_ForceExpand[axis]) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding = axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical();
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const bool alongOther = m_Vertical ^ (axis == 1);
    for (RectTransform* child : m_RectChildren) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    if (!alongOther && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = GetRectTransform()->GetRect().Size()[axis];
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOther = m_Vertical ^ (axis == 1);
    const float padding = axis == 0 ? m_Padding.Horizontal() : m_Padding.Vertical();
    std::vector<RectTransform*> children = m_RectChildren;
    if (m_Reverse) std::reverse(children.begin(), children.end());

    if (alongOther) {
        const float inner = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
            const float start = StartOffset(axis, required);
            if (m_Control[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? m_Padding.left : m_Padding.top;
    float flexMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0) pos = StartOffset(axis, TotalPreferred(axis) - padding);
        else if (TotalFlexible(axis) > 0) flexMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp = Mathf::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = Mathf::Lerp(min, preferred, minMaxLerp) + flexible * flexMultiplier;
        if (m_Control[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Load(const Json& json, LoadContext& context) {
    LayoutGroup::Load(json, context);
    JsonFields::Read(json, "spacing", m_Spacing);
    JsonFields::Read(json, "childForceExpandWidth", m_ForceExpand[0]);
    JsonFields::Read(json, "childForceExpandHeight", m_ForceExpand[1]);
    JsonFields::Read(json, "childControlWidth", m_Control[0]);
    JsonFields::Read(json, "childControlHeight", m_Control[1]);
    JsonFields::Read(json, "reverseArrangement", m_Reverse);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

// --- GridLayoutGroup ---

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = int(m_RectChildren.size());
    int minColumns = 0, preferredColumns = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = m_ConstraintCount;
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = int(std::ceil(float(count) / float(m_ConstraintCount) - 0.001f));
    } else {
        minColumns = 1;
        preferredColumns = int(std::ceil(std::sqrt(float(count))));
    }
    const float pad = m_Padding.Horizontal();
    SetLayoutInputForAxis(pad + (m_CellSize.x + m_Spacing.x) * float(minColumns) - m_Spacing.x,
                          pad + (m_CellSize.x + m_Spacing.x) * float(preferredColumns) - m_Spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = int(m_RectChildren.size());
    int minRows = 0;
    if (m_Constraint == Constraint::FixedColumnCount) {
        minRows = int(std::ceil(float(count) / float(m_ConstraintCount) - 0.001f));
    } else if (m_Constraint == Constraint::FixedRowCount) {
        minRows = m_ConstraintCount;
    } else {
        const float width = GetRectTransform()->GetRect().width;
        const int perRow = CellsThatFit(width, m_Padding.Horizontal(), m_CellSize.x, m_Spacing.x);
        minRows = int(std::ceil(float(count) / float(perRow)));
    }
    const float space = m_Padding.Vertical() + (m_CellSize.y + m_Spacing.y) * float(minRows) - m_Spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = int(m_RectChildren.size());
    if (axis == 0) {
        // Sizes only; positions need both axes and are set in the vertical pass.
        for (RectTransform* child : m_RectChildren) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(m_CellSize);
        }
        return;
    }
    if (count == 0) return;
    const Rect rect = GetRectTransform()->GetRect();
    int cellsX = 1, cellsY = 1;
    if (m_Constraint == Constraint::FixedColumnCount) {
        cellsX = m_ConstraintCount;
        if (count > cellsX) cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
    } else if (m_Constraint == Constraint::FixedRowCount) {
        cellsY = m_ConstraintCount;
        if (count > cellsY) cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
    } else {
        cellsX = CellsThatFit(rect.width, m_Padding.Horizontal(), m_CellSize.x, m_Spacing.x);
        cellsY = CellsThatFit(rect.height, m_Padding.Vertical(), m_CellSize.y, m_Spacing.y);
    }
    const int cornerX = int(m_StartCorner) % 2, cornerY = int(m_StartCorner) / 2;
    int perMain, actualX, actualY;
    if (m_StartAxis == Axis::Horizontal) {
        perMain = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, int(std::ceil(float(count) / float(perMain))));
    } else {
        perMain = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, int(std::ceil(float(count) / float(perMain))));
    }
    const Vector2 required{float(actualX) * m_CellSize.x + float(actualX - 1) * m_Spacing.x,
                           float(actualY) * m_CellSize.y + float(actualY - 1) * m_Spacing.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (m_StartAxis == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*m_RectChildren[size_t(i)], 0, start.x + (m_CellSize.x + m_Spacing.x) * float(px), m_CellSize.x);
        SetChildAlongAxis(*m_RectChildren[size_t(i)], 1, start.y + (m_CellSize.y + m_Spacing.y) * float(py), m_CellSize.y);
    }
}

void GridLayoutGroup::Load(const Json& json, LoadContext& context) {
    LayoutGroup::Load(json, context);
    JsonFields::Read(json, "cellSize", m_CellSize);
    JsonFields::Read(json, "spacing", m_Spacing);
    JsonFields::ReadEnum(json, "startCorner", m_StartCorner);
    JsonFields::ReadEnum(json, "startAxis", m_StartAxis);
    JsonFields::ReadEnum(json, "constraint", m_Constraint);
    JsonFields::Read(json, "constraintCount", m_ConstraintCount);
    m_ConstraintCount = std::max(1, m_ConstraintCount);
}

// --- ContentSizeFitter ---

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rt = GetRectTransform();
    if (!rt || m_Fit[axis] == FitMode::Unconstrained) return;
    const float size = m_Fit[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis) : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (!GetGameObject() || !GetGameObject()->InScene()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    auto fit = [&](const char* key, FitMode& out) {
        JsonFields::ReadEnum(json, key, out,
                             {{"Unconstrained", FitMode::Unconstrained}, {"MinSize", FitMode::MinSize},
                              {"PreferredSize", FitMode::PreferredSize}});
    };
    fit("horizontalFit", m_Fit[0]);
    fit("verticalFit", m_Fit[1]);
}

}  // namespace Engine
