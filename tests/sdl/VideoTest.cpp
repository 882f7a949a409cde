/*
 * Draws with the SDL renderer into a headless frame, saves it as a PNG and loads that file back,
 * so the pixel checks cover drawing, encoding and row order together. The library handle is taken
 * before the video and, as an earlier local, is destroyed after it.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlLibrary.h"
#include "engine/sdl/Video.h"

using namespace Engine::Sdl;

TEST(Video, HeadlessFramesAreDrawnInMemoryAndSavedAsPng) {
    auto sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
    ASSERT_TRUE(sdl);
    std::string error;
    auto video = Video::Create(VideoOptions{.headless = true, .width = 64, .height = 32}, &error);
    ASSERT_TRUE(video) << error;
    EXPECT_TRUE(video->Headless());
    EXPECT_EQ(video->Width(), 64);
    EXPECT_EQ(video->Height(), 32);

    SDL_Renderer* r = video->Renderer();
    SDL_SetRenderDrawColor(r, 10, 20, 30, 255);
    SDL_RenderClear(r);
    // Covers x 32 to 63, so pixel (0, 0) keeps the clear colour while (40, 10) takes the fill.
    SDL_Rect right{32, 0, 32, 32};
    SDL_SetRenderDrawColor(r, 200, 100, 50, 255);
    SDL_RenderFillRect(r, &right);

    SdlTest::TempFolder tmp;
    ASSERT_TRUE(video->SavePng(tmp / "f.png", &error)) << error;
    SurfacePtr back(IMG_Load((tmp / "f.png").c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 64);
    EXPECT_EQ(back->h, 32);
    // The loader picks its own pixel format; converting puts the bytes in r, g, b, a order, which
    // px relies on. Rows are stepped by pitch because they may be padded.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_RGBA32, 0));
    auto px = [&](int x, int y) { return static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(px(0, 0)[0], 10);
    EXPECT_EQ(px(0, 0)[2], 30);
    EXPECT_EQ(px(40, 10)[0], 200);
    EXPECT_EQ(px(40, 10)[3], 255);

    EXPECT_FALSE(video->SavePng(tmp / "no/such/folder/f.png", &error));
    EXPECT_NE(error.find("could not write"), std::string::npos) << error;
}

TEST(Video, RefusesAnEmptyFrameAndASecondStart) {
    auto sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
    ASSERT_TRUE(sdl);
    std::string error;
    // The first handle is still held here, which is what makes the second start fail.
    EXPECT_FALSE(SdlLibrary::Start(VideoDriver::None, &error));
    EXPECT_NE(error.find("already started"), std::string::npos);
    EXPECT_FALSE(Video::Create(VideoOptions{.headless = true, .width = 0, .height = 10}, &error));
}
