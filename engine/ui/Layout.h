#pragma once

#include "engine/json/Json.h"
#include "engine/scene/Vector.h"

namespace Engine {

class RectTransform;

// Where content sits inside a rect; the numbering (row * 3 + column) is the order used in
// templates.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Parses "MiddleCenter" or a number; keeps `out` when neither.
bool ReadTextAnchor(const Json& json, const char* key, TextAnchor& out);

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    // {"left", "right", "top", "bottom"} or [left, right, top, bottom].
    static bool Read(const Json& json, const char* key, RectOffset& out);
};

// What a component tells the layout about its size. Values below 0 mean "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first before the sizes are read, horizontal then vertical.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // The element with the highest priority on an object wins.
    virtual int LayoutPriority() const { return 0; }
};

// Sets the rects of children (layout groups) or of its own object (self controllers), parents first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
class ILayoutSelfController : public ILayoutController {};
// Marks a controller that lays out its children (the rebuild root climbs through these).
class ILayoutGroup : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

namespace LayoutUtility {
// Axis 0 is horizontal, 1 vertical.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// An active child that no ILayoutIgnorer excludes.
bool TakesPartInLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Engine
