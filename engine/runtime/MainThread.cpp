#include "engine/runtime/MainThread.h"

#include <atomic>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"
#include "engine/runtime/ScratchList.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
};

Queue& TheQueue() {
    // Never destroyed: workers may still post while the process exits.
    static Queue* q = new Queue();
    return *q;
}

// Set during static initialisation, which runs on the main thread, so that a worker that posts
// first is not taken for the main thread; the frame loop confirms it every frame.
std::atomic<std::thread::id> g_Owner{std::this_thread::get_id()};

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    if (!callback) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(callback));
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == g_Owner.load(std::memory_order_relaxed); }

void MainThread::MarkCurrent() { g_Owner.store(std::this_thread::get_id(), std::memory_order_relaxed); }

int MainThread::RunPosted() {
    auto& q = TheQueue();
    ScratchList<std::deque<std::function<void()>>> scratch;
    auto& batch = *scratch;
    {
        std::lock_guard lock(q.mutex);
        batch.swap(q.items);
    }
    int ran = 0;
    for (auto& cb : batch) {
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a posted callback");
        }
        ++ran;
    }
    return ran;
}

size_t MainThread::PendingCount() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

void MainThread::Clear() {
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

}  // namespace Engine
