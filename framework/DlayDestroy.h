#pragma once

#include "engine/scene/Component.h"

// Removes its object dlayTime seconds (game time) after it starts, or at once when disabled.
class DlayDestroy final : public Engine::ComponentBase<DlayDestroy> {
public:
    float dlayTime = 5;

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;

protected:
    void Start() override;
    void OnDisable() override;
};
