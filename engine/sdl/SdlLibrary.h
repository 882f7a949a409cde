#pragma once

#include <memory>
#include <string>

namespace Engine::Sdl {

// Which video driver SDL runs on.
enum class VideoDriver {
    Desktop,  // the desktop's own (X11 or Wayland)
    Offscreen,  // SDL's dummy driver: real SDL windows and events, nothing on screen
    None,  // no video subsystem at all: drawing goes into a memory surface
};

// SDL and SDL_ttf for the life of the process part that uses them. Only one may exist at
// a time; the last owner shuts the libraries down.
class SdlLibrary {
public:
    // Null with the reason in *error when SDL cannot start with that driver.
    static std::unique_ptr<SdlLibrary> Start(VideoDriver driver, std::string* error);
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    VideoDriver Driver() const { return m_Driver; }
    // True while an SdlLibrary exists.
    static bool Running();

private:
    explicit SdlLibrary(VideoDriver driver) : m_Driver(driver) {}
    VideoDriver m_Driver;
};

}  // namespace Engine::Sdl
