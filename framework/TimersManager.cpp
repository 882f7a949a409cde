/*
 * Runs delayed callbacks as tasks that share one list of pending callbacks: each task waits, then
 * runs its callback only if it is still listed.
 */
#include "framework/TimersManager.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Task.h"

namespace Framework {

namespace {

Engine::Task<void> WaitThenCall(int ms, TimersManager::Callback callback) {
    co_await Engine::Delay(ms);
    // Whoever ran or removed it first wins; later delays of the same callback do nothing.
    if (!TimersManager::IsPending(callback)) co_return;
    // Taken off the list before the call, so the callback can add itself again.
    TimersManager::RemoveTimer(callback);
    callback();
}

}  // namespace

void TimersManager::AddTimer(float interval, Callback callback) {
    if (!callback) {
        Engine::Log::Warning("TimersManager.AddTimer: no callback given; nothing is scheduled");
        return;
    }
    // Added with delays of 1 s and 3 s, a callback is listed once: the first delay runs it and the
    // second finds it gone, unless it was added again.
    if (!IsPending(callback)) s_Hash.push_back(callback);
    WaitThenCall(int(interval * 1000.0f), std::move(callback)).Forget();
}

void TimersManager::RemoveTimer(const Callback& callback) {
    auto it = std::find(s_Hash.begin(), s_Hash.end(), callback);
    if (it != s_Hash.end()) s_Hash.erase(it);
}

bool TimersManager::IsPending(const Callback& callback) {
    return std::find(s_Hash.begin(), s_Hash.end(), callback) != s_Hash.end();
}

}  // namespace Framework
