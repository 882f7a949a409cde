#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {

class Canvas;
struct DrawCommand;

// Something drawn on a canvas: a colour, whether taps can hit it, and how it turns into draw
// commands. Graphics outside any canvas are neither drawn nor hit.
class Graphic : public Component {
public:
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float a) { m_Color.a = a; }
    // The tint a Selectable's colour transition multiplies in (white when none).
    Color Tint() const { return m_Tint; }
    void SetTint(Color c) { m_Tint = c; }
    Color EffectiveColor() const { return m_Color * m_Tint; }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    // The nearest enabled canvas at or above this object.
    Canvas* GetCanvas() const;
    // Whether a screen point lies on this graphic (its rect, through rotation and scale).
    bool Raycast(Vector2 screenPoint) const;
    // The same test in local space, given the graphic's rect (override for other shapes).
    virtual bool RaycastLocal(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // Fills what a backend needs to draw it; the caller set the transform, rect, clip and alpha.
    // Returns false to skip drawing (nothing to show).
    virtual bool Populate(DrawCommand& command) const = 0;

    // Fields: "color", "raycastTarget".
    void Load(const Json& json, LoadContext& context) override;

protected:
    Graphic() { AddKind(KindGraphic); }
    Graphic(const Graphic&) = default;
    bool WantsFrameCalls() const override { return false; }
    // Asks the layout this graphic is part of to rebuild (its preferred size changed).
    void SetLayoutDirty();

    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    bool m_RaycastTarget = true;
};

}  // namespace Engine
