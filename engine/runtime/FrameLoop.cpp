/*
 * Holds one process-wide loop state and drives frames from it: Tick runs the stages once, with the
 * task, timer and routine pumps slotted between them, and Run repeats Tick until a quit is
 * requested, sleeping in between. Handlers sit in one list per stage, sorted as they are inserted.
 * Probes, prompt requests and due delays shorten or skip the sleep in Run; a caller that drives
 * Tick itself gets no pacing. No lock guards the state, so it belongs to one thread.
 */
#include "engine/runtime/FrameLoop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>
#include <memory>
#include <thread>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/ScratchList.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/ThreadTimer.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

struct Handler {
    int id;
    int order;
    std::function<void()> fn;
    // Set by RemoveHandler so that a running stage, whose snapshot still holds this handler, skips
    // it.
    bool removed = false;
};

struct LoopState {
    std::array<std::vector<std::shared_ptr<Handler>>, size_t(FrameStage::Count)> stages;
    // Shared by handlers and hurry probes, so an id given to the wrong removal function matches
    // nothing.
    int nextId = 1;
    int targetFps = 60;
    bool quit = false;
    int exitCode = 0;
    bool focused = true;
    bool paused = false;
    bool ticking = false;
    // The probes' answer after the last Tick in Run; it stays set through the next Tick, which is
    // how IsHurried describes that frame.
    bool hurried = false;
    bool promptNext = false;
    std::vector<std::pair<int, std::function<bool()>>> hurryProbes;
    std::vector<std::function<void()>> whenNothingWaits;
    Signal<bool> onFocus, onPause;
    Signal<> onQuit;
};

LoopState& State() {
    // Never destroyed: objects destroyed at exit (services installed in statics) still remove
    // their handlers.
    static LoopState* s = new LoopState();
    return *s;
}

void RunStage(FrameStage stage) {
    // A snapshot: handlers may add or remove handlers; one removed meanwhile is not called.
    ScratchList<std::vector<std::shared_ptr<Handler>>> scratch;
    auto& handlers = *scratch;
    const auto& list = State().stages[size_t(stage)];
    // Copies the shared pointers, not the handlers, so a removed flag set meanwhile is seen here,
    // and a handler that removes itself stays alive until its call returns.
    handlers.assign(list.begin(), list.end());
    for (auto& h : handlers) {
        if (h->removed) continue;
        try {
            h->fn();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception("unknown exception in a frame handler");
        }
    }
}

}  // namespace

int FrameLoop::AddHandler(FrameStage stage, std::function<void()> handler, int order) {
    auto& s = State();
    auto& list = s.stages[size_t(stage)];
    int id = s.nextId++;
    // Finds the place after handlers of equal order: with orders 0, 0, 5 in the list, a new 0 goes
    // in at index 2.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const std::shared_ptr<Handler>& h) { return o < h->order; });
    list.insert(pos, std::make_shared<Handler>(Handler{id, order, std::move(handler)}));
    return id;
}

void FrameLoop::RemoveHandler(int id) {
    // Freed only once the lists are whole again: what a handler holds may remove other handlers
    // as it is destroyed.
    std::vector<std::shared_ptr<Handler>> gone;
    for (auto& list : State().stages) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->id != id) {
                ++it;
                continue;
            }
            (*it)->removed = true;
            gone.push_back(std::move(*it));
            it = list.erase(it);
        }
    }
}

void FrameLoop::Tick() {
    auto& s = State();
    if (s.ticking) {
        Log::Error("FrameLoop::Tick called from inside a frame; wait for the next frame instead (co_await NextFrame{})");
        return;
    }
    s.ticking = true;
    // Clears the flag however the frame ends, even by an exception leaving a pump; left set, it
    // would make later calls to Tick refuse to run.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{s.ticking};
    MainThread::MarkCurrent();
    Time::BeginFrame();
    RunStage(FrameStage::PlatformEvents);
    RunStage(FrameStage::Input);
    RunStage(FrameStage::Network);
    MainThread::RunPosted();
    RunStage(FrameStage::Posted);
    TaskTimers::Pump();
    ThreadTimer::PumpManual();
    RunStage(FrameStage::Timers);
    while (Time::NextFixedStep()) RoutineScheduler::PumpFixedStep();
    RunStage(FrameStage::Update);
    RoutineScheduler::PumpUpdate();
    RunStage(FrameStage::Routines);
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animators);
    RunStage(FrameStage::LateUpdate);
    RunStage(FrameStage::Draw);
    RoutineScheduler::PumpEndOfFrame();
    RunStage(FrameStage::EndOfFrame);
    RunStage(FrameStage::Destroy);
}

