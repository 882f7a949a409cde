/*
 * Gives the landing point for flown coins, read from the linked marker at each call, so that a
 * moved marker is followed; without one the bar's own position serves instead.
 */
#include "board/BaseTittleBar.h"

#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

Engine::Vector3 BaseTittleBar::FlyCoinPos() const {
    if (auto* mark = flyCoinPos.Get()) return mark->GetTransform()->Position();
    return GetTransform()->Position();
}

void BaseTittleBar::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(flyCoinPos, *this, json, "flyCoinPos");
}

void BaseTittleBar::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(flyCoinPos);
}
