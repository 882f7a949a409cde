#pragma once

#include <string>
#include <string_view>

namespace Game {

// A start-up that cannot go on (a shipped table or view template that cannot be read): the
// player is told on screen, the reason goes to standard error and to the log, and the game ends
// with a failure status after a while (or when the window is closed). The message is built in
// code, not from templates, since a template may be what is broken.
class StartupFailure {
public:
    static constexpr int ExitCode = 3;
    static constexpr double SecondsShown = 10;

    // Once per run; a second failure only adds to the log.
    static void Fail(std::string_view reason);
    static bool HasFailed() { return s_Failed; }

private:
    static void ShowMessage(const std::string& reason);
    static inline bool s_Failed = false;
};

}  // namespace Game
