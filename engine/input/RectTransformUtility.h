#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

// Screen points against rects. Canvases draw in screen pixels, so world space is screen space.
class RectTransformUtility {
public:
    // Whether the point lies in the rect (through rotation and scale).
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
    // The point in the rect's local space; false when the rect is scaled to nothing.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint);
    static Vector2 WorldToScreenPoint(Vector3 world) { return world.XY(); }
};

}  // namespace Engine
