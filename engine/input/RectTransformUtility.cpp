/*
 * Tests screen points against rects by carrying them through the inverse of the local-to-world
 * matrix, so a rotated rect is checked as a plain one.
 */
#include "engine/input/RectTransformUtility.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
    const Matrix2D m = rect.LocalToWorldMatrix();
    // A matrix without an inverse leaves localPoint unwritten and makes the containment test
    // false.
    if (!m.IsInvertible()) return false;
    localPoint = m.Inverse().MultiplyPoint(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.GetRect().Contains(local);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector3& worldPoint) {
    worldPoint = {screenPoint.x, screenPoint.y, rect.Position().z};
    return true;
}

}  // namespace Engine
