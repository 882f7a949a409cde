/*
 * Publishes one process-wide context whose Post forwards to the engine's main thread, whichever
 * thread called Init.
 */
#include "framework/ThreadMgr.h"

#include <atomic>

#include "engine/runtime/MainThread.h"

namespace Framework {
namespace {

class MainThreadContext final : public DispatchContext {
public:
    void Post(std::function<void()> callback) const override { Engine::MainThread::Post(std::move(callback)); }
};

std::atomic<const DispatchContext*> s_UIThread{nullptr};

}  // namespace

void ThreadMgr::Init() {
    static const MainThreadContext context;
    const DispatchContext* expected = nullptr;
    // The swap succeeds only while the pointer is null; the context is static, so the published
    // pointer outlives this call.
    s_UIThread.compare_exchange_strong(expected, &context);
}

const DispatchContext* ThreadMgr::UIThread() { return s_UIThread.load(); }

}  // namespace Framework
