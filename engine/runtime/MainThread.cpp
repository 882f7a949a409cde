#include "engine/runtime/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/runtime/Log.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> items;
    std::thread::id owner = std::this_thread::get_id();
};

Queue& TheQueue() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> callback) {
    if (!callback) return;
    auto& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(callback));
}

bool MainThread::IsCurrent() { return std::this_thread::get_id() == TheQueue().owner; }

void MainThread::MarkCurrent() { TheQueue().owner = std::this_thread::get_id(); }

int MainThread::RunPosted() {
    auto& q = TheQueue();
    std::deque<std::function<void()>> batch;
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
