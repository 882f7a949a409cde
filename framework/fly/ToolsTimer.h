#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Tools {

// Runs a task after a delay of game time on a component's routine host (so it ends with it).
class Timer {
public:
    using Task = std::function<void()>;

    // Nothing is scheduled (and the task never runs) when the component is missing, inactive or
    // disabled.
    static void Schedule(Engine::Component* behaviour, float delay, Task task);

    // The component of the last Schedule call.
    static inline Engine::Ref<Engine::Component> behaviour;
};

}  // namespace Tools
