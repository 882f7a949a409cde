#pragma once

#include <SDL2/SDL_events.h>

#include <functional>

namespace Engine::Sdl {

class Video;

// What a pointer did, in output pixels with y down from the top of the frame.
struct PointerEvent {
    enum class Kind { Down, Up, Move, Cancel, Scroll };
    Kind kind;
    int pointerId;  // 0 for the mouse, 1 + finger index for touch
    float x, y;
    float scrollX = 0, scrollY = 0;  // wheel steps, y positive away from the player
};

struct KeyEvent {
    bool down;
    bool repeat;
    SDL_Keycode key;
};

// Drains SDL's event queue once a frame and turns each event into the engine's terms: pointers and
// keys go to the sinks; window focus, minimising and closing go to the frame loop.
class EventPump {
public:
    explicit EventPump(Video& video) : m_Video(video) {}

    std::function<void(const PointerEvent&)> onPointer;
    std::function<void(const KeyEvent&)> onKey;
    // Composed text of a text-input event (UTF-8).
    std::function<void(const char* utf8)> onText;
    // The output size changed (window resized); the video has already re-read it.
    std::function<void(int width, int height)> onResize;
    // What the window showed was lost or must be shown again (exposed, restored, resized).
    std::function<void()> onExpose;

    // Handles every queued event; returns how many there were.
    int Pump();
    void Handle(const SDL_Event& e);

private:
    void HandleWindow(const SDL_WindowEvent& w);
    void Pointer(PointerEvent::Kind kind, int id, float x, float y);

    Video& m_Video;
    bool m_Minimised = false;
    bool m_MouseDown = false;
};

}  // namespace Engine::Sdl
