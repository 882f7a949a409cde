#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Vector.h"

namespace Engine {

class GameObject;
class Graphic;

// What the tree above an object says about it: its sorting (from the nearest root canvas or canvas
// with override sorting), clipping by masks, canvas-group alpha and gating.
struct UIContext {
    bool inCanvas = false;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool raycaster = false;  // the deciding canvas has an enabled GraphicRaycaster
    bool clipped = false;
    Rect clip;               // screen pixels, when clipped
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    size_t sequence = 0;     // pre-order position in the scene
    Matrix2D world;          // the object's local-to-screen matrix
    Rect rect;               // its rect in local space (a RectTransform), else empty
    bool hasRect = false;
};

struct UIElement {
    Graphic* graphic = nullptr;
    UIContext context;
};

// Walks every active object in the scene in hierarchy order with its context, computing each
// placement once from its parent's. NOTE: the visitor must not change the tree.
class UIWalk {
public:
    static void Visit(const std::function<void(GameObject&, const UIContext&)>& visitor);
    // Every enabled graphic under a canvas, in drawing order (first drawn first).
    static std::vector<UIElement> Graphics();
    // Sort key shared by drawing and hits: layer, then order, then hierarchy.
    static bool DrawsBefore(const UIContext& a, const UIContext& b);
};

}  // namespace Engine
