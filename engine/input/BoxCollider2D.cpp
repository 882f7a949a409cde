/*
 * Answers which box colliders lie under a world point or along a ray. Physics2D walks the UI tree
 * and asks each active collider, which maps the point into its own local space and tests it
 * against LocalBox. Raycast is built on the single-point query, repeated along the ray.
 */
#include "engine/input/BoxCollider2D.h"

#include <algorithm>

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIWalk.h"

namespace Engine {

Rect BoxCollider2D::LocalBox() const {
    Vector2 size = m_Size;
    Vector2 center = m_Offset;
    // The rect is used just when both sides are zero, and the offset then shifts its centre: a 100
    // x 40 rect centred on (0, 0) with offset (10, 0) gives a box starting at (-40, -20).
    if (size.x == 0 && size.y == 0) {
        if (RectTransform* rt = GetRectTransform()) {
            const Rect r = rt->GetRect();
            size = r.Size();
            center = center + r.Center();
        }
    }
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Transform* t = GetTransform();
    if (!t) return false;
    const Matrix2D m = t->LocalToWorldMatrix();
    // A transform scaled to zero has no inverse, so nothing can hit it.
    if (!m.IsInvertible()) return false;
    return LocalBox().Contains(m.Inverse().MultiplyPoint(worldPoint));
}

void BoxCollider2D::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "size", m_Size);
    JsonFields::Read(json, "offset", m_Offset);
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 p) {
    std::vector<std::pair<BoxCollider2D*, UIContext>> hits;
    UIWalk::Visit([&](GameObject& go, const UIContext& ctx) {
        for (auto* c : go.GetComponents<BoxCollider2D>())
            if (c->IsActiveAndEnabled() && c->OverlapPoint(p)) hits.emplace_back(c, ctx);
    });
    // The arguments are swapped to put what is drawn last at the front, which OpenPoint callers
    // get as their single hit.
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return UIWalk::DrawsBefore(b.second, a.second); });
    std::vector<BoxCollider2D*> out;
    for (auto& h : hits) out.push_back(h.first);
    return out;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 p) {
    auto all = OverlapPointAll(p);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    const float len = direction.Magnitude();
    if (len == 0 || distance <= 0) {
        if (auto* c = OverlapPoint(origin)) return {c, origin};
        return {};
    }
    const Vector2 step = direction / len;
    // Samples lie one unit apart from the origin on: distance 2.5 tests 0, 1 and 2. The returned
    // point is the sample that hit, and each sample walks the whole UI.
    for (float d = 0; d <= distance; d += 1) {
        const Vector2 p = origin + step * d;
        if (auto* c = OverlapPoint(p)) return {c, p};
    }
    return {};
}

}  // namespace Engine
