/*
 * Hands links to the installed opener and pauses the frame loop around an accepted one. OpenLink
 * marks a departure, a callback posted to the main thread turns it into a pause, and ReturnToApp
 * undoes it on window focus or a pointer press. These steps share the Away state, and each tests
 * its flags before acting.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/input/EventSystem.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/MainThread.h"

extern char** environ;

namespace Platform {
namespace {

std::unique_ptr<UrlOpener>& Slot() {
    static std::unique_ptr<UrlOpener> opener = std::make_unique<DesktopUrlOpener>();
    return opener;
}

// A link must not be mistaken for an option of the handler, nor carry control characters.
bool IsAcceptableLink(const std::string& url) {
    if (url.empty() || url.front() == '-') return false;
    // Unsigned, because a UTF-8 byte such as 0xC3 would be negative as a signed char and be
    // refused as below 0x20.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

// At most one of leaving and away is set: the posted callback clears the first as it sets the
// second.
struct Away {
    bool leaving = false;  // the pause is posted for the next frame
    bool away = false;
    int watcher = 0;       // the per-frame check for a press while away
    bool focusHooked = false;
};
Away& AwayState() {
    static Away a;
    return a;
}

}  // namespace

bool UrlOpener::OpenLink(const std::string& url) {
    if (!Get().Open(url)) return false;
    auto& a = AwayState();
    // A second link before the return still reaches the handler but shares the pause already under
    // way.
    if (a.leaving || a.away) return true;
    a.leaving = true;
    if (!a.focusHooked) {
        a.focusHooked = true;
        Engine::FrameLoop::OnFocus().Add([](bool focused) {
            if (focused) ReturnToApp();
        });
    }
    Engine::MainThread::Post([] {
        auto& s = AwayState();
        // ReturnToApp may have run before this callback; the cleared flag then cancels the pause.
        if (!s.leaving) return;
        s.leaving = false;
        s.away = true;
        Engine::FrameLoop::SetPaused(true);
        s.watcher = Engine::FrameLoop::AddHandler(Engine::FrameStage::Posted, [] {
            auto& events = Engine::EventSystem::Current();
            if (events.IsPointerPressed(0) || events.IsPointerPressed(1)) ReturnToApp();
        });
    });
    return true;
}

bool UrlOpener::IsAwayForLink() { return AwayState().leaving || AwayState().away; }

void UrlOpener::ReturnToApp() {
    auto& a = AwayState();
    a.leaving = false;
    if (!a.away) return;
    a.away = false;
    if (a.watcher) Engine::FrameLoop::RemoveHandler(std::exchange(a.watcher, 0));
    Engine::FrameLoop::SetPaused(false);
}

UrlOpener& UrlOpener::Get() { return *Slot(); }

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    // A null opener is ignored, so Get can dereference the slot.
    if (opener) Slot() = std::move(opener);
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsAcceptableLink(url)) {
        Engine::Log::Error("refused to open a link that is empty, starts with '-' or holds control characters");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc, not errno, goes to strerror.
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Engine::Log::Error(std::string("could not start xdg-open: ") + std::strerror(rc));
        return false;
    }
    // Reap the handler when it exits so that no zombie is left behind.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace Platform
