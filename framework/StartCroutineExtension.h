#pragma once

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Framework {

// Hosts the routines of one view; it has no behaviour of its own. Routines on it end with the view.
class RoutineHost final : public Engine::ComponentBase<RoutineHost> {};

// Root of the view-object family: a plain object that owns one view.
class StartCroutineExtension {
public:
    StartCroutineExtension() = default;
    StartCroutineExtension(const StartCroutineExtension&) = delete;
    StartCroutineExtension& operator=(const StartCroutineExtension&) = delete;
    // Stops the routines it started: a routine must never resume into a freed object.
    virtual ~StartCroutineExtension();

    // The view; null until it exists and once it is destroyed.
    Engine::GameObject* gameObject() const { return m_GameObject.Get(); }

    // Runs a routine on the view's RoutineHost (added on first use). Without a view it runs
    // nothing and returns an empty handle.
    Engine::RoutineHandle StartRoutine(Engine::Routine routine);

protected:
    Engine::Ref<Engine::GameObject> m_GameObject;

private:
    std::vector<Engine::RoutineHandle> m_Routines;
};

}  // namespace Framework
