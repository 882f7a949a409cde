/*
 * Runs the program headless with --screenshot and judges the image files it writes. Read() reduces
 * an image to its size, its number of colours and the share of the commonest one, which is enough
 * to tell a drawn screen from a blank one without a reference picture. Runs that share a data
 * folder act as successive launches by the same player.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <map>

#include "SdlTestSupport.h"
#include "engine/sdl/SdlHandles.h"

using SdlTest::RunCommand;
using SdlTest::TempFolder;

namespace {

struct Picture {
    int width = 0, height = 0;
    size_t colours = 0;
    // It starts at 1, as for a picture of one colour, so an image that failed to load also fails
    // the blank check.
    double dominantShare = 1;  // share of the pixels that have the commonest colour
};

Picture Read(const std::string& path) {
    Picture p;
    Engine::Sdl::SurfacePtr loaded(IMG_Load(path.c_str()));
    // An unreadable file gives a size of 0 x 0, and the callers' size checks then fail.
    if (!loaded) return p;
    // The conversion fixes the pixel size at 4 bytes, which the loop below needs. Rows are found
    // by pitch because SDL may pad them.
    Engine::Sdl::SurfacePtr s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    p.width = s->w;
    p.height = s->h;
    std::map<uint32_t, size_t> counts;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            ++counts[*reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4)];
    size_t most = 0;
    for (auto& [c, n] : counts) most = std::max(most, n);
    p.colours = counts.size();
    // For 540 x 960 there are 518400 pixels, so the limit of 0.97 is reached when about 502848 of
    // them share one colour.
    p.dominantShare = double(most) / double(s->w * s->h);
    return p;
}

std::string Clueway(const std::string& args) { return SdlTest::CluewayPath() + " " + args; }

}  // namespace

TEST(CluewayScreenshot, HeadlessRunWritesTheFrameOfThatMoment) {
    TempFolder tmp;
    auto r = RunCommand(Clueway("--headless --screenshot " + (tmp / "phone.png") + " --at 0.5 --data-dir " + (tmp / "data")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture phone = Read(tmp / "phone.png");
    EXPECT_EQ(phone.width, 540);
    EXPECT_EQ(phone.height, 960);
    // Not blank: several colours, none of which covers nearly everything.
    EXPECT_GT(phone.colours, 8u);
    EXPECT_LT(phone.dominantShare, 0.97);

    r = RunCommand(Clueway("--headless --tablet --screenshot " + (tmp / "tablet.png") + " --at 0 --data-dir " + (tmp / "data")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture tablet = Read(tmp / "tablet.png");
    EXPECT_EQ(tablet.width, 720);
    EXPECT_EQ(tablet.height, 960);
}

// A first launch plays level 1; the next launch of the same player opens the login scene.
TEST(CluewayScreenshot, TheLoginSceneOfAReturningGuest) {
    TempFolder tmp;
    // The run may end at the very moment of the screenshot; only an earlier end is refused.
    auto r = RunCommand(Clueway("--headless --seconds 4 --screenshot " + (tmp / "first.png") + " --at 4 --data-dir " +
                                (tmp / "data")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The data folder must be the one from the first run, or this would be another first launch.
    r = RunCommand(Clueway("--headless --screenshot " + (tmp / "login.png") + " --at 4 --data-dir " + (tmp / "data")));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    Picture login = Read(tmp / "login.png");
    EXPECT_EQ(login.width, 540);
    EXPECT_EQ(login.height, 960);
    EXPECT_GT(login.colours, 8u);
    EXPECT_LT(login.dominantShare, 0.97);
    Picture first = Read(tmp / "first.png");
    // The screens are told apart by their number of distinct colours, not pixel by pixel.
    EXPECT_NE(first.colours, login.colours) << "the second launch shows the same screen as the first";
}

TEST(CluewayScreenshot, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TempFolder tmp;
    // The folders above the file do not exist, and the failed write must show in the exit code as
    // well as in the message.
    auto r = RunCommand(Clueway("--headless --screenshot " + (tmp / "no/folder/shot.png") + " --at 0.1 --data-dir " + (tmp / "data")));
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.output.find("could not write " + (tmp / "no/folder/shot.png")), std::string::npos) << r.output;
}
