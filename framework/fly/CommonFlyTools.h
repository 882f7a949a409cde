#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

namespace Engine {
class GameObject;
}

// The fly effect of rewards: the caller's own object flies from where it was earned to the counter
// that receives it, shrinking on the way, and is destroyed on arrival. Flights run on a persistent
// object, so they go on across scene changes.
class CommonFlyTools final : public Engine::ComponentBase<CommonFlyTools> {
public:
    // The one instance; on first use it is made and the UI root ("Root/UIRoot") is looked up, once.
    static CommonFlyTools& Instace();

    // After 0.1 s of game time the object moves under the UI root, to `from`, then flies to `to` in
    // 0.5 s keeping its start depth, while it scales to 0.5 over the last 0.3 s. flyCallBack runs
    // when every flight has arrived, just before the object is destroyed. flyNumber 0 or less does
    // nothing at all.
    void Fly(Engine::GameObject* expObj, Engine::Vector3 from, Engine::Vector3 to, int flyNumber,
             std::function<void()> flyCallBack);

    Engine::GameObject* UiRoot() const;

    static constexpr float kWait = 0.1f;
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kScaleDelay = 0.2f;
    static constexpr float kScaleTime = 0.3f;

private:
    struct Flight;
    static Engine::Routine BeginFly(Engine::Ref<Engine::GameObject> expObj, Engine::Ref<Engine::GameObject> uiRoot,
                                    Engine::Vector3 from, Engine::Vector3 to, int flyNumber,
                                    std::function<void()> flyCallBack);

    static inline Engine::Ref<CommonFlyTools> instance;
    static inline Engine::Ref<Engine::GameObject> uiRoot;
};
