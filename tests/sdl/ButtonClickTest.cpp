/*
 * Drives a real button from SDL input to its click handler. Each test pushes mouse or finger
 * events into the queue, steps a frame so that the backend and the UI handle them, and then
 * compares the counter that the handler raises. Positions are window pixels, while the button's
 * size is given in canvas units, so the expected hits depend on the window's width and the
 * scaler's reference resolution.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "support/FrameStepper.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// A phone-shaped window on SDL's dummy video driver with one button in the middle of a canvas
// scaled from the 1080 x 1920 reference, clicked with mouse events pushed into SDL's own queue.
class ButtonClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Sdl::BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        std::string error;
        backend = Sdl::Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;

        GameObject* root = GameObject::Create("UI", nullptr, TransformKind::Rect);
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        GameObject* play = GameObject::Create("Play", root->GetTransform());
        play->GetRectTransform()->SetSizeDelta({400, 150});  // 200 x 75 window pixels
        play->AddComponent<Image>();
        button = play->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
        // One frame passes with the new canvas before the first event is pushed.
        Frame();
    }
    void TearDown() override {
        // The scene is torn down while the backend still exists; the reverse order would leave UI
        // objects alive without one.
        Scene::DestroyAll();
        backend.reset();
    }

    void Frame() { frames.Step(); }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Motion and button events use different members of the SDL_Event union, so each kind has
        // to be filled in through its own.
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(backend->GetVideo().Window());
            e.motion.x = x, e.motion.y = y;
            // The left button is reported as held, which makes the motion a drag.
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(backend->GetVideo().Window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    FrameStepper frames;
    std::unique_ptr<Sdl::Backend> backend;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonClickTest, APressAndReleaseOnTheButtonClicksIt) {
    // The positions below assume this width: 540 / 1080 gives a scale of 0.5, so the button covers
    // x 170 to 370 and y 442.5 to 517.5 around the centre (270, 480).
    ASSERT_EQ(backend->GetVideo().Width(), 540);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Frame();
    EXPECT_EQ(clicks, 0);  // a press alone is no click
    Mouse(SDL_MOUSEBUTTONUP, 365, 515);  // still inside, near the corner
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonClickTest, ReleasingOutsideOrMissingTheButtonDoesNotClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Mouse(SDL_MOUSEMOTION, 270, 700);
    // The press was inside but the release is 182.5 pixels below the button's edge. All three
    // events are handled in the same frame.
    Mouse(SDL_MOUSEBUTTONUP, 270, 700);
    Frame();
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 530);  // just below the button
    Mouse(SDL_MOUSEBUTTONUP, 270, 530);
    Frame();
    EXPECT_EQ(clicks, 0);

    // The same press and release would click an enabled button, so only this flag can explain the
    // unchanged count.
    button->SetInteractable(false);
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    Mouse(SDL_MOUSEBUTTONUP, 270, 480);
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonClickTest, AFingerTapClicksToo) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so 0.5 is the centre, pixel (270,
    // 480).
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    // Reusing the event keeps the same finger id and position, so the release belongs to the
    // press. Both arrive in one frame and must still count as a click.
    e.type = SDL_FINGERUP;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
    Frame();
    EXPECT_EQ(clicks, 1);
}
