#pragma once

#include <functional>
#include <memory>

namespace Framework {

// A dispatch context: work posted to it runs on its thread in a later frame, in posting order.
class DispatchContext {
public:
    virtual ~DispatchContext() = default;
    virtual void Post(std::function<void()> callback) const = 0;
};

// The main thread's dispatch context, kept once at start-up. Services that call back on other
// threads post their work here before it touches game state.
class ThreadMgr {
public:
    // Keeps the calling thread's context as UIThread. The first call wins; later calls change
    // nothing, so UIThread is never replaced.
    static void Init();
    // Null until Init has run.
    static const DispatchContext* UIThread();
};

}  // namespace Framework
