/*
 * Starts a routine on a component that waits for the delay and then calls the task unless it is
 * empty.
 */
#include "framework/fly/ToolsTimer.h"

namespace Tools {

namespace {

Engine::Routine RunLater(float delay, Timer::Task task) {
    co_await Engine::WaitSeconds{delay};
    if (task) task();
}

}  // namespace

void Timer::Schedule(Engine::Component* component, float delay, Task task) {
    // Recorded before the test, so a refused call replaces it too.
    behaviour = component;
    if (!component || !component->IsActiveAndEnabled()) return;
    component->StartRoutine(RunLater(delay, std::move(task)));
}

}  // namespace Tools
