#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Layout.h"

namespace Engine {

// Masks its subtree to its own rect, for drawing and for hits.
class RectMask : public ComponentBase<RectMask> {
public:
    RectMask() { AddKind(KindRectMask); }
    // Fields: "padding" (shrinks the visible area inwards).
    void Load(const Json& json, LoadContext& context) override;
    const RectOffset& Padding() const { return m_Padding; }
    void SetPadding(RectOffset p) { m_Padding = p; }
    // The clip area in screen pixels.
    Rect ScreenRect() const;
    // The same from a known world matrix and local rect.
    Rect ScreenRectFor(const Matrix2D& world, const Rect& rect) const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    RectOffset m_Padding;
};

}  // namespace Engine
