/*
 * Empties SDL's event queue and passes each event on, either to a sink or to the FrameLoop. Pump
 * feeds Handle, which scales positions to output pixels and leaves window events to HandleWindow.
 * The two share m_MouseDown, so that a press cut short by a loss of focus ends in a Cancel and its
 * late release is dropped. A sink that is not set just misses its events.
 */
#include "engine/sdl/EventPump.h"

#include <SDL2/SDL.h>

#include "engine/runtime/FrameLoop.h"
#include "engine/sdl/Video.h"

namespace Engine::Sdl {

// The count includes events that Handle ignores, and those queued while earlier ones were being
// handled.
int EventPump::Pump() {
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        Handle(e);
        ++n;
    }
    return n;
}

void EventPump::Pointer(PointerEvent::Kind kind, int id, float x, float y) {
    if (onPointer) onPointer(PointerEvent{kind, id, x, y});
}

void EventPump::Handle(const SDL_Event& e) {
    // Mouse coordinates are in window units; the frame may have more pixels (high density).
    const float scale = m_Video.PixelScale();
    switch (e.type) {
        case SDL_QUIT: FrameLoop::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(e.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Only the main button taps; touch copies are off (see SdlLibrary).
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (down == m_MouseDown) break;  // a release after a press outside the window, or a repeat
            m_MouseDown = down;
            // With a scale of 2, a press at window position (100, 50) is reported at (200, 100).
            Pointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, e.button.x * scale, e.button.y * scale);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Pointer(PointerEvent::Kind::Move, 0, e.motion.x * scale, e.motion.y * scale);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID || !onPointer) break;
            float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
            // A flipped wheel reports both axes with the opposite sign; turning them back keeps y
            // positive away from the player.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
            onPointer(PointerEvent{PointerEvent::Kind::Scroll, 0, e.wheel.mouseX * scale, e.wheel.mouseY * scale, dx, dy});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions are 0..1 of the window.
            auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                        : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                 : PointerEvent::Kind::Move;
            // The low 16 bits plus 1 give ids from 1 to 65536, so a finger never takes the mouse's
            // id 0. A finger at x 0.5 on an output 1280 wide lands at 640, with no PixelScale
            // needed.
            Pointer(kind, 1 + int(e.tfinger.fingerId & 0xffff), e.tfinger.x * float(m_Video.Width()),
                    e.tfinger.y * float(m_Video.Height()));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (onKey) onKey(KeyEvent{e.type == SDL_KEYDOWN, e.key.repeat != 0, e.key.keysym.sym});
            break;
        case SDL_TEXTINPUT:
            if (onText) onText(e.text.text);
            break;
        default: break;
    }
}

// Two switches, because restoring, maximising, showing and resizing each need both a redraw and a
// change of state. onExpose runs first, so on a resize it is called before RefreshSize and
// onResize.
void EventPump::HandleWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (onExpose) onExpose();
            break;
        default: break;
    }
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: FrameLoop::SetFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A held button is lost with the focus; the release will never come.
            if (m_MouseDown) {
                // Cleared before the Cancel goes out: should a release still arrive, Handle finds
                // the button already up and drops it.
                m_MouseDown = false;
                Pointer(PointerEvent::Kind::Cancel, 0, 0, 0);
            }
            FrameLoop::SetFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            m_Minimised = true;
            FrameLoop::SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Only a minimise seen earlier is undone. A window shown or maximised without one
            // leaves the frame loop's pause state alone.
            if (m_Minimised) {
                m_Minimised = false;
                FrameLoop::SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE: FrameLoop::RequestQuit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (m_Video.RefreshSize() && onResize) onResize(m_Video.Width(), m_Video.Height());
            break;
        default: break;
    }
}

}  // namespace Engine::Sdl
