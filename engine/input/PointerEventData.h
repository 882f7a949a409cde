#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

namespace Engine {

// One pointer's state as handlers see it. Positions are screen pixels, origin lower-left, y up.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;          // since the previous event of this pointer
    Vector2 pressPosition;  // where the current press began
    Vector2 scrollDelta;

    Ref<GameObject> pointerCurrentRaycast;  // the topmost hit now
    Ref<GameObject> rawPointerPress;        // the topmost hit at the press
    Ref<GameObject> pointerPress;           // the object that handled the press (or will get the click)
    Ref<GameObject> pointerDrag;            // the object that handles dragging for this press
    Ref<GameObject> pointerEnter;           // the hovered object
    Ref<GameObject> lastPress;              // what the previous press ended on (counts repeated clicks)

    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last click
    bool used = false;

    void Use() { used = true; }
};

}  // namespace Engine