namespace {

bool WorkWaitsForTheNextFrame() {
    // A snapshot: a probe may remove itself.
    auto probes = State().hurryProbes;
    for (auto& [id, probe] : probes) {
        try {
            // The first yes ends the search, so later probes may go unasked. One that throws a
            // std::exception counts as a no.
            if (probe()) return true;
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
    return false;
}

}  // namespace

void FrameLoop::Run() {
    using clock = std::chrono::steady_clock;
    auto& s = State();
    const auto began = clock::now();
    while (!s.quit) {
        auto start = clock::now();
        Tick();
        s.hurried = WorkWaitsForTheNextFrame();
        // The limit is tested against the frame's start, not its end: a frame that began at 1.9 s
        // and ended at 2.1 s is not yet past it.
        if (!s.whenNothingWaits.empty() && (!s.hurried || start - began > std::chrono::seconds(2))) {
            // Emptied before the calls, so a callback may use WhenNothingWaits again; its entry
            // waits for a later frame's check.
            auto due = std::move(s.whenNothingWaits);
            s.whenNothingWaits.clear();
            for (auto& fn : due) fn();
        }
        // Cleared as it is read, even if the frame is unpaced for another reason, so a request
        // does not carry over.
        const bool prompt = std::exchange(s.promptNext, false);
        if (s.targetFps > 0 && !s.hurried && !prompt) {
            // Counted from the frame's start, so time spent in Tick shortens the sleep: at 60 fps
            // the frame gets 16,666 microseconds, and 10 ms of work leaves under 7 ms to sleep.
            auto wake = start + std::chrono::microseconds(1'000'000 / s.targetFps);
            // A delay that falls due before the next frame's time starts that frame when it does
            // (the start-up's waits end on time, not up to a frame late), yet not sooner than
            // a few milliseconds after this one.
            if (auto due = TaskTimers::NextDue()) {
                // Turns the due time into a wait from now on the steady clock. At 60 fps, a delay
                // due 5 ms after start wakes at 5 ms, one due at 1 ms at 2 ms, and one due at 30
                // ms at about 16.7 ms.
                auto at = clock::now() + std::chrono::duration_cast<clock::duration>(
                                             std::chrono::duration<double>(*due - Time::RealtimeSinceStartup()));
                wake = std::clamp(at, start + std::chrono::milliseconds(2), wake);
            }
            std::this_thread::sleep_until(wake);
        }
    }
    s.hurried = false;
    // Runs once per Run, even if quit was set before the first frame. The flag stays set, so
    // another Run does no frame until ResetQuit.
    s.onQuit.Invoke();
}

int FrameLoop::AddHurryProbe(std::function<bool()> probe) {
    auto& s = State();
    int id = s.nextId++;
    s.hurryProbes.emplace_back(id, std::move(probe));
    return id;
}

void FrameLoop::RemoveHurryProbe(int id) {
    std::erase_if(State().hurryProbes, [id](const auto& p) { return p.first == id; });
}

bool FrameLoop::IsHurried() { return State().hurried; }
bool FrameLoop::WorkWaits() { return WorkWaitsForTheNextFrame(); }
void FrameLoop::RequestPromptFrame() { State().promptNext = true; }
void FrameLoop::WhenNothingWaits(std::function<void()> fn) { State().whenNothingWaits.push_back(std::move(fn)); }

void FrameLoop::SetTargetFrameRate(int fps) { State().targetFps = fps; }
int FrameLoop::TargetFrameRate() { return State().targetFps; }
// Only sets a flag: the current frame finishes, with its callbacks and sleep, before Run tests it.
void FrameLoop::RequestQuit() { State().quit = true; }
bool FrameLoop::QuitRequested() { return State().quit; }
void FrameLoop::ResetQuit() { State().quit = false; }
void FrameLoop::SetExitCode(int code) { State().exitCode = code; }
int FrameLoop::ExitCode() { return State().exitCode; }

void FrameLoop::SetFocus(bool focused) {
    auto& s = State();
    if (s.focused == focused) return;
    s.focused = focused;
    s.onFocus.Invoke(focused);
}

void FrameLoop::SetPaused(bool paused) {
    auto& s = State();
    // Neither Tick nor Run reads this flag, so frames go on while paused. It is set before the
    // listeners run, so IsPaused agrees with their argument.
    if (s.paused == paused) return;
    s.paused = paused;
    s.onPause.Invoke(paused);
}

bool FrameLoop::HasFocus() { return State().focused; }
bool FrameLoop::IsPaused() { return State().paused; }
Signal<bool>& FrameLoop::OnFocus() { return State().onFocus; }
Signal<bool>& FrameLoop::OnPause() { return State().onPause; }
Signal<>& FrameLoop::OnQuit() { return State().onQuit; }

}  // namespace Engine
