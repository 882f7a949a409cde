/*
 * Starts routines on the view's RoutineHost and keeps their handles so that the destructor can
 * stop those still running.
 */
#include "framework/StartCroutineExtension.h"

#include <algorithm>

namespace Framework {

StartCroutineExtension::~StartCroutineExtension() {
    for (auto& routine : m_Routines) routine.Stop();
}

Engine::RoutineHandle StartCroutineExtension::StartRoutine(Engine::Routine routine) {
    Engine::GameObject* view = m_GameObject.Get();
    if (!view) return {};
    auto* host = view->GetComponent<RoutineHost>();
    if (!host) host = view->AddComponent<RoutineHost>();
    // Finished handles are dropped on each start, so the list does not grow with every routine
    // ever run.
    std::erase_if(m_Routines, [](const Engine::RoutineHandle& r) { return !r.IsRunning(); });
    auto handle = host->StartRoutine(std::move(routine));
    if (handle.IsRunning()) m_Routines.push_back(handle);
    return handle;
}

}  // namespace Framework
