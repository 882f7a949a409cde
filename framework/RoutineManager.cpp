/*
 * Finds or creates the single routine host and starts wrapped routines on it.
 */
#include "framework/RoutineManager.h"

#include "engine/scene/GameObject.h"
#include "framework/CallWrapper.h"

RoutineManager& RoutineManager::Instance() {
    // When the reference yields null, a new host is made and remembered.
    if (auto* m = m_aInstance.Get()) return *m;
    auto* go = Engine::GameObject::Create("RoutineManager");
    auto* m = go->AddComponent<RoutineManager>();
    m_aInstance = m;
    return *m;
}

Engine::RoutineHandle RoutineManager::StartRoutineSingle(Engine::Routine routine, std::function<void()> cb) {
    return Instance().StartRoutine(CallWrapper(std::move(routine), std::move(cb)));
}
