#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Color.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Sprite.h"
#include "support/FrameStepper.h"

namespace Engine {
class GameObject;
}

// Taps, types and reads the screen the way a player would: input goes through hit-testing, so a
// tap on an element covered by something else is refused; reads find objects by path. Failure
// reasons carry a dump of the screen's tree.
class ScreenDriver {
public:
    explicit ScreenDriver(FrameStepper& frames) : m_Frames(frames) {}
    ScreenDriver(const ScreenDriver&) = delete;
    ScreenDriver& operator=(const ScreenDriver&) = delete;

    // ---- input
    struct TapResult {
        bool ok = false;
        std::string hit;     // path of the topmost object at the point ("" when nothing)
        std::string reason;  // why a tap was refused, with the tree below the scene roots
        Engine::Vector2 point;
        explicit operator bool() const { return ok; }
    };
    // Taps the centre of the element at `path` (see Find). Refused, with nothing fed, when the
    // element is missing or inactive, or the topmost raycast target at its centre is neither the
    // element, an object inside it, nor one of its ancestors (something covers it).
    TapResult Tap(std::string_view path);
    TapResult Tap(const Engine::GameObject* element);
    // Taps a screen point (pixels, origin lower-left); false when nothing is there to receive it.
    TapResult Tap(Engine::Vector2 screenPoint);
    // Press and release separately (a press is refused like a tap).
    TapResult Press(std::string_view path);
    TapResult Press(Engine::Vector2 screenPoint);
    void Release();
    // Moves the pointer (held or not) to a screen point, one frame; a later Release lifts it there.
    void MoveTo(Engine::Vector2 screenPoint);
    // Presses, keeps the pointer down for `seconds`, releases.
    TapResult Hold(std::string_view path, double seconds);
    // Presses at `from`, moves to `to` over `seconds` (a move every frame), releases.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds = 0.2);
    TapResult Drag(std::string_view fromPath, Engine::Vector2 delta, double seconds = 0.2);
    // The screen point at the centre of an element.
    Engine::Vector2 CenterOf(std::string_view path) const;

    // ---- finding
    // An object by path: a full path from a scene root ("Root/UIRoot/SafeArea/MsgBox/Content"),
    // else the first object (breadth first) whose path ends with it ("MsgBox/Content/Title").
    Engine::GameObject* Find(std::string_view path) const;
    // Every object whose path ends with `path`, breadth first (repeated children: board cells).
    std::vector<Engine::GameObject*> FindAll(std::string_view path) const;
    // The index-th of FindAll (null when there are fewer).
    Engine::GameObject* Find(std::string_view path, size_t index) const;
    // The first object inside `scope` (an object found before) whose path ends with `path`.
    Engine::GameObject* FindIn(const Engine::GameObject* scope, std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }

    // ---- reading
    // Active in the hierarchy (false when missing).
    bool IsActive(std::string_view path) const;
    // What a player could see: active, every canvas group above it with alpha above 0, and its
    // rect overlapping the screen (false when missing).
    bool IsVisible(std::string_view path) const;
    static bool IsVisible(const Engine::GameObject* go);
    // The text of the Text component at the path, rich-text tags removed ("" when missing).
    std::string Text(std::string_view path) const;
    // The text as written, tags included.
    std::string RichText(std::string_view path) const;
    // The sprite of the Image at the path (null when none).
    Engine::SpritePtr Sprite(std::string_view path) const;
    // The colour of the Graphic at the path (clear when none).
    Engine::Color ColorOf(std::string_view path) const;
    // The slash path of an object from its scene root.
    static std::string PathOf(const Engine::GameObject* go);
    // The tree below `go` (every scene root when null), an object a line, indented, with what
    // hides it ("inactive", "alpha 0", "off screen") and its text: for failure messages.
    static std::string Tree(const Engine::GameObject* go = nullptr);

private:
    TapResult Check(const Engine::GameObject* go, std::string_view asked);
    TapResult HitAt(Engine::Vector2 point) const;

    FrameStepper& m_Frames;
    Engine::Vector2 m_PointerAt;
    bool m_PointerDown = false;
};
