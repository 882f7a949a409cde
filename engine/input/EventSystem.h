#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/UIWalk.h"

namespace Engine {

class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    UIContext context;
};

// Routes pointer input to the topmost raycast target. The backend (SDL, or the headless harness)
// feeds pointer positions in screen pixels (origin lower-left, y up); the events are handled in
// FrameStage::Input in the order they came.
//
// Hits: enabled raycast-target graphics under a canvas whose deciding canvas (the root, or the
// nearest with override sorting) has a GraphicRaycaster, inside every RectMask above them, and not
// under a CanvasGroup that stops blocking raycasts. Topmost is the highest sorting layer, then
// order, then the last in hierarchy order.
class EventSystem {
public:
    static EventSystem& Current();

    void PointerDown(Vector2 screenPoint, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    void Scroll(Vector2 screenPoint, Vector2 delta, int pointerId = 0);
    // Handles what was fed so far (the frame does it in its input stage).
    void ProcessPending();

    // Hits at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost hit, or null (the point would reach nothing).
    GameObject* Raycast(Vector2 screenPoint) const;

    bool Enabled() const { return m_Enabled; }
    // Disabled, fed events are dropped.
    void SetEnabled(bool on) { m_Enabled = on; }
    // Pixels a press must move before it becomes a drag.
    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float px) { m_DragThreshold = px; }
    bool IsPointerPressed(int pointerId = 0) const;
    // The hovered object of a pointer, if any.
    GameObject* PointerEnter(int pointerId = 0) const;

private:
    EventSystem();
    enum class Kind { Down, Move, Up, Scroll };
    struct Pending {
        Kind kind;
        Vector2 point;
        Vector2 delta;
        int pointer;
    };
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
    };

    void HandleDown(PointerState& s, Vector2 p);
    void HandleMove(PointerState& s, Vector2 p);
    void HandleUp(PointerState& s, Vector2 p);
    void HandleScroll(PointerState& s, Vector2 p, Vector2 delta);
    void UpdateEnterExit(PointerState& s, GameObject* hit);

    std::deque<Pending> m_Pending;
    std::map<int, PointerState> m_Pointers;
    bool m_Enabled = true;
    float m_DragThreshold = 10;
};

}  // namespace Engine
