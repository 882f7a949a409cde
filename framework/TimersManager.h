#pragma once

#include <vector>

#include "engine/runtime/Delegate.h"

namespace Framework {

// One-shot delays cancelled through the callback itself. Callbacks compare by identity (the same
// method on the same object), so one is pending at most once: adding it again while it waits does
// not run it twice, and removing it cancels every delay still waiting for it.
class TimersManager {
public:
    using Callback = Engine::Delegate<void()>;

    // Calls back after `interval` seconds (truncated to whole milliseconds) of real time.
    static void AddTimer(float interval, Callback callback);
    static void RemoveTimer(const Callback& callback);
    static bool IsPending(const Callback& callback);

private:
    static inline std::vector<Callback> s_Hash;
};

}  // namespace Framework
