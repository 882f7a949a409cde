/*
 * These tests queue hand-built SDL events, run the backend's pump and check what the engine makes
 * of them. Pointer and key events land in the fixture's vectors through callbacks set in SetUp,
 * while focus, pause and quit arrive through FrameLoop and text through Keyboard. Each test first
 * queues its events and then pumps, either directly or by a FrameLoop tick, and checks only after
 * that. The order of the queued events matters, because the pump's answer to one event depends on
 * those before it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/sdl/Backend.h"

using namespace Engine;
using namespace Engine::Sdl;

namespace {

// A real SDL window on the dummy video driver; events go in through SDL's own queue.
class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        std::string error;
        // A failed start gives a null backend and puts the reason in error. The fatal assertion
        // then ends SetUp before the callbacks are set through a null pointer, and gtest skips the
        // test body.
        backend = Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;
        backend->Events().onPointer = [this](const PointerEvent& p) { pointers.push_back(p); };
        backend->Events().onKey = [this](const KeyEvent& k) { keys.push_back(k); };
    }

    // Takes the event by value, so stamping the window ID leaves the caller's copy as it was and
    // the same struct can be changed and pushed again.
    void Push(SDL_Event e) {
        // Window events carry the ID of the real window, which is known only after the backend has
        // started. Other event types keep the ID they came with.
        if (e.type == SDL_WINDOWEVENT) e.window.windowID = SDL_GetWindowID(backend->GetVideo().Window());
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error, so the check is for exactly 1.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void PushWindow(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
    // The defaults describe the left button of an ordinary mouse. Passing SDL_TOUCH_MOUSEID as
    // which marks the event as one that SDL made from a touch.
    void PushButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }

    std::unique_ptr<Backend> backend;
    std::vector<PointerEvent> pointers;
    std::vector<KeyEvent> keys;
};

}  // namespace

TEST_F(EventPumpTest, WindowLifecycleReachesTheFrameLoop) {
    std::vector<std::string> seen;
    FrameLoop::OnFocus().Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    FrameLoop::OnPause().Add([&](bool p) { seen.push_back(p ? "pause" : "resume"); });

    // Five window events give four entries: blur, pause, resume, nothing for the second restore,
    // then focus.
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    // A restore that follows no minimise (a maximised window put back) is no resume.
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    backend->Events().Pump();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    // Checked before the quit event is queued, so the later true can only come from that event.
    EXPECT_FALSE(FrameLoop::QuitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    FrameLoop::Tick();  // the backend pumps in the frame's first step
    EXPECT_TRUE(FrameLoop::QuitRequested());
}

TEST_F(EventPumpTest, MouseAndTouchBecomePointersInFramePixels) {
    PushButton(true, 100, 200);
    PushButton(true, 100, 200);  // a second press without a release is not a new press
    PushButton(false, 110, 210, SDL_BUTTON_RIGHT);  // other buttons do not tap
    PushButton(false, 120, 220, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
    // Each release has its own position. An x of 130 in the second recorded event shows that this
    // release came through, not the right button's (110) or the touch copy's (120).
    PushButton(false, 130, 230);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse's
    // pixels, so the pump has to scale them by the frame size.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    backend->Events().Pump();

    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(pointers[0].pointerId, 0);
    EXPECT_FLOAT_EQ(pointers[0].x, 100);
    EXPECT_FLOAT_EQ(pointers[0].y, 200);
    EXPECT_EQ(pointers[1].kind, PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(pointers[1].x, 130);
    EXPECT_EQ(pointers[2].kind, PointerEvent::Kind::Down);
    // Finger 3 comes out as pointer 4, so finger ids are not passed on unchanged; the mouse was
    // pointer 0 above.
    EXPECT_EQ(pointers[2].pointerId, 4);
    EXPECT_FLOAT_EQ(pointers[2].x, 270);  // half of 540
    EXPECT_FLOAT_EQ(pointers[2].y, 240);  // a quarter of 960
}

TEST_F(EventPumpTest, LosingFocusCancelsAHeldButton) {
    PushButton(true, 10, 10);
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushButton(false, 10, 10);  // the release arrives after coming back: no tap
    backend->Events().Pump();
    // Three events give two pointers: the press is a Down and the focus loss a Cancel. The exact
    // count proves that the late release added no Up.
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[1].kind, PointerEvent::Kind::Cancel);
}

TEST_F(EventPumpTest, KeysArePassedOnWithTheirRepeatFlag) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_a;
    Push(e);
    e.key.repeat = 1;
    Push(e);
    e.type = SDL_KEYUP;
    // The struct is reused for all three pushes, so the flag set for the repeated press must be
    // cleared before the release.
    e.key.repeat = 0;
    Push(e);
    backend->Events().Pump();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_TRUE(keys[0].down && !keys[0].repeat && keys[0].key == SDLK_a);
    EXPECT_TRUE(keys[1].repeat);
    EXPECT_FALSE(keys[2].down);
}

TEST_F(EventPumpTest, TypedTextReachesTheKeyboardAsUtf8InTheInputStage) {
    std::vector<std::string> typed;
    // Kept in a variable because Remove needs the same listener that was added. It captures a
    // local vector by reference, so it must be removed before the test returns.
    auto listener = Engine::Delegate<void(const std::string&)>([&](const std::string& t) { typed.push_back(t); });
    Engine::Keyboard::OnTextInput().Add(listener);
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text field is a fixed array in the event, and snprintf keeps the write within it. This
    // text needs 5 bytes: three for the first character, one for the letter and one for the
    // terminator.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "关a");
    Push(e);
    backend->Events().Pump();
    EXPECT_TRUE(typed.empty()) << "not before the input stage";
    // Text takes two steps: the pump only stores it, and this call hands it to the listeners.
    Engine::Keyboard::ProcessPending();
    EXPECT_EQ(typed, std::vector<std::string>{"关a"});
    Engine::Keyboard::OnTextInput().Remove(listener);
}

TEST_F(EventPumpTest, ResizeReadsTheNewFrameSize) {
    std::vector<std::pair<int, int>> sizes;
    backend->Events().onResize = [&](int w, int h) { sizes.emplace_back(w, h); };
    // No event is pushed by hand here; changing the window size makes SDL queue its own.
    SDL_SetWindowSize(backend->GetVideo().Window(), 600, 800);
    backend->Events().Pump();
    // One size change may call the handler more than once, so only the last size is compared.
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), std::make_pair(600, 800));
    EXPECT_EQ(backend->GetVideo().Width(), 600);
}
