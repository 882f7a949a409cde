#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/runtime/Task.h"

namespace Engine {

enum class AsyncStatus { None, Pending, Succeeded, Failed };

namespace detail {

// The shared state of one load; the asset system completes it in a later frame.
struct LoadState {
    std::string address;
    AsyncStatus status = AsyncStatus::Pending;
    std::string error;
    std::shared_ptr<void> asset;
    uint64_t op = 0;  // the pending operation, for WaitForCompletion
    bool released = false;
};

struct LabelState {
    std::string label;
    AsyncStatus status = AsyncStatus::Pending;
    std::string error;
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<void>> assets;  // in address order, null where a load failed
    std::vector<uint64_t> ops;
    size_t loaded = 0;
    bool released = false;
};

// Runs the pending operations now (WaitForCompletion).
void CompleteNow(const std::vector<uint64_t>& ops);

}  // namespace detail

// The handle of a load by address. Its task yields the asset, or null when the load failed (the
// status then says Failed and Error says why); the task itself never faults.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(std::shared_ptr<detail::LoadState> state, Task<std::shared_ptr<T>> task)
        : m_State(std::move(state)), m_Task(std::move(task)) {}

    bool IsValid() const { return bool(m_State); }
    bool IsDone() const { return m_State && m_State->status != AsyncStatus::Pending; }
    AsyncStatus Status() const { return m_State ? m_State->status : AsyncStatus::None; }
    bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
    const std::string& Error() const { return m_State ? m_State->error : Empty(); }
    const std::string& Address() const { return m_State ? m_State->address : Empty(); }
    // Null until done, and on failure.
    std::shared_ptr<T> Result() const {
        return m_State && m_State->status == AsyncStatus::Succeeded ? std::static_pointer_cast<T>(m_State->asset) : nullptr;
    }
    const Task<std::shared_ptr<T>>& GetTask() const { return m_Task; }
    auto operator co_await() const { return m_Task.operator co_await(); }
    // Runs cb once the load is done (at once if it is).
    void Completed(std::function<void(const AssetHandle&)> cb) const {
        AssetHandle self = *this;
        m_Task.Then([self, cb = std::move(cb)](const auto&) { cb(self); });
    }
    // Finishes the load in this call, for callers that need the asset in the same frame.
    std::shared_ptr<T> WaitForCompletion() const {
        if (m_State && m_State->status == AsyncStatus::Pending) detail::CompleteNow({m_State->op});
        return Result();
    }

    const std::shared_ptr<detail::LoadState>& State() const { return m_State; }

private:
    static const std::string& Empty() {
        static const std::string e;
        return e;
    }
    std::shared_ptr<detail::LoadState> m_State;
    Task<std::shared_ptr<T>> m_Task;
};

// The handle of a label load: every asset of a type that carries the label. The task yields the
// assets that loaded (in address order); when any failed the status is Failed and Error names them.
template <class T>
class LabelHandle {
public:
    LabelHandle() = default;
    LabelHandle(std::shared_ptr<detail::LabelState> state, Task<std::vector<std::shared_ptr<T>>> task)
        : m_State(std::move(state)), m_Task(std::move(task)) {}

    bool IsValid() const { return bool(m_State); }
    bool IsDone() const { return m_State && m_State->status != AsyncStatus::Pending; }
    AsyncStatus Status() const { return m_State ? m_State->status : AsyncStatus::None; }
    bool Succeeded() const { return Status() == AsyncStatus::Succeeded; }
    const std::string& Error() const {
        static const std::string empty;
        return m_State ? m_State->error : empty;
    }
    const std::vector<std::string>& Addresses() const {
        static const std::vector<std::string> none;
        return m_State ? m_State->addresses : none;
    }
    size_t LoadedCount() const { return m_State ? m_State->loaded : 0; }
    std::vector<std::shared_ptr<T>> Result() const {
        std::vector<std::shared_ptr<T>> out;
        if (m_State)
            for (auto& a : m_State->assets)
                if (a) out.push_back(std::static_pointer_cast<T>(a));
        return out;
    }
    const Task<std::vector<std::shared_ptr<T>>>& GetTask() const { return m_Task; }
    auto operator co_await() const { return m_Task.operator co_await(); }
    std::vector<std::shared_ptr<T>> WaitForCompletion() const {
        if (m_State && m_State->status == AsyncStatus::Pending) detail::CompleteNow(m_State->ops);
        return Result();
    }

    const std::shared_ptr<detail::LabelState>& State() const { return m_State; }

private:
    std::shared_ptr<detail::LabelState> m_State;
    Task<std::vector<std::shared_ptr<T>>> m_Task;
};

// The answer to a locations request: the locations, or why there are none.
struct LocationsResult {
    bool ok = false;
    std::string error;
    std::vector<AssetLocation> locations;
};

}  // namespace Engine
