/*
 * Finds objects in the live scene by path, reports what they show, and feeds pointer events to the
 * EventSystem. Lookups all rest on one breadth-first walk that compares path endings. Taps on an
 * element go through Check, which raycasts at its centre and refuses when something unrelated is
 * on top; accepted ones become a pointer-down and a pointer-up with a frame stepped after each.
 * The pointer's last position and held state are kept between calls, so Press, MoveTo and Release
 * can be combined into longer gestures.
 */
#include "support/ScreenDriver.h"

#include <algorithm>
#include <deque>

#include "engine/input/EventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/screen/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

// True also when both are the same object, since the climb starts at inner itself.
bool Within(const GameObject* inner, const GameObject* outer) {
    for (; inner; inner = inner->Parent())
        if (inner == outer) return true;
    return false;
}

// Breadth first over the live objects below the roots.
template <class F>
void Walk(const std::vector<GameObject*>& roots, F&& visit) {
    std::deque<GameObject*> queue(roots.begin(), roots.end());
    while (!queue.empty()) {
        GameObject* go = queue.front();
        queue.pop_front();
        // Skipping a dead object skips its children too, as they are never queued.
        if (!go->IsAlive()) continue;
        // A visitor that returns false ends the whole walk, not just this branch; FindIn uses this
        // to stop at its first match.
        if (!visit(go)) return;
        for (size_t i = 0; i < go->ChildCount(); ++i) queue.push_back(go->Child(i));
    }
}

std::vector<GameObject*> Roots() {
    auto roots = Scene::Roots();
    return {roots.begin(), roots.end()};
}

// Why a player would not see the object itself ("" when nothing hides it here).
std::string Hidden(const GameObject* go) {
    // Looks at the object's own flag and group, not its parents', so in a dump the mark stands on
    // the object that causes the hiding. IsVisible climbs the parents itself.
    if (!go->ActiveSelf()) return "inactive";
    if (auto* group = go->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0) return "alpha 0";
    return "";
}

// An object without a rect counts as on screen. Touching an edge is not enough: on a screen 1000
// wide, a rect starting at x 1000 is off, and so is one at x -50 with width 50.
bool OnScreen(const GameObject* go) {
    const RectTransform* rt = go->GetRectTransform();
    if (!rt) return true;
    Rect r = rt->WorldRect();
    return r.x < float(Screen::Width()) && r.x + r.width > 0 && r.y < float(Screen::Height()) && r.y + r.height > 0;
}

void Dump(const GameObject* go, int depth, std::string& out) {
    out.append(size_t(depth) * 2, ' ');
    out += go->Name();
    std::string hidden = Hidden(go);
    if (hidden.empty() && !OnScreen(go)) hidden = "off screen";
    if (!hidden.empty()) out += "  (" + hidden + ")";
    if (auto* text = go->GetComponent<Engine::Text>(); text && !text->PlainText().empty())
        out += "  \"" + text->PlainText() + "\"";
    out += '\n';
    for (size_t i = 0; i < go->ChildCount(); ++i) Dump(go->Child(i), depth + 1, out);
}

}  // namespace

// ---- finding

std::string ScreenDriver::PathOf(const GameObject* go) {
    std::string path;
    for (; go; go = go->Parent()) path = path.empty() ? go->Name() : go->Name() + "/" + path;
    return path;
}

std::vector<GameObject*> ScreenDriver::FindAll(std::string_view path) const {
    std::vector<GameObject*> found;
    if (path.empty()) return found;
    // The leading slash makes matches start at a whole name: "Btn" finds "Root/Btn" but not
    // "Root/CloseBtn". A scene root has no slash before its name, hence the separate equality test
    // below.
    std::string suffix = "/" + std::string(path);
    Walk(Roots(), [&](GameObject* go) {
        std::string full = PathOf(go);
        if (full == path || full.ends_with(suffix)) found.push_back(go);
        return true;
    });
    return found;
}

