#pragma once

#include <functional>

#include "engine/scene/Vector.h"

namespace Engine {
class GameObject;
}

// A one-call fly helper: the object moves under the UI root (keeping its world placement), then
// moves to `target` while it scales to `scale`, both in `duration` seconds; at the end the callback
// runs and the object is destroyed a second later.
class ItemFlyMgr {
public:
    static void FlyTo(Engine::GameObject* flyObj, Engine::Vector3 target, Engine::Vector3 scale, float duration,
                      std::function<void()> callback);
};
