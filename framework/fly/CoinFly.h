#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector.h"

// A tumbling coin: it bursts out from its place, then falls toward a world point and removes its
// object. The coin picture that moves is `content`, set on the view template.
class CoinFly final : public Engine::ComponentBase<CoinFly> {
public:
    void Fly(Engine::Vector3 targetpos);

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(content); }

    int minOffset = 10;
    int maxOffset = 250;
    int minRot = 5, maxRot = 20;  // not used
    int speed = 0, rot = 0;       // not used
    Engine::Vector3 rotrandom{};
    Engine::Ref<Engine::Transform> content;
    int rotSpeed = 0;
    float rotAngle = 5;

protected:
    void Update() override;

private:
    void Burst(Engine::Vector3 targetpos);
    float BaseScale() const;
};