GameObject* ScreenDriver::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    // An exact path from the root wins over an earlier object that merely ends with the same
    // names.
    if (GameObject* exact = Scene::Find(path)) return exact;
    auto all = FindAll(path);
    return all.empty() ? nullptr : all.front();
}

GameObject* ScreenDriver::Find(std::string_view path, size_t index) const {
    auto all = FindAll(path);
    return index < all.size() ? all[index] : nullptr;
}

// The search starts at the children, so scope itself is never returned. Paths are still compared
// from the scene root, so `path` may begin with scope's own name: inside "Root/MsgBox",
// "MsgBox/Content" finds its child Content.
GameObject* ScreenDriver::FindIn(const GameObject* scope, std::string_view path) const {
    if (!scope || path.empty()) return nullptr;
    GameObject* result = nullptr;
    std::string suffix = "/" + std::string(path);
    std::vector<GameObject*> children;
    for (size_t i = 0; i < scope->ChildCount(); ++i) children.push_back(scope->Child(i));
    Walk(children, [&](GameObject* go) {
        if (!PathOf(go).ends_with(suffix)) return true;
        result = go;
        return false;
    });
    return result;
}

// ---- reading

bool ScreenDriver::IsActive(std::string_view path) const {
    GameObject* go = Find(path);
    return go && go->ActiveInHierarchy();
}

bool ScreenDriver::IsVisible(const GameObject* go) {
    // Being covered by another object does not count here; that is tested only for input, in
    // Check.
    if (!go || !go->ActiveInHierarchy() || !OnScreen(go)) return false;
    for (const GameObject* at = go; at; at = at->Parent())
        if (!Hidden(at).empty()) return false;
    return true;
}

bool ScreenDriver::IsVisible(std::string_view path) const { return IsVisible(Find(path)); }

std::string ScreenDriver::Text(std::string_view path) const {
    GameObject* go = Find(path);
    // A missing object, one without a Text component and an empty text all read as "", so a test
    // that must tell them apart needs Exists as well.
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->PlainText() : std::string();
}

std::string ScreenDriver::RichText(std::string_view path) const {
    GameObject* go = Find(path);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

SpritePtr ScreenDriver::Sprite(std::string_view path) const {
    GameObject* go = Find(path);
    auto* image = go ? go->GetComponent<Image>() : nullptr;
    return image ? image->GetSprite() : nullptr;
}

Color ScreenDriver::ColorOf(std::string_view path) const {
    GameObject* go = Find(path);
    auto* g = go ? go->GetComponent<Graphic>() : nullptr;
    return g ? g->GetColor() : Color::Clear();
}

std::string ScreenDriver::Tree(const GameObject* go) {
    std::string out;
    if (go) {
        Dump(go, 0, out);
    } else {
        for (auto* root : Roots())
            if (root->IsAlive()) Dump(root, 0, out);
    }
    return out;
}

// ---- input

Vector2 ScreenDriver::CenterOf(std::string_view path) const {
    GameObject* go = Find(path);
    RectTransform* rt = go ? go->GetRectTransform() : nullptr;
    return rt ? rt->WorldRect().Center() : Vector2{};
}

// Only asks what would receive a tap at the point; no input is fed and no frame runs.
ScreenDriver::TapResult ScreenDriver::HitAt(Vector2 point) const {
    TapResult r;
    r.point = point;
    GameObject* hit = EventSystem::Current().Raycast(point);
    r.hit = hit ? PathOf(hit) : "";
    r.ok = hit != nullptr;
    if (!hit)
        r.reason = "nothing at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                   ") receives taps; the screen:\n" + Tree();
    return r;
}

