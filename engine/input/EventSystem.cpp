/*
 * Queues pointer input as it is fed and turns it into handler calls once per frame. ProcessPending
 * takes the queue in order and gives each event to the state kept for its pointer id, so several
 * pointers can press and drag independently. Down, move and up each hit-test the point, refresh
 * the hover state and then call handlers through ExecuteEvents; scroll does not touch hover.
 * Objects are remembered between events in PointerEventData and fetched again after handlers run,
 * since a handler may destroy them.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/input/EventHandlers.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Graphic.h"

namespace Engine {

EventSystem& EventSystem::Current() {
    // Never deleted, so the frame handler that captures this pointer stays valid until the program
    // ends.
    static EventSystem* s = new EventSystem;
    return *s;
}

EventSystem::EventSystem() {
    FrameLoop::AddHandler(FrameStage::Input, [this] { ProcessPending(); });
}

void EventSystem::PointerDown(Vector2 p, int id) {
    // Being enabled matters at feeding time; events already queued are still handled after a
    // switch to disabled.
    if (m_Enabled) m_Pending.push_back({Kind::Down, p, {}, id});
}
void EventSystem::PointerMove(Vector2 p, int id) {
    if (m_Enabled) m_Pending.push_back({Kind::Move, p, {}, id});
}
void EventSystem::PointerUp(Vector2 p, int id) {
    if (m_Enabled) m_Pending.push_back({Kind::Up, p, {}, id});
}
void EventSystem::Scroll(Vector2 p, Vector2 delta, int id) {
    if (m_Enabled) m_Pending.push_back({Kind::Scroll, p, delta, id});
}

void EventSystem::ProcessPending() {
    // Handlers may feed more; those wait for the next frame.
    auto batch = std::move(m_Pending);
    // A moved-from deque has unspecified contents, so it is emptied explicitly before handlers can
    // add to it.
    m_Pending.clear();
    for (auto& e : batch) {
        // Creates the state on a pointer's first event. Map references stay valid when other
        // entries are added.
        auto& s = m_Pointers[e.pointer];
        s.data.pointerId = e.pointer;
        switch (e.kind) {
            case Kind::Down: HandleDown(s, e.point); break;
            case Kind::Move: HandleMove(s, e.point); break;
            case Kind::Up: HandleUp(s, e.point); break;
            case Kind::Scroll: HandleScroll(s, e.point, e.delta); break;
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) const {
    std::vector<RaycastResult> hits;
    UIWalk::Visit([&](GameObject& go, const UIContext& ctx) {
        if (!ctx.inCanvas || !ctx.raycaster || !ctx.blocksRaycasts) return;
        if (ctx.clipped && !ctx.clip.Contains(p)) return;
        if (!ctx.hasRect || !ctx.world.IsInvertible()) return;
        Vector2 local;
        bool localReady = false;
        for (size_t i = 0; i < go.ComponentCount(); ++i) {
            Component* c = go.ComponentAt(i);
            if (!c->HasKind(Component::KindGraphic)) continue;
            auto* g = static_cast<Graphic*>(c);
            if (!g->IsActiveAndEnabled() || !g->RaycastTarget()) continue;
            // The inverse is worked out once per object, and just when it has a graphic that can
            // be hit.
            if (!localReady) local = ctx.world.Inverse().MultiplyPoint(p), localReady = true;
            if (g->RaycastLocal(local, ctx.rect)) hits.push_back({&go, g, ctx});
        }
    });
    // Swapped arguments put the last drawn first, so front() is the topmost hit.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        return UIWalk::DrawsBefore(b.context, a.context);
    });
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 p) const {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerPressed(int id) const {
    auto it = m_Pointers.find(id);
    return it != m_Pointers.end() && it->second.pressed;
}

GameObject* EventSystem::PointerEnter(int id) const {
    auto it = m_Pointers.find(id);
    return it == m_Pointers.end() ? nullptr : it->second.data.pointerEnter.Get();
}

// Sends exit and enter for the objects whose hover state changes. Moving from a button to an image
// in the same panel exits the button and enters the image, while the panel and its ancestors hear
// nothing. A null hit exits the whole old chain.
void EventSystem::UpdateEnterExit(PointerState& s, GameObject* hit) {
    auto& d = s.data;
    GameObject* old = d.pointerEnter.Get();
    if (old == hit) return;
    // Exit what is no longer under the pointer (up to the common ancestor), then enter the new.
    auto chain = [](GameObject* g) {
        // Refs, because a handler may destroy objects further along the chain; Execute ignores a
        // null target.
        std::vector<Ref<GameObject>> out;
        for (; g; g = g->Parent()) out.emplace_back(g);
        return out;
    };
    auto oldChain = chain(old), newChain = chain(hit);
    auto contains = [](const std::vector<Ref<GameObject>>& c, const Ref<GameObject>& g) {
        return std::any_of(c.begin(), c.end(), [&](auto& x) { return x == g; });
    };
    // Set before the calls, so handlers already see the new hovered object.
    d.pointerEnter = hit;
    for (auto& r : oldChain)
        if (!contains(newChain, r)) ExecuteEvents::Execute<IPointerExitHandler>(r.Get(), [&](auto& h) { h.OnPointerExit(d); });
    for (auto& r : newChain)
        if (!contains(oldChain, r)) ExecuteEvents::Execute<IPointerEnterHandler>(r.Get(), [&](auto& h) { h.OnPointerEnter(d); });
}

void EventSystem::HandleDown(PointerState& s, Vector2 p) {
    auto& d = s.data;
    if (s.pressed) HandleUp(s, d.position);  // a lost release: end the old press first
    d.delta = p - d.position;
    d.position = p;
    d.pressPosition = p;
    d.used = false;
    d.dragging = false;
    d.eligibleForClick = true;
    GameObject* hit = Raycast(p);
    d.pointerCurrentRaycast = hit;
    UpdateEnterExit(s, hit);
    s.pressed = true;

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](auto& h) { h.OnPointerDown(d); });
    // With no down handler, the nearest click handler counts as pressed, so an object that handles
    // just clicks can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const double now = Time::RealtimeSinceStartup();
    // Presses of the same object at 1.0, 1.2 and 1.4 s count 1, 2, 3; one at 1.9 s starts again at
    // 1. OnPointerDown has run by now and saw the earlier count.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < 0.3) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](auto& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::HandleMove(PointerState& s, Vector2 p) {
    auto& d = s.data;
    d.delta = p - d.position;
    d.position = p;
    GameObject* hit = Raycast(p);
    d.pointerCurrentRaycast = hit;
    UpdateEnterExit(s, hit);
    if (!s.pressed) return;
    GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100 >= 100 and
    // starts the drag. The distance is taken from the press point, not the last move.
    if (!d.dragging && (p - d.pressPosition).SqrMagnitude() >= m_DragThreshold * m_DragThreshold) {
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        d.eligibleForClick = false;  // a drag never ends in a click
        // The pressed object lets go when someone else (a scroll view around it) takes the drag.
        if (GameObject* press = d.pointerPress.Get(); press && press != drag) {
            // With pointerPress cleared here, HandleUp sends no second up event for this press.
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
    }
    // The drag target is fetched again, as OnBeginDrag may have destroyed or cleared it. The move
    // that starts a drag also delivers the first OnDrag.
    if (d.dragging)
        if (GameObject* dragNow = d.pointerDrag.Get())
            ExecuteEvents::Execute<IDragHandler>(dragNow, [&](auto& h) { h.OnDrag(d); });
}

void EventSystem::HandleUp(PointerState& s, Vector2 p) {
    auto& d = s.data;
    if (!s.pressed) return;
    d.delta = p - d.position;
    d.position = p;
    GameObject* hit = Raycast(p);
    d.pointerCurrentRaycast = hit;
    // Cleared before any handler runs, so IsPointerPressed is already false inside them.
    s.pressed = false;

    GameObject* press = d.pointerPress.Get();
    if (press) ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(d); });
    // Press and release may hit different children as long as both lead to the same object:
    // pressing a button's label and releasing on its icon still clicks.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    press = d.pointerPress.Get();  // the up handler may have destroyed it
    if (press && press == clickTarget && d.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press, [&](auto& h) { h.OnPointerClick(d); });
    if (GameObject* drag = d.pointerDrag.Get(); drag && d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](auto& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    // Kept for the click count of the next press. It is null if another object took the drag, so
    // that count starts at 1.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    UpdateEnterExit(s, hit);
}

void EventSystem::HandleScroll(PointerState& s, Vector2 p, Vector2 delta) {
    auto& d = s.data;
    d.position = p;
    d.scrollDelta = delta;
    GameObject* hit = Raycast(p);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](auto& h) { h.OnScroll(d); });
    // Reset so that later events of this pointer do not carry an old scroll amount.
    d.scrollDelta = {};
}

}  // namespace Engine
