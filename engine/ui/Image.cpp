/*
 * Resolves an image's sprite, reports its sizes to layout and fills its draw command. GetSprite is
 * the common entry: sizing, aspect fitting and Populate go through it, so a sprite known only by
 * name is picked up whenever the library can supply it. DrawnRectIn does the aspect fitting for
 * both DrawnRect and drawing.
 */
#include "engine/ui/Image.h"

#include <string>

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/DrawList.h"

namespace Engine {

const SpritePtr& Image::GetSprite() const {
    // A template may name a sprite before the asset system can resolve it.
    if (!m_Sprite && !m_SpriteName.empty()) m_Sprite = SpriteLibrary::Find(m_SpriteName);
    return m_Sprite;
}

void Image::SetSprite(SpritePtr sprite) {
    m_Sprite = std::move(sprite);
    // The name follows the sprite. Were it kept when the sprite is set to null, GetSprite would
    // look the old one up again.
    m_SpriteName = m_Sprite ? m_Sprite->Name() : std::string();
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    const SpritePtr& s = GetSprite();
    RectTransform* rt = GetRectTransform();
    if (!s || !rt) return;
    // With both anchors at one point the size delta is the size itself; stretched anchors would
    // add a share of the parent's size.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(s->Size());
}

Rect Image::DrawnRect() const {
    RectTransform* rt = GetRectTransform();
    return rt ? DrawnRectIn(rt->GetRect()) : Rect{};
}

Rect Image::DrawnRectIn(const Rect& rect) const {
    Rect r = rect;
    if (!m_PreserveAspect) return r;
    RectTransform* rt = GetRectTransform();
    const SpritePtr& s = GetSprite();
    // Empty sizes would lead to a division by zero below, so they keep the whole rect.
    if (!m_PreserveAspect || !s || s->Size().x <= 0 || s->Size().y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float spriteRatio = s->Size().x / s->Size().y;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt ? rt->Pivot() : Vector2::Half();
    // The sprite is wider than the rect, so the height shrinks: 200x100 in a 100x100 rect gives h
    // = 50, and pivot.y 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        // Otherwise the width shrinks: 100x200 in a 100x100 rect gives w = 50, and pivot.x 0
        // leaves it at the left edge.
        const float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

float Image::MinWidth() const {
    const SpritePtr& s = GetSprite();
    // Only sliced and tiled sprites claim a minimum, the room their borders take up.
    if (!s || (m_Type != Type::Sliced && m_Type != Type::Tiled)) return 0;
    return s->Border().left + s->Border().right;
}

float Image::MinHeight() const {
    const SpritePtr& s = GetSprite();
    if (!s || (m_Type != Type::Sliced && m_Type != Type::Tiled)) return 0;
    return s->Border().bottom + s->Border().top;
}

float Image::PreferredWidth() const {
    const SpritePtr& s = GetSprite();
    if (!s) return 0;
    // The middle of these types adapts to the rect, so the borders alone set the preferred size.
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return MinWidth();
    return s->Size().x;
}

float Image::PreferredHeight() const {
    const SpritePtr& s = GetSprite();
    if (!s) return 0;
    if (m_Type == Type::Sliced || m_Type == Type::Tiled) return MinHeight();
    return s->Size().y;
}

bool Image::Populate(DrawCommand& cmd) const {
    if (m_Type == Type::Filled && m_FillAmount <= 0) return false;
    cmd.kind = DrawCommand::Kind::Image;
    cmd.rect = DrawnRectIn(cmd.rect);
    cmd.sprite = GetSprite();
    cmd.imageType = m_Type;
    cmd.shape = m_Shape;
    cmd.cornerRadius = m_CornerRadius;
    cmd.fillMethod = m_FillMethod;
    // m_FillAmount may hold a partial value left from another type; it counts only for Filled.
    cmd.fillAmount = m_Type == Type::Filled ? m_FillAmount : 1.f;
    cmd.fillOrigin = m_FillOrigin;
    cmd.fillClockwise = m_FillClockwise;
    return true;
}

void Image::Load(const Json& json, LoadContext& context) {
    Graphic::Load(json, context);
    if (std::string name; JsonFields::Read(json, "sprite", name)) {
        // Kept even if the lookup below finds nothing, so that GetSprite can try again.
        m_SpriteName = name;
        m_Sprite = SpriteLibrary::Find(name);
    }
    // "type" names the component itself, so the image's own type has a key of its own.
    JsonFields::ReadEnum(json, "imageType", m_Type,
                         {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    JsonFields::ReadEnum(json, "shape", m_Shape,
                         {{"Rectangle", Shape::Rectangle}, {"RoundedRectangle", Shape::RoundedRectangle}, {"Circle", Shape::Circle}});
    JsonFields::Read(json, "cornerRadius", m_CornerRadius);
    JsonFields::ReadEnum(json, "fillMethod", m_FillMethod);
    JsonFields::Read(json, "fillAmount", m_FillAmount);
    // Read writes the field directly, past the clamp in SetFillAmount.
    m_FillAmount = Mathf::Clamp01(m_FillAmount);
    JsonFields::Read(json, "fillOrigin", m_FillOrigin);
    JsonFields::Read(json, "fillClockwise", m_FillClockwise);
    JsonFields::Read(json, "preserveAspect", m_PreserveAspect);
}

}  // namespace Engine