ScreenDriver::TapResult ScreenDriver::Check(const GameObject* go, std::string_view asked) {
    TapResult r;
    if (!go) {
        r.reason = "no object at \"" + std::string(asked) + "\"; the screen:\n" + Tree();
        return r;
    }
    if (!go->ActiveInHierarchy()) {
        r.reason = "\"" + PathOf(go) + "\" is not active; the screen:\n" + Tree();
        return r;
    }
    const RectTransform* rt = go->GetRectTransform();
    if (!rt) {
        r.reason = "\"" + PathOf(go) + "\" has no rect to tap";
        return r;
    }
    // Replaces the whole result, so from here on it carries the point and the path of whatever is
    // on top, even if that is another object.
    r = HitAt(rt->WorldRect().Center());
    if (!r.ok) return r;
    // The result holds only the path of the hit, and the ancestry test needs the object, so the
    // raycast is repeated at the same point.
    GameObject* hit = EventSystem::Current().Raycast(r.point);
    // Either direction is accepted: a button may be hit through a label inside it, and a label may
    // pass the tap to the button around it. A sibling or an unrelated window is neither, and is
    // refused.
    if (!Within(hit, go) && !Within(go, hit)) {
        r.ok = false;
        r.reason = "\"" + PathOf(go) + "\" is covered by \"" + r.hit + "\"; the screen:\n" + Tree();
    }
    return r;
}

ScreenDriver::TapResult ScreenDriver::Tap(std::string_view path) { return Tap(Find(path)); }

ScreenDriver::TapResult ScreenDriver::Tap(const GameObject* element) {
    TapResult r = Check(element, element ? PathOf(element) : "(null)");
    if (!r.ok) return r;
    // The point overload feeds the pointer without a further refusal, so Check must have passed
    // first.
    Press(r.point);
    Release();
    return r;
}

ScreenDriver::TapResult ScreenDriver::Tap(Vector2 screenPoint) {
    TapResult r = Press(screenPoint);
    Release();
    return r;
}

ScreenDriver::TapResult ScreenDriver::Press(std::string_view path) {
    TapResult r = Check(Find(path), path);
    if (r.ok) Press(r.point);
    return r;
}

// Unlike the path overload, this feeds the pointer-down even when nothing is hit; the result only
// reports it. The hit test comes first because the press and its frame may change what lies at the
// point.
ScreenDriver::TapResult ScreenDriver::Press(Vector2 screenPoint) {
    TapResult r = HitAt(screenPoint);
    EventSystem::Current().PointerDown(screenPoint);
    m_PointerAt = screenPoint;
    m_PointerDown = true;
    // Gives the game a frame with the pointer down before any release can arrive.
    m_Frames.Step();
    return r;
}

void ScreenDriver::Release() {
    // Without a press in progress this does nothing and runs no frame.
    if (!m_PointerDown) return;
    EventSystem::Current().PointerUp(m_PointerAt);
    m_PointerDown = false;
    m_Frames.Step();
}

void ScreenDriver::MoveTo(Vector2 screenPoint) {
    // Remembered even when the pointer is up, but the next press sets its own position.
    m_PointerAt = screenPoint;
    EventSystem::Current().PointerMove(screenPoint);
    m_Frames.Step();
}

ScreenDriver::TapResult ScreenDriver::Hold(std::string_view path, double seconds) {
    TapResult r = Press(path);
    if (!r.ok) return r;
    m_Frames.RunFor(seconds - FrameStepper::kFrameSeconds);  // the press itself took a frame
    Release();
    return r;
}

void ScreenDriver::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    // Rounds to the nearest whole frame, with at least one so that the pointer always moves. With
    // frames of 1/60 s, 0.2 s gives 12 moves.
    int frames = std::max(1, int(seconds / FrameStepper::kFrameSeconds + 0.5));
    for (int i = 1; i <= frames; ++i) {
        // Starting at 1 and ending at `frames` makes the first move leave `from` and the last one
        // arrive at `to`, where Release then lifts the pointer.
        m_PointerAt = from + (to - from) * (float(i) / float(frames));
        EventSystem::Current().PointerMove(m_PointerAt);
        m_Frames.Step();
    }
    Release();
}

ScreenDriver::TapResult ScreenDriver::Drag(std::string_view fromPath, Vector2 delta, double seconds) {
    TapResult r = Check(Find(fromPath), fromPath);
    // `delta` is added to the element's centre, in screen pixels; a refused element gets no input
    // at all.
    if (r.ok) Drag(r.point, r.point + delta, seconds);
    return r;
}
