/*
 * These tests cover how FontLibrary chooses font files and how it opens them. Discover tries an
 * explicit path first, then the environment variable, then the default folder, and returns either
 * a set of files or nothing with a message. A library built from such a set opens fonts when Get
 * asks for them, which needs SDL started first. The environment is shared by the whole process, so
 * tests that rely on the defaults clear the variables first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "SdlTestSupport.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/SdlLibrary.h"

using namespace Engine::Sdl;

TEST(FontLibrary, FindsDejaVuByDefaultWithItsFaces) {
    ::unsetenv(FontLibrary::kFontVariable);
    std::string error;
    auto files = FontLibrary::Discover("", &error);
    ASSERT_TRUE(files) << error;
    EXPECT_EQ(files->regular, std::string(FontLibrary::kDefaultFolder) + "/DejaVuSans.ttf");
    EXPECT_EQ(files->bold, std::string(FontLibrary::kDefaultFolder) + "/DejaVuSans-Bold.ttf");
    EXPECT_FALSE(files->italic.empty());
}

TEST(FontLibrary, TheEnvironmentChoosesAnotherFontFileOrFolder) {
    const std::string mono = std::string(FontLibrary::kDefaultFolder) + "/DejaVuSansMono.ttf";
    ::setenv(FontLibrary::kFontVariable, mono.c_str(), 1);
    auto files = FontLibrary::Discover("", nullptr);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->regular, mono);
    EXPECT_TRUE(files->bold.empty());  // one file serves every face

    // A folder without the usual family names: its first font in name order.
    SdlTest::TempFolder tmp;
    // The file b.ttf is made before a.ttf, so finding a.ttf below points to name order and not
    // order of creation.
    std::filesystem::copy_file(mono, tmp / "b.ttf");
    std::filesystem::copy_file(mono, tmp / "a.ttf");
    std::ofstream(tmp / "notes.txt") << "not a font";
    ::setenv(FontLibrary::kFontVariable, tmp.Path().c_str(), 1);
    files = FontLibrary::Discover("", nullptr);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->regular, tmp / "a.ttf");

    std::string error;
    ::setenv(FontLibrary::kFontVariable, (tmp / "missing.ttf").c_str(), 1);
    // A path that is set but missing is an error; Discover does not quietly go back to the default
    // folder.
    EXPECT_FALSE(FontLibrary::Discover("", &error));
    EXPECT_NE(error.find("no font found at " + (tmp / "missing.ttf")), std::string::npos) << error;
    // An explicit choice wins over the environment.
    EXPECT_TRUE(FontLibrary::Discover(mono, nullptr));
    ::unsetenv(FontLibrary::kFontVariable);
}

TEST(FontLibrary, KeepsOneOpenFontPerFaceAndSize) {
    // Declared before the font libraries, so it is destroyed after them and SDL outlives the fonts
    // they hold.
    auto sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
    ASSERT_TRUE(sdl);
    FontLibrary fonts(*FontLibrary::Discover(FontLibrary::kDefaultFolder, nullptr));
    TTF_Font* a = fonts.Get(24);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(fonts.Get(24), a);
    EXPECT_NE(fonts.Get(24, true), a);
    EXPECT_NE(fonts.Get(30), a);
    // The three are size 24, size 24 bold and size 30; the repeated request for 24 opened nothing
    // new.
    EXPECT_EQ(fonts.OpenCount(), 3u);
    EXPECT_EQ(TTF_FontHeight(fonts.Get(0)), TTF_FontHeight(fonts.Get(1)));  // sizes below 1 clamp

    // A family without a bold face asks SDL_ttf to embolden the regular one.
    FontLibrary single(FontFiles{fonts.Files().regular, {}, {}, {}});
    EXPECT_EQ(TTF_GetFontStyle(single.Get(20, true)), TTF_STYLE_BOLD);
}

TEST(FontLibrary, CharactersTheFamilyLacksComeFromTheFallbackFont) {
    ::unsetenv(FontLibrary::kFontVariable);
    ::unsetenv(FontLibrary::kFallbackVariable);
    auto files = FontLibrary::Discover("", nullptr);
    ASSERT_TRUE(files);
    // Without a fallback file the checks below would have nothing to open, so the test stops here
    // and says what to install.
    ASSERT_FALSE(files->fallback.empty()) << "install fonts-wqy-microhei (tools/install-deps)";
    auto sdl = SdlLibrary::Start(VideoDriver::None, nullptr);
    ASSERT_TRUE(sdl);
    FontLibrary fonts(*files);
    EXPECT_FALSE(fonts.NeedsFallback(U'A'));
    EXPECT_FALSE(fonts.NeedsFallback(U'é')) << "the family has it";
    EXPECT_TRUE(fonts.NeedsFallback(U'关'));
    EXPECT_TRUE(fonts.NeedsFallback(U'卡'));
    ASSERT_TRUE(fonts.GetFallback(30));
    int w = 0, h = 0;
    // TTF_SizeUTF8 returns 0 on success. Two full-width characters at size 30 measure about 60
    // pixels, so a width above 30 shows that more than one was counted.
    EXPECT_EQ(TTF_SizeUTF8(fonts.GetFallback(30), "关卡", &w, &h), 0);
    EXPECT_GT(w, 30);
}
