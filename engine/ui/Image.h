#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"

namespace Engine {

// A sprite, or a flat shape when there is none, filling its rect.
class Image : public ComponentBase<Image, Graphic>, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class Shape { Rectangle = 0, RoundedRectangle = 1, Circle = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const SpritePtr& GetSprite() const;
    void SetSprite(SpritePtr sprite);
    // The sprite's name as a template gave it (kept when the library did not know it yet).
    const std::string& SpriteName() const { return m_SpriteName; }

    Type GetType() const { return m_Type; }
    void SetType(Type t) { m_Type = t; }
    Shape GetShape() const { return m_Shape; }
    void SetShape(Shape s) { m_Shape = s; }
    float CornerRadius() const { return m_CornerRadius; }
    void SetCornerRadius(float r) { m_CornerRadius = r < 0 ? 0 : r; }
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod m) { m_FillMethod = m; }
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float f) { m_FillAmount = Mathf::Clamp01(f); }
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int o) { m_FillOrigin = o; }
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool on) { m_FillClockwise = on; }
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on) { m_PreserveAspect = on; }

    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();
    // The part of the rect the sprite covers once the aspect is preserved (the whole rect otherwise).
    Rect DrawnRect() const;
    Rect DrawnRectIn(const Rect& rect) const;

    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

    bool Populate(DrawCommand& command) const override;

    // Fields: "sprite" (name), "type", "shape" (0/1/2 or "Rectangle", "RoundedRectangle",
    // "Circle"), "cornerRadius", "fillMethod", "fillAmount", "fillOrigin", "fillClockwise",
    // "preserveAspect", and the Graphic fields.
    void Load(const Json& json, LoadContext& context) override;

private:
    mutable SpritePtr m_Sprite;
    std::string m_SpriteName;
    Type m_Type = Type::Simple;
    Shape m_Shape = Shape::Rectangle;
    float m_CornerRadius = 0;
    FillMethod m_FillMethod = FillMethod::Horizontal;
    float m_FillAmount = 1;
    int m_FillOrigin = 0;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace Engine
