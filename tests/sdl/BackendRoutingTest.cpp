/*
 * Checks that a started backend connects SDL to the engine: key events reach Keyboard, the
 * window's size reaches Screen, and text is measured with a real font. The fixture starts a new
 * backend for each test. Input is pushed into SDL's queue and takes effect when Frame() runs the
 * next step, so each test steps a frame between causing something and checking it.
 */
#include <gtest/gtest.h>

#include "engine/input/Keyboard.h"
#include "engine/runtime/Clock.h"
#include "support/FrameStepper.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/Backend.h"
#include "engine/ui/FontMetrics.h"

using namespace Engine;

namespace {

class BackendRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sdl::BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        // Only the width is set; the tests rely on the height of 960 that comes with it.
        o.video.width = 720;
        std::string error;
        backend = Sdl::Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;
    }
    void Frame() { frames.Step(); }
    // Inside the fixture this name hides Engine::Key, so the tests must write the enum with its
    // namespace.
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        // SDL returns 1 only when the event was queued; 0 means that a filter dropped it.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    FrameStepper frames;
    std::unique_ptr<Sdl::Backend> backend;
};

}  // namespace

TEST_F(BackendRoutingTest, KeysReachTheKeyboard) {
    std::vector<Engine::Key> downs;
    Keyboard::OnKeyDown().Add([&](Engine::Key k) { downs.push_back(k); });
    Key(SDL_KEYDOWN, SDLK_q);
    Key(SDL_KEYDOWN, SDLK_q, true);  // auto-repeat is not a new press
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_PRINTSCREEN);  // no engine key
    Frame();
    EXPECT_EQ(downs, (std::vector<Engine::Key>{Engine::Key::Q, Engine::Key::Backspace}));
    EXPECT_TRUE(Keyboard::IsDown(Engine::Key::Q));
    Key(SDL_KEYUP, SDLK_q);
    Frame();
    EXPECT_FALSE(Keyboard::IsDown(Engine::Key::Q));
    EXPECT_TRUE(Keyboard::WentUp(Engine::Key::Q));
}

TEST_F(BackendRoutingTest, TheScreenFollowsTheWindow) {
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 960);
    SDL_SetWindowSize(backend->GetVideo().Window(), 600, 1000);
    Frame();
    EXPECT_EQ(Screen::Width(), 600);
    EXPECT_EQ(Screen::Height(), 1000);
}

TEST_F(BackendRoutingTest, LayoutMeasuresWithTheRealFontWhileTheBackendLives) {
    const FontMetrics& m = FontMetrics::Current();
    EXPECT_GT(m.Advance(U'W', 40, false), 1.5f * m.Advance(U'i', 40, false));  // not monospaced
    // Advance must grow in proportion to the font size, so layout can scale a measured width.
    EXPECT_FLOAT_EQ(m.Advance(U'W', 80, false), 2 * m.Advance(U'W', 40, false));
    EXPECT_GT(m.Advance(U'W', 40, true), m.Advance(U'W', 40, false));
    EXPECT_GT(m.LineHeight(40), 40.f);
    // From here on m may refer to an object that is gone, so only its address is compared below.
    backend.reset();
    // Back to the headless default, which never touches a closed font.
    EXPECT_NE(&FontMetrics::Current(), &m);
    EXPECT_GT(FontMetrics::Current().Advance(U'W', 40, false), 0.f);
}
