#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

// The mark between two parts of a multi-word answer on the word frame.
class WordSpit : public Engine::ComponentBase<WordSpit> {
public:
    void SetSize(float cellsize);

    // Fields: "top", "bottom" (paths of the two halves).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::RectTransform> top;
    Engine::Ref<Engine::RectTransform> bottom;
    float cellnativeSize = 144;
    float nativesizex = 60;
    float nativesizey = 50;
};
