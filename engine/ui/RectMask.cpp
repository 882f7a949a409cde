#include "engine/ui/RectMask.h"

#include "engine/scene/RectTransform.h"

namespace Engine {

Rect RectMask::ScreenRect() const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    Rect r = rt->WorldRect();
    const Vector3 s = rt->LossyScale();
    r.x += m_Padding.left * s.x;
    r.y += m_Padding.bottom * s.y;
    r.width -= m_Padding.Horizontal() * s.x;
    r.height -= m_Padding.Vertical() * s.y;
    return r;
}

void RectMask::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    RectOffset::Read(json, "padding", m_Padding);
}

}  // namespace Engine
