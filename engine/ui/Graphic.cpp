/*
 * Shared behaviour of drawn components: finding their canvas, testing a screen point and
 * requesting a layout rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/JsonFields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

Canvas* Graphic::GetCanvas() const {
    for (GameObject* go = GetGameObject(); go; go = go->Parent())
        if (auto* c = go->GetComponent<Canvas>(); c && c->Enabled()) return c;
    return nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    RectTransform* rt = GetRectTransform();
    if (!rt) return false;
    const Matrix2D world = rt->LocalToWorldMatrix();
    if (!world.IsInvertible()) return false;  // scaled to nothing
    // Moves the point into local space instead of moving the rect to the screen, so RaycastLocal
    // overrides need not handle rotation or scale. This relies on world units being screen pixels.
    return RaycastLocal(world.Inverse().MultiplyPoint(screenPoint), rt->GetRect());
}

void Graphic::SetLayoutDirty() {
    GameObject* go = GetGameObject();
    // Setters may run before the object is in a scene, when nothing is marked for rebuild.
    if (!go || !go->InScene()) return;
    if (RectTransform* rt = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::Load(const Json& json, LoadContext& context) {
    Component::Load(json, context);
    JsonFields::Read(json, "color", m_Color);
    JsonFields::Read(json, "raycastTarget", m_RaycastTarget);
}

}  // namespace Engine
