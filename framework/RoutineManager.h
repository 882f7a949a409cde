#pragma once

#include <functional>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"

// The host of routines that must outlive the view that started them: it sits on its own object,
// made on first use, which scene changes leave alone.
class RoutineManager final : public Engine::ComponentBase<RoutineManager> {
public:
    static RoutineManager& Instance();

    // Runs the routine on the host and calls cb right after its last step (at once for a null
    // routine). The handle can stop it; a stopped routine never calls cb.
    static Engine::RoutineHandle StartRoutineSingle(Engine::Routine routine, std::function<void()> cb);

private:
    static inline Engine::Ref<RoutineManager> m_aInstance;
};
