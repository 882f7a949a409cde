/*
 * Checks when the backend draws and presents a frame and when it skips one. SDL's dummy driver
 * saves each present as a file, so the windowed tests count files before and after a change; the
 * headless test looks at a pixel instead. Game time comes from a manual clock moved by hand, while
 * the waits for loading work and for frame pacing are tested against real time. Handlers and
 * probes added to the frame loop are shared state, and the tests remove them before the variables
 * they capture go out of scope.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Backend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {

// A window on SDL's dummy video driver, which writes every frame presented to it into the working
// folder as a BMP file: the files are the presents.
class DrawOnChangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
        // The driver writes into the working folder, so this must happen before the backend starts
        // presenting.
        ASSERT_EQ(::chdir(folder.Path().c_str()), 0);
        Time::SetClock(clock);
        Sdl::BackendOptions o;
        o.offscreenWindow = true;
        o.silentAudio = true;
        o.video.width = 120;
        o.video.height = 80;
        std::string error;
        backend = Sdl::Backend::Start(o, &error);
        ASSERT_TRUE(backend) << error;
        GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
        canvas->AddComponent<Canvas>();
        GameObject* box = GameObject::Create("Box", canvas->GetTransform());
        box->GetRectTransform()->Stretch();
        image = box->AddComponent<Image>();
        image->SetColor(Color::FromBytes(200, 30, 30));
    }
    void TearDown() override {
        Scene::DestroyAll();
        // A last frame runs with the scene gone, while the backend is still there.
        FrameLoop::Tick();
        backend.reset();
        ::unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
        ::chdir("/");
    }
    // Moves game time by a sixtieth of a second per frame without sleeping, so hardly any real
    // time passes.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 60);
            FrameLoop::Tick();
        }
    }
    int Presents() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder.Path()))
            if (e.path().extension() == ".bmp") ++n;
        return n;
    }

    // Members are destroyed in reverse order, so the folder outlives the backend that writes into
    // it.
    SdlTest::TempFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::unique_ptr<Sdl::Backend> backend;
    Image* image = nullptr;
};

}  // namespace

TEST_F(DrawOnChangeTest, AnUnchangedFramePresentsNothingAndAChangePresentsOnce) {
    Frames(1);
    EXPECT_EQ(Presents(), 1) << "the first frame is drawn";
    Frames(30);
    EXPECT_EQ(Presents(), 1) << "an unchanged screen is neither drawn nor presented";

    image->SetColor(Color::FromBytes(30, 200, 30));
    Frames(10);
    EXPECT_EQ(Presents(), 2);

    // A change that comes back to the same picture within one frame still draws nothing.
    image->SetColor(Color::FromBytes(0, 0, 200));
    // The colour is back to that of the last present before any frame runs, so the decision has to
    // rest on the resulting picture and not on the setter having been called.
    image->SetColor(Color::FromBytes(30, 200, 30));
    Frames(5);
    EXPECT_EQ(Presents(), 2);

    image->GetRectTransform()->SetSizeDelta({-20, -20});
    Frames(5);
    EXPECT_EQ(Presents(), 3) << "a moved or resized element draws";
}

TEST_F(DrawOnChangeTest, AWindowThatLostItsPictureIsDrawnAgainOnce) {
    // The inner lambda copies the event code, because it is called long after the outer call has
    // returned.
    auto windowEvent = [](Uint8 event) {
        return [event](SDL_Window* w) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = event;
            e.window.windowID = SDL_GetWindowID(w);
            SDL_PushEvent(&e);
        };
    };
    // The first two cases only send an event and leave the scene as it is; the last really changes
    // the window's size.
    struct Case {
        const char* name;
        std::function<void(SDL_Window*)> happen;
    } cases[] = {
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"resized", [](SDL_Window* w) { SDL_SetWindowSize(w, 100, 90); }},
    };
    // Gets the window's first picture out of the way, so that it is not counted for the first
    // case.
    Frames(2);
    int presents = Presents();
    for (const auto& c : cases) {
        c.happen(backend->GetVideo().Window());
        Frames(5);
        // Five frames run but only one present is added: the request to redraw must be used up by
        // the first frame that honours it.
        EXPECT_EQ(Presents(), presents + 1) << c.name;
        presents = Presents();
    }
}

// Frames run early while loads wait: those within a frame time of the last picture are not drawn,
// and the frame right after the hurry shows the latest picture at once, not a frame time later.
TEST_F(DrawOnChangeTest, TheFirstPictureWaitsForTheLoadsATenthOfASecondAtMost) {
    // The Update handler lowers the count in each frame. After frame 1 it is 1 and the probe still
    // reports work; after frame 2 it is 0, so that same frame may draw.
    int waiting = 2;
    int probe = FrameLoop::AddHurryProbe([&] { return waiting > 0; });
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] { --waiting; });
    Frames(1);
    EXPECT_EQ(Presents(), 0) << "work waits: the window has no picture yet";
    Frames(1);
    EXPECT_EQ(Presents(), 1) << "the frame that ends the wait is the first picture";

    // Work that keeps waiting holds a new window's first picture back for a tenth of a second.
    backend.reset();
    std::string error;
    Sdl::BackendOptions o;
    o.offscreenWindow = true;
    o.silentAudio = true;
    o.video.width = 120;
    o.video.height = 80;
    backend = Sdl::Backend::Start(o, &error);
    ASSERT_TRUE(backend) << error;
    // The first window's files are still in the folder, so the new window is measured by the
    // difference.
    const int before = Presents();
    // High enough that the probe reports waiting work until the end of the test, which leaves
    // elapsed time as the only reason to draw.
    waiting = 1000;
    Frames(2);
    EXPECT_EQ(Presents(), before);
    // The sleep is real because the manual clock moves only 0.05 seconds over these three frames,
    // too little to reach the limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
    Frames(1);
    EXPECT_EQ(Presents(), before + 1);
    FrameLoop::RemoveHandler(id);
    FrameLoop::RemoveHurryProbe(probe);
}

TEST_F(DrawOnChangeTest, HurriedFramesDrawOnlyWhenTheHurryEnds) {
    Frames(1);  // the window's first picture
    // The long frame time of 500 ms makes a paced frame easy to tell from a prompt one.
    FrameLoop::SetTargetFrameRate(2);  // paced frames would be half a second apart
    // The count falls to 2, 1 and 0 in frames 1 to 3, so frame 4 is the first to start with
    // nothing waiting.
    int waiting = 3, frames = 0;
    std::chrono::steady_clock::time_point lastHurried;
    double promptGapMs = -1;
    int probe = FrameLoop::AddHurryProbe([&] { return waiting > 0; });
    int id = FrameLoop::AddHandler(FrameStage::Update, [&] {
        ++frames;
        if (frames == 4) {
            // This frame's LateUpdate has not run yet, so lastHurried still holds the time from
            // frame 3 and the gap covers the wait between the two frames.
            promptGapMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - lastHurried).count();
            // The quit takes effect after the current frame, so frame 4 is still drawn.
            FrameLoop::RequestQuit();
        }
        // Red tells which frame is on screen: frame 3 would show 120 and frame 4 shows 160.
        image->SetColor(Color::FromBytes(uint8_t(40 * frames), 30, 30));
        --waiting;
    });
    int lateId = FrameLoop::AddHandler(FrameStage::LateUpdate, [&] { lastHurried = std::chrono::steady_clock::now(); });
    FrameLoop::Run();
    // The quit request and the frame rate set above belong to the whole process and would carry
    // over into later tests.
    FrameLoop::ResetQuit();
    FrameLoop::RemoveHandler(id);
    FrameLoop::RemoveHandler(lateId);
    FrameLoop::RemoveHurryProbe(probe);
    FrameLoop::SetTargetFrameRate(60);

    // Besides the first picture: frame 1, after which work waits, is not drawn; 2 and 3 come
    // early and are not; 4 ends the hurry and is drawn.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(Presents(), 2);
    Sdl::SurfacePtr shown = backend->GetVideo().ReadFrame();
    Uint8 r = 0, g = 0, b = 0;
    // The first pixel is enough, because the box is stretched over the whole canvas.
    SDL_GetRGB(*static_cast<const Uint32*>(shown->pixels), shown->format, &r, &g, &b);
    EXPECT_EQ(r, 160) << "the latest colour is shown (frame 4's)";
    // Half of the 500 ms frame time: a paced frame would exceed it, and a slow machine still has
    // room.
    EXPECT_LT(promptGapMs, 250) << "the frame after the hurry is not paced";
}

TEST(HeadlessDrawing, OnlyTheFrameAScreenshotNeedsIsDrawn) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    std::string error;
    auto backend = Sdl::Backend::Start(Sdl::BackendOptions{.video = {.headless = true, .width = 40, .height = 30}}, &error);
    ASSERT_TRUE(backend) << error;
    GameObject* canvas = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::Create("Box", canvas->GetTransform());
    box->GetRectTransform()->Stretch();
    box->AddComponent<Image>()->SetColor(Color::FromBytes(250, 250, 250));
    auto centre = [&] {
        Sdl::SurfacePtr frame = backend->GetVideo().ReadFrame();
        // Row 15, column 20 is the middle of the 40 x 30 frame, at 4 bytes per pixel. The box has
        // the same value in red, green and blue, so it does not matter which of them this byte
        // holds.
        return static_cast<const uint8_t*>(frame->pixels)[15 * frame->pitch + 20 * 4];
    };
    auto frame = [&] {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    };

    frame();
    frame();
    EXPECT_EQ(centre(), 0) << "nothing drawn without a screenshot";

    SdlTest::TempFolder folder;
    bool saved = false;
    // The callback must run before the next frame() returns, since saved is checked straight after
    // it. It stays false if the write fails or the callback is never called.
    backend->CaptureNextFrame(folder / "shot.png", [&](bool ok, const std::string&) { saved = ok; });
    frame();
    EXPECT_TRUE(saved);
    EXPECT_EQ(centre(), 250) << "the screenshot's frame is drawn";
    Scene::DestroyAll();
    FrameLoop::Tick();
}
