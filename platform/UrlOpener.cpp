#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/runtime/Log.h"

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
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

UrlOpener& UrlOpener::Get() { return *Slot(); }

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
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
