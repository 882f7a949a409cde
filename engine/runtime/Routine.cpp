#include "engine/runtime/Routine.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

namespace Engine {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedStep, GameTime, RealTime, Until, Task };

struct RoutineEntry : std::enable_shared_from_this<RoutineEntry> {
    // What the pump reads every frame comes first, on one cache line.
    WaitKind wait = WaitKind::None;
    bool taskDone = false;
    bool running = false;
    bool stopped = false;
    bool failed = false;
    int64_t waitFrame = 0;
    double until = 0;
    std::vector<Routine::Handle> stack;  // innermost routine last
    std::function<bool()> condition;
    RoutineHost* host = nullptr;

    RoutineEntry() = default;
    RoutineEntry(const RoutineEntry&) = delete;
    RoutineEntry& operator=(const RoutineEntry&) = delete;
    // Whoever steps an entry holds it, so it never goes while running: what is left is safe to free.
    ~RoutineEntry() { DestroyFrames(); }

    bool Finished() const { return stack.empty() || stopped || failed; }

    // Destroys frames innermost first; safe only when the routine is not running.
    void DestroyFrames() {
        while (!stack.empty()) {
            auto h = stack.back();
            stack.pop_back();
            h.destroy();
        }
    }

    void Step() {
        if (Finished()) return;
        wait = WaitKind::None;
        running = true;
        stack.back().resume();
        running = false;
        if (stopped || failed) DestroyFrames();
    }
};

namespace {

// Every started routine until it is finished; the host only stops them, the sweep frees them.
std::vector<std::shared_ptr<RoutineEntry>>& Live() {
    // Never destroyed: routines of hosts that live to the end are not torn down among other statics.
    static auto* live = new std::vector<std::shared_ptr<RoutineEntry>>();
    return *live;
}

// Routines waiting for the end of this frame, in the order they began to wait.
std::vector<std::shared_ptr<RoutineEntry>>& EndOfFrameWaiters() {
    static auto* waiters = new std::vector<std::shared_ptr<RoutineEntry>>();
    return *waiters;
}

// Routines waiting for the next fixed step, in the order they began to wait.
std::vector<std::shared_ptr<RoutineEntry>>& FixedStepWaiters() {
    static auto* waiters = new std::vector<std::shared_ptr<RoutineEntry>>();
    return *waiters;
}

bool g_Pumping = false;

// Read once a pump.
struct Now {
    int64_t frame;
    double gameTime;
    double realTime;
};

bool Ready(const RoutineEntry& e, const Now& now) {
    switch (e.wait) {
        case WaitKind::NextFrame: return now.frame > e.waitFrame;
        case WaitKind::GameTime: return now.gameTime >= e.until - 1e-9;
        case WaitKind::RealTime: return now.realTime >= e.until - 1e-9;
        case WaitKind::Until: return !e.condition || e.condition();
        case WaitKind::Task: return e.taskDone;
        case WaitKind::EndOfFrame:  // resumed by PumpEndOfFrame
        case WaitKind::FixedStep:   // resumed by PumpFixedStep
        case WaitKind::None: return false;
    }
    return false;
}

void PumpEndOfFrame() {
    if (g_Pumping) {
        Log::Error("RoutineScheduler pumped from inside a routine step; the frame loop pumps routines");
        return;
    }
    g_Pumping = true;
    // Taken whole: a routine that waits for the end of the frame again waits for the next one.
    auto batch = std::move(EndOfFrameWaiters());
    EndOfFrameWaiters().clear();
    for (auto& e : batch)
        if (!e->Finished() && !e->running && e->wait == WaitKind::EndOfFrame) e->Step();
    g_Pumping = false;
}

void PumpFixedStep() {
    if (g_Pumping) {
        Log::Error("RoutineScheduler pumped from inside a routine step; the frame loop pumps routines");
        return;
    }
    g_Pumping = true;
    // Taken whole: a routine that waits again waits for the next step.
    auto batch = std::move(FixedStepWaiters());
    FixedStepWaiters().clear();
    for (auto& e : batch)
        if (!e->Finished() && !e->running && e->wait == WaitKind::FixedStep) e->Step();
    g_Pumping = false;
}

void PumpUpdate() {
    if (g_Pumping) {
        Log::Error("RoutineScheduler pumped from inside a routine step; the frame loop pumps routines");
        return;
    }
    g_Pumping = true;
    const Now now{Time::FrameCount(), Time::GameTime(), Time::RealtimeSinceStartup()};
    auto& live = Live();
    // By index, up to the routines present now: those started meanwhile are appended and wait for
    // the next pump, and nothing is removed before the sweep below.
    const size_t count = live.size();
    bool sweep = false;
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry* e = live[i].get();
        if (e->Finished()) {
            sweep = true;
            continue;
        }
        if (e->running) continue;
        bool ready = false;
        try {
            ready = Ready(*e, now);
        } catch (const std::exception& ex) {
            Log::Exception(ex);
            e->failed = true;
        } catch (...) {
            Log::Exception("unknown exception in a routine's wait condition");
            e->failed = true;
        }
        if (e->failed) {
            e->DestroyFrames();
            sweep = true;
            continue;
        }
        if (!ready) continue;
        auto keep = live[i];  // the list may grow while it runs
        keep->Step();
        sweep |= keep->Finished();
    }
    if (sweep) std::erase_if(live, [](auto& e) { return e->Finished(); });
    g_Pumping = false;
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(o.m_Handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    RoutineEntry* e = h.promise().entry;
    auto parent = h.promise().parent;
    if (e && !e->stack.empty() && e->stack.back() == h) e->stack.pop_back();
    h.destroy();
    if (e && parent && !e->stopped && !e->failed) return parent;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    Log::Exception(std::current_exception());
    if (entry) entry->failed = true;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
    entry->wait = WaitKind::NextFrame;
    entry->waitFrame = Time::FrameCount();
    return {entry};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
    entry->wait = WaitKind::EndOfFrame;
    EndOfFrameWaiters().push_back(entry->shared_from_this());
    return {entry};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    entry->wait = WaitKind::FixedStep;
    FixedStepWaiters().push_back(entry->shared_from_this());
    return {entry};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitSeconds w) {
    entry->wait = WaitKind::GameTime;
    entry->until = Time::GameTime() + w.seconds;
    return {entry};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitRealSeconds w) {
    entry->wait = WaitKind::RealTime;
    entry->until = Time::RealtimeSinceStartup() + w.seconds;
    return {entry};
}
Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    entry->wait = WaitKind::Until;
    entry->condition = std::move(w.condition);
    return {entry};
}

Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    return {entry, nested.Release()};
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<> parent) noexcept {
    // Stopped while running: the child never starts, and the step that runs now frees the rest.
    if (entry->stopped || entry->failed) {
        child.destroy();
        return std::noop_coroutine();
    }
    child.promise().entry = entry;
    child.promise().parent = parent;
    entry->stack.push_back(child);
    return child;
}

