#pragma once

#include <functional>

#include "engine/runtime/Delegate.h"

namespace Engine {

// The steps of one frame, run in this order.
enum class FrameStage {
    PlatformEvents,  // the backend's window and device events
    Input,           // pointer and keyboard dispatch
    Network,         // HTTP completions
    Posted,          // MainThread::Post callbacks
    Timers,          // due Delay tasks and manual timer ticks
    Update,          // component Update
    Routines,
    Tweens,
    Animators,
    LateUpdate,
    Draw,
    EndOfFrame,  // routines waiting for the end of the frame
    Destroy,     // deferred destruction
    Count
};

class FrameLoop {
public:
    // Handlers of a stage run in ascending order, then in the order added. Returns an id for removal;
    // a handler removed during its stage is not called afterwards.
    static int AddHandler(FrameStage stage, std::function<void()> handler, int order = 0);
    static void RemoveHandler(int id);

    // Runs one frame: advances Time, then every stage. Not re-entrant: a call from inside a frame
    // is refused.
    static void Tick();
    // Runs frames at the target rate on the real clock until Quit is requested.
    static void Run();

    // Work that only waits for the next frame (a load due then): while a probe says so, Run
    // starts the next frame at once instead of at its time, so a chain of such steps takes as
    // long as its work, not a frame a step. Returns an id for removal.
    static int AddHurryProbe(std::function<bool()> probe);
    static void RemoveHurryProbe(int id);
    // True during a frame that Run started before its time.
    static bool IsHurried();
    // Whether a probe says work waits for the next frame, asked now.
    static bool WorkWaits();
    // Run starts the next frame at once, unpaced: for a frame that left its picture undrawn.
    static void RequestPromptFrame();
    // Runs fn once, after the first frame of Run that leaves no work waiting (no probe says so),
    // or once work has kept waiting through two seconds of Run: for work that may wait until the
    // start-up's chain of steps is done.
    static void WhenNothingWaits(std::function<void()> fn);

    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();

    static void RequestQuit();
    static bool QuitRequested();
    // The status the process ends with (0 unless something that stops the game set another).
    static void SetExitCode(int code);
    static int ExitCode();
    // Clears the quit request (a new run in the same process, tests).
    static void ResetQuit();

    // Application lifecycle, raised by the backend (or a test) on the main thread.
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    static bool HasFocus();
    static bool IsPaused();
    static Signal<bool>& OnFocus();
    static Signal<bool>& OnPause();
    static Signal<>& OnQuit();
};

}  // namespace Engine
