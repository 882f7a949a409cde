#pragma once

#include <functional>

namespace Engine {

// The main thread's dispatch queue. Post is safe from any thread; posted callbacks run on the main
// thread in a later frame, in posting order.
class MainThread {
public:
    static void Post(std::function<void()> callback);
    // True on the thread that called MarkCurrent (the frame loop's thread).
    static bool IsCurrent();
    static void MarkCurrent();
    // Runs what was posted before this call; what those callbacks post waits for the next frame.
    // Returns how many callbacks ran.
    static int RunPosted();
    static size_t PendingCount();
    // Drops every pending callback (between tests that share a process).
    static void Clear();
};

}  // namespace Engine
