/*
 * Scales the two halves of a split mark to the cell size and keeps their references linked through
 * loading and cloning.
 */
#include "board/WordSpit.h"

#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"

void WordSpit::SetSize(float cellsize) {
    // With the default native sizes, a cell of 72 gives f = 0.5 and halves of 22.5 by 25.
    float f = cellsize / cellnativeSize;
    Engine::Vector2 size{f * nativesizex * 0.75f, f * nativesizey};
    if (auto* t = top.Get()) t->SetSizeDelta(size);
    if (auto* b = bottom.Get()) b->SetSizeDelta(size);
}

void WordSpit::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(top, *this, json, "top");
    context.Link(bottom, *this, json, "bottom");
}

void WordSpit::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(top);
    map.Remap(bottom);
}
