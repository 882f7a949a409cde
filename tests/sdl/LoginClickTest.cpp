/*
 * These tests boot the game on an SDL window, step frames until the login scene is up and then
 * click on it. Click only queues mouse events, so its effect shows in the frames stepped
 * afterwards. Success is judged by the type of the current scene, once no scene change is running.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/Clock.h"
#include "support/FrameStepper.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/screen/Screen.h"
#include "engine/sdl/Backend.h"
#include "engine/storage/PrefStore.h"
#include "features/HomeScene.h"
#include "framework/LoginScene.h"
#include "framework/LoginUI.h"
#include "framework/Main.h"
#include "framework/SceneMgr.h"
#include "framework/UIMgr.h"
#include "platform/CloudStore.h"
#include "platform/NativeDevice.h"
#include "platform/RemoteConfigFake.h"
#include "support/PlatformFakes.h"

using namespace Engine;
using Framework::SceneMgr;

namespace {

// The whole game in a phone-shaped SDL window on the dummy video driver: a returning guest reaches
// the login screen and presses Play with mouse events pushed into SDL's own queue.
class LoginClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::Install(PrefStore::InMemory());
        // Written before BootGame, so the stored flag is already there when the game starts.
        Prefs::Get().SetInt("LocalData.GuideFirstHome", 1);  // not the first launch
        PlatformFakes::Install();

        Sdl::BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        std::string error;
        backend = Sdl::Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;
        Game::BootGame();
    }
    void TearDown() override {
        // Scene objects are destroyed while the backend is still running; only then is the backend
        // shut down.
        Scene::DestroyAll();
        backend.reset();
    }

    void Frame() { frames.Step(); }
    // Steps until the current scene is a T and no change is under way. The limit is a number of
    // frames, counted at 60 a second and not by the wall clock: 20 seconds allow 1200 frames. It
    // returns false once they are used up.
    template <class T>
    bool RunUntilScene(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            Frame();
            // Casting a null scene gives null, so a moment without a scene just counts as not
            // there yet.
            if (std::dynamic_pointer_cast<T>(SceneMgr::curScene()) && !SceneMgr::IsSceneChanging()) return true;
        }
        return false;
    }
    // Takes window pixels with the origin at the top left. The press and the release are queued
    // together, with no frame between them.
    void Click(int x, int y) {
        Uint32 window = SDL_GetWindowID(backend->GetVideo().Window());
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = window;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
    }
    // The centre of a button in window pixels (screen space has its origin at the lower left).
    SDL_Point CentreOf(Button* button) {
        Rect r = button->GetGameObject()->GetRectTransform()->WorldRect();
        // The y axis is flipped here. In a window 960 high, a button with its lower edge at 100
        // and a height of 50 has its centre at 125 from below, which is 835 from the top.
        return {int(r.x + r.width / 2), int(Screen::Height() - (r.y + r.height / 2))};
    }

    FrameStepper frames;
    std::unique_ptr<Sdl::Backend> backend;
};

}  // namespace

TEST_F(LoginClickTest, PlayOnTheLoginScreenOpensTheHomeScene) {
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>(20)) << "the returning guest never reached the login scene";
    auto login = Framework::UIMgr::Get<Game::LoginUI>();
    ASSERT_TRUE(login && login->playBtn());
    SDL_Point play = CentreOf(login->playBtn());
    // A button laid out above or below the window fails here, and not later as a scene that never
    // opened.
    ASSERT_GT(play.y, 0);
    ASSERT_LT(play.y, backend->GetVideo().Height());

    Click(play.x, play.y);
    EXPECT_TRUE(RunUntilScene<HomeScene>(10)) << "Play did not open the home scene";
}

TEST_F(LoginClickTest, AClickBesideTheButtonsStaysOnTheLoginScreen) {
    ASSERT_TRUE(RunUntilScene<Game::LoginScene>(20));
    // Five pixels in from the lower-left corner of the window.
    Click(5, backend->GetVideo().Height() - 5);
    // 120 frames are two seconds at 60 a second, which gives a wrongly started scene change time
    // to show.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(std::dynamic_pointer_cast<Game::LoginScene>(SceneMgr::curScene()));
}
