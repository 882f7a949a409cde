/*
 * Works out the screen area a mask clips to by shrinking the local rect by its padding, moving the
 * corners through the world matrix and taking their bounds.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace Engine {

Rect RectMask::ScreenRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    return ScreenRectFor(rt->LocalToWorldMatrix(), rt->GetRect());
}

Rect RectMask::ScreenRectFor(const Matrix2D& world, const Rect& rect) const {
    // Padding shrinks the local rect; the clip is the screen bounds of what is left.
    const Rect inner{rect.x + m_Padding.left, rect.y + m_Padding.bottom, rect.width - m_Padding.Horizontal(),
                     rect.height - m_Padding.Vertical()};
    // All four corners are needed, since under rotation two opposite ones no longer span the
    // shape. A rotated mask therefore clips to the upright box around it, which is larger than the
    // rect itself.
    const Vector2 c[4] = {world.MultiplyPoint(inner.Min()), world.MultiplyPoint(Vector2{inner.XMin(), inner.YMax()}),
                          world.MultiplyPoint(inner.Max()), world.MultiplyPoint(Vector2{inner.XMax(), inner.YMin()})};
    Vector2 mn = c[0], mx = c[0];
    for (auto& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

void RectMask::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    RectOffset::Read(json, "padding", m_Padding);
}

}  // namespace Engine
