#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {

// A box for 2D point queries, in its object's local space: centred on offset, of size (a zero
// size follows the object's rect).
class BoxCollider2D : public ComponentBase<BoxCollider2D> {
public:
    Vector2 Size() const { return m_Size; }
    void SetSize(Vector2 s) { m_Size = s; }
    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 o) { m_Offset = o; }
    // The box in local space.
    Rect LocalBox() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    // Fields: "size", "offset".
    void Load(const Json& json, LoadContext& context) override;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    Vector2 m_Size{};
    Vector2 m_Offset{};
};

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point;
    explicit operator bool() const { return collider != nullptr; }
};

// Point queries against enabled colliders on active objects. World space is screen pixels under
// the canvases; among overlapping colliders the one drawn on top comes first.
class Physics2D {
public:
    static BoxCollider2D* OverlapPoint(Vector2 worldPoint);
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 worldPoint);
    // A ray of zero length (a tap) is a point query; otherwise the first collider along the ray,
    // sampled every pixel up to distance.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction = {}, float distance = 0);
};

}  // namespace Engine
