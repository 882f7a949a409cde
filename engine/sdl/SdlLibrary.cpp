#include "engine/sdl/SdlLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>

namespace Engine::Sdl {
namespace {
bool s_Running = false;

bool SessionBusMayExist() {
    if (const char* a = std::getenv("DBUS_SESSION_BUS_ADDRESS"); a && *a) return true;
    const char* run = std::getenv("XDG_RUNTIME_DIR");
    if (!run || !*run) return false;
    struct stat st{};
    return ::stat((std::string(run) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}
}  // namespace

std::unique_ptr<SdlLibrary> SdlLibrary::Start(VideoDriver driver, std::string* error) {
    auto fail = [&](std::string what) {
        if (error) *error = std::move(what);
        return nullptr;
    };
    if (s_Running) return fail("SDL is already started in this process");

    // The game draws its own cursor-free UI and must keep running when the window is behind others.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Touch arrives as finger events; the mouse copies SDL makes of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // No SDL timers are used: without its subsystem SDL starts no timer thread.
    Uint32 systems = SDL_INIT_EVENTS;
    if (driver != VideoDriver::None) systems |= SDL_INIT_VIDEO;
    // NOTE: the dummy driver is chosen over SDL's "offscreen" one: that one loads EGL, which leaks.
    if (driver == VideoDriver::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // SDL's X11 start opens an input method in the environment's locale, which reads that
    // locale's whole compose table (a fiftieth of a second). The game reads keys, never
    // composed text, so the plain locale serves.
    std::optional<std::string> lcAll;
    if (const char* v = std::getenv("LC_ALL")) lcAll = v;
    if (driver == VideoDriver::Desktop) ::setenv("LC_ALL", "C", 1);
    // With no session bus running (no address, no socket in the runtime folder), SDL's bus
    // connection would fork the whole game to run dbus-launch, only to fail or to start a bus
    // that holds none of the services SDL asks it for. An address of no known kind fails at once.
    const bool noBus = driver == VideoDriver::Desktop && !SessionBusMayExist();
    if (noBus) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    const int started = SDL_Init(systems);
    if (noBus) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    if (driver == VideoDriver::Desktop) {
        if (lcAll) ::setenv("LC_ALL", lcAll->c_str(), 1);
        else ::unsetenv("LC_ALL");
    }
    if (started != 0) return fail(std::string("SDL could not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        std::string why = std::string("SDL_ttf could not start: ") + TTF_GetError();
        SDL_Quit();
        return fail(why);
    }
    s_Running = true;
    return std::unique_ptr<SdlLibrary>(new SdlLibrary(driver));
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_Quit();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    s_Running = false;
}

bool SdlLibrary::Running() { return s_Running; }

}  // namespace Engine::Sdl