void Routine::WaitForTask(RoutineEntry* entry, std::shared_ptr<detail::TaskStateBase> state) {
    entry->wait = WaitKind::Task;
    entry->taskDone = false;
    // The routine may be stopped before the task finishes.
    std::weak_ptr<RoutineEntry> weak = entry->weak_from_this();
    state->OnComplete([weak] {
        if (auto e = weak.lock()) e->taskDone = true;
    });
}

bool RoutineHandle::IsRunning() const {
    auto e = m_Entry.lock();
    return e && !e->Finished();
}

void RoutineHandle::Stop() const {
    auto e = m_Entry.lock();
    if (!e || e->stopped) return;
    e->stopped = true;
    if (!e->running) e->DestroyFrames();
}

RoutineHost::~RoutineHost() { StopAll(); }

RoutineHandle RoutineHost::Start(Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    // Finished entries are swept when the list has doubled, so starting stays cheap with many running.
    if (m_Entries.size() >= m_SweepAt) {
        std::erase_if(m_Entries, [](auto& e) { return e->Finished(); });
        m_SweepAt = std::max<size_t>(16, m_Entries.size() * 2);
    }
    auto e = std::make_shared<RoutineEntry>();
    e->host = this;
    h.promise().entry = e.get();
    e->stack.push_back(h);
    m_Entries.push_back(e);
    Live().push_back(e);
    e->Step();
    return RoutineHandle(e);
}

void RoutineHost::StopAll() {
    auto entries = std::move(m_Entries);
    m_Entries.clear();
    for (auto& e : entries) {
        e->host = nullptr;
        e->stopped = true;
        if (!e->running) e->DestroyFrames();
    }
    // A routine that is running right now keeps its frames until it suspends; its step then
    // destroys them. Whoever steps it holds it until then.
}

size_t RoutineHost::RunningCount() const {
    return size_t(std::count_if(m_Entries.begin(), m_Entries.end(), [](auto& e) { return !e->Finished(); }));
}

void RoutineScheduler::PumpUpdate() { Engine::PumpUpdate(); }
void RoutineScheduler::PumpEndOfFrame() { Engine::PumpEndOfFrame(); }
void RoutineScheduler::PumpFixedStep() { Engine::PumpFixedStep(); }
size_t RoutineScheduler::RunningCount() {
    return size_t(std::count_if(Live().begin(), Live().end(), [](auto& e) { return !e->Finished(); }));
}

}  // namespace Engine
