#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "SdlTestSupport.h"
#include "UiFrame.h"
#include "engine/assets/Sprite.h"
#include "engine/runtime/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace Engine;
using SdlTest::UiFrame;

namespace {

Image* Fill(GameObject* o, Color c) {
    auto* img = o->AddComponent<Image>();
    img->SetColor(c);
    return img;
}

// A PNG whose pixels come from f(x, y).
template <class F>
void WritePng(const std::string& path, int w, int h, F f) {
    Sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Color c = f(x, y);
            auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0);
}

}  // namespace

TEST(UiRenderer, ShapesKeepTheirOutlines) {
    UiFrame f;
    Fill(f.Box("Rect", 10, 10, 60, 40), Color::Red());
    auto* rounded = Fill(f.Box("Rounded", 100, 10, 80, 80), Color::Green());
    rounded->SetShape(Image::Shape::RoundedRectangle);
    rounded->SetCornerRadius(30);
    Fill(f.Box("Circle", 10, 100, 80, 80), Color::Blue())->SetShape(Image::Shape::Circle);
    f.Frame();

    EXPECT_TRUE(f.At(40, 30).Near(255, 0, 0));
    EXPECT_TRUE(f.At(5, 5).Near(0, 0, 0));  // the cleared frame
    EXPECT_TRUE(f.At(71, 30).Near(0, 0, 0));
    // A rounded corner leaves its rect's corner pixel empty but fills the edge middles.
    EXPECT_TRUE(f.At(101, 11).Near(0, 0, 0));
    EXPECT_TRUE(f.At(140, 11).Near(0, 255, 0));
    EXPECT_TRUE(f.At(101, 50).Near(0, 255, 0));
    EXPECT_TRUE(f.At(140, 50).Near(0, 255, 0));
    // A circle fills its centre and its edge middles, not its rect's corners.
    EXPECT_TRUE(f.At(50, 140).Near(0, 0, 255));
    EXPECT_TRUE(f.At(12, 140).Near(0, 0, 255));
    EXPECT_TRUE(f.At(14, 104).Near(0, 0, 0));

    // Shape masks are made once and reused by later frames.
    const size_t made = f.Backend().Ui().Textures().Count();
    EXPECT_GE(made, 2u);
    f.Frame();
    EXPECT_EQ(f.Backend().Ui().Textures().Count(), made);
}

TEST(UiRenderer, RotationScaleMasksAndGroupAlphaApply) {
    UiFrame f;
    // A square turned 45 degrees about its centre reaches beyond its own rect along the axes.
    GameObject* turned = f.Box("Turned", 40, 40, 40, 40);
    turned->GetRectTransform()->SetPivot({0.5f, 0.5f});
    turned->GetTransform()->SetLocalRotationZ(45);
    Fill(turned, Color::White());
    // Scaled twice its size about its lower-left corner.
    GameObject* scaled = f.Box("Scaled", 120, 160, 20, 20);
    scaled->GetTransform()->SetLocalScale({2, 2, 1});
    Fill(scaled, Color::Red());
    // A mask clips a child that spills out of it.
    GameObject* mask = f.Box("Mask", 120, 20, 40, 40);
    mask->AddComponent<RectMask>();
    Fill(f.Box("Spill", 100, 0, 80, 80, mask), Color::Green());
    // Half alpha through a canvas group.
    GameObject* group = f.Box("Group", 10, 150, 40, 40);
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Fill(group, Color::Red());
    f.Frame();

    EXPECT_TRUE(f.At(60, 60).Near(255, 255, 255));
    EXPECT_TRUE(f.At(60, 33).Near(255, 255, 255));  // above the unturned square's top edge
    EXPECT_TRUE(f.At(41, 41).Near(0, 0, 0));        // its unturned corner
    EXPECT_TRUE(f.At(150, 150).Near(255, 0, 0));    // grown upwards from the lower-left corner
    EXPECT_TRUE(f.At(121, 121).Near(0, 0, 0));
    EXPECT_TRUE(f.At(140, 40).Near(0, 255, 0));
    EXPECT_TRUE(f.At(110, 40).Near(0, 0, 0));  // inside the child, outside the mask
    EXPECT_TRUE(f.At(140, 70).Near(0, 0, 0));
    EXPECT_TRUE(f.At(30, 170).Near(128, 0, 0, 3));
}

TEST(UiRenderer, OverrideSortingDrawsANestedCanvasOnTop) {
    UiFrame f;
    GameObject* top = f.Box("Top", 20, 20, 100, 100);
    auto* canvas = top->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(5);
    Fill(top, Color::Blue());
    Fill(f.Box("Later", 60, 60, 100, 100), Color::Red());  // later in the hierarchy, lower in sorting
    f.Frame();
    EXPECT_TRUE(f.At(80, 80).Near(0, 0, 255));
    EXPECT_TRUE(f.At(140, 140).Near(255, 0, 0));

    canvas->SetSortingOrder(-5);
    f.Frame();
    EXPECT_TRUE(f.At(80, 80).Near(255, 0, 0));
}

TEST(UiRenderer, PicturesDrawUprightNineSlicedAndFilled) {
    SdlTest::TempFolder tmp;
    // Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
    WritePng(tmp / "quads.png", 2, 2, [](int x, int y) {
        return y == 0 ? (x == 0 ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255})
                      : (x == 0 ? SDL_Color{0, 0, 255, 255} : SDL_Color{255, 255, 255, 255});
    });
    // A 10-pixel red frame around a green middle.
    WritePng(tmp / "frame.png", 30, 30, [](int x, int y) {
        bool edge = x < 10 || y < 10 || x >= 20 || y >= 20;
        return edge ? SDL_Color{255, 0, 0, 255} : SDL_Color{0, 255, 0, 255};
    });
    UiFrame f;
    auto* quads = Fill(f.Box("Quads", 0, 0, 100, 100), Color::White());
    quads->SetSprite(Sprite::FromTexture("quads", tmp / "quads.png", Rect(0, 0, 2, 2)));
    auto* sliced = Fill(f.Box("Sliced", 100, 0, 100, 60), Color::White());
    sliced->SetSprite(Sprite::FromTexture("frame", tmp / "frame.png", Rect(0, 0, 30, 30), SpriteBorder{10, 10, 10, 10}));
    sliced->SetType(Image::Type::Sliced);
    auto* bar = Fill(f.Box("Bar", 100, 100, 100, 40), Color::Red());
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    auto* pie = Fill(f.Box("Pie", 100, 150, 50, 50), Color::Green());
    pie->SetType(Image::Type::Filled);
    pie->SetFillMethod(Image::FillMethod::Radial360);
    pie->SetFillOrigin(2);  // from the top, clockwise: the upper-right quarter
    pie->SetFillAmount(0.25f);
    f.Frame();

    EXPECT_TRUE(f.At(25, 25).Near(255, 0, 0));
    EXPECT_TRUE(f.At(75, 25).Near(0, 255, 0));
    EXPECT_TRUE(f.At(25, 75).Near(0, 0, 255));
    EXPECT_TRUE(f.At(75, 75).Near(255, 255, 255));
    // Borders keep their 10 pixels while the middle stretches.
    EXPECT_TRUE(f.At(105, 30).Near(255, 0, 0));
    EXPECT_TRUE(f.At(115, 30).Near(0, 255, 0));
    EXPECT_TRUE(f.At(185, 30).Near(0, 255, 0));
    EXPECT_TRUE(f.At(195, 30).Near(255, 0, 0));
    EXPECT_TRUE(f.At(150, 55).Near(255, 0, 0));
    EXPECT_TRUE(f.At(110, 120).Near(255, 0, 0));
    EXPECT_TRUE(f.At(130, 120).Near(0, 0, 0));
    EXPECT_TRUE(f.At(135, 160).Near(0, 255, 0));
    EXPECT_TRUE(f.At(115, 160).Near(0, 0, 0));
    EXPECT_TRUE(f.At(135, 190).Near(0, 0, 0));
}

TEST(UiRenderer, TextIsDrawnInItsRectAndRenderedOnlyWhenItChanges) {
    UiFrame f;
    GameObject* o = f.Box("Label", 10, 10, 180, 60);
    auto* text = o->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText("Hi <color=#ff0000>there</color>");
    f.Frame();
    auto& cache = f.Backend().Ui().Texts();
    const uint64_t first = cache.Rendered();
    EXPECT_GE(first, 2u);  // at least one run a colour
    int lit = 0, red = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) {
            auto p = f.At(x, y);
            if (p.r + p.g + p.b == 0) continue;
            ++lit;
            if (p.r > 200 && p.g < 60) ++red;
            EXPECT_TRUE(x >= 10 && x < 190 && y >= 10 && y < 70) << x << "," << y;
        }
    EXPECT_GT(lit, 100);
    EXPECT_GT(red, 30);

    f.Frame();
    f.Frame();
    EXPECT_EQ(cache.Rendered(), first);
    text->SetText("Hi <color=#ff0000>you</color>");
    f.Frame();
    EXPECT_EQ(cache.Rendered(), first + 1);  // only the changed word is drawn anew
}

TEST(UiRenderer, APictureThatCannotBeReadIsSkippedAndLoggedOnce) {
    UiFrame f;
    LogCapture log;
    auto* img = Fill(f.Box("Broken", 0, 0, 50, 50), Color::White());
    img->SetSprite(Sprite::FromTexture("missing", "/nonexistent/x.png", Rect(0, 0, 4, 4)));
    f.Frame();
    f.Frame();
    EXPECT_TRUE(f.At(25, 25).Near(0, 0, 0));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

// Large shapes are drawn as fills where they cover their pixels whole and blended only near the
// rim: no row or column of the inside may be left out where the pieces meet, none outside drawn.
TEST(UiRenderer, ShapesDrawnInPiecesLeaveNoSeam) {
    UiFrame f(240, 240);
    auto* rounded = Fill(f.Box("Rounded", 10.5f, 10.25f, 75, 75), Color::Green());
    rounded->SetShape(Image::Shape::RoundedRectangle);
    rounded->SetCornerRadius(12);
    auto* wide = Fill(f.Box("Wide", 100, 20, 130, 41), Color::Green());
    wide->SetShape(Image::Shape::RoundedRectangle);
    wide->SetCornerRadius(20);
    Fill(f.Box("Circle", 20.5f, 100, 121, 121), Color::Blue())->SetShape(Image::Shape::Circle);
    f.Frame();

    // Signed distance of a pixel centre from a rounded rect's outline (negative inside).
    auto from = [](float x0, float y0, float w, float h, float radius, int x, int y) {
        const float px = float(x) + 0.5f - (x0 + w / 2), py = float(y) + 0.5f - (y0 + h / 2);
        const float qx = std::fabs(px) - (w / 2 - radius), qy = std::fabs(py) - (h / 2 - radius);
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 240; ++x) {
            const float green = std::min(from(10.5f, 10.25f, 75, 75, 12, x, y), from(100, 20, 130, 41, 20, x, y));
            const float blue = from(20.5f, 100, 121, 121, 60.5f, x, y);
            if (green <= -1.5f) wrong += !f.At(x, y).Near(0, 255, 0);
            else if (blue <= -1.5f) wrong += !f.At(x, y).Near(0, 0, 255);
            else if (green >= 1.5f && blue >= 1.5f) wrong += !f.At(x, y).Near(0, 0, 0);
        }
    EXPECT_EQ(wrong, 0);
}

TEST(UiRenderer, APictureHeldInMemoryIsDrawnWhole) {
    // Left half red, right half blue, rows top to bottom as decoded.
    Texture2D image(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.SetPixel(x, y, x < 2 ? Texture2D::Rgba{255, 0, 0, 255} : Texture2D::Rgba{0, 0, 255, 255});
    auto sprite = Sprite::FromImage("downloaded", std::make_shared<Texture2D>(std::move(image)));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Size().x, 4);
    EXPECT_EQ(sprite->Size().y, 2);
    EXPECT_FLOAT_EQ(sprite->Pivot().y, 0.5f);
    EXPECT_EQ(Sprite::FromImage("empty", std::make_shared<Texture2D>()), nullptr);

    UiFrame f;
    Fill(f.Box("Picture", 0, 0, 100, 50), Color::White())->SetSprite(sprite);
    f.Frame();
    EXPECT_TRUE(f.At(20, 25).Near(255, 0, 0));
    EXPECT_TRUE(f.At(80, 25).Near(0, 0, 255));
}

// The frame starts at the last thing that hides it whole; anything that lets the frame show
// through (alpha, a transparent pixel, a mask, a shape) leaves what is under it drawn.
TEST(UiRenderer, OnlyWhatCoversTheWholeFrameOpaquelyHidesWhatIsUnderIt) {
    SdlTest::TempFolder tmp;
    WritePng(tmp / "solid.png", 4, 4, [](int, int) { return SDL_Color{0, 0, 255, 255}; });
    WritePng(tmp / "holed.png", 4, 4, [](int x, int y) {
        return x == 0 && y == 0 ? SDL_Color{0, 0, 0, 0} : SDL_Color{0, 0, 255, 255};
    });
    struct Case {
        const char* name;
        std::function<void(UiFrame&, GameObject*)> cover;
        bool redShows;
    } cases[] = {
        {"opaque fill", [](UiFrame&, GameObject* o) { Fill(o, Color::Blue()); }, false},
        {"opaque picture", [&](UiFrame&, GameObject* o) {
             Fill(o, Color::White())->SetSprite(Sprite::FromTexture("solid", tmp / "solid.png", Rect(0, 0, 4, 4)));
         }, false},
        {"half alpha", [](UiFrame&, GameObject* o) {
             o->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
             Fill(o, Color::Blue());
         }, true},
        {"picture with a hole", [&](UiFrame&, GameObject* o) {
             Fill(o, Color::White())->SetSprite(Sprite::FromTexture("holed", tmp / "holed.png", Rect(0, 0, 4, 4)));
         }, true},
        {"rounded", [](UiFrame&, GameObject* o) {
             auto* img = Fill(o, Color::Blue());
             img->SetShape(Image::Shape::RoundedRectangle);
             img->SetCornerRadius(40);
         }, true},
        {"masked to its lower half", [](UiFrame& f, GameObject* o) {
             GameObject* mask = f.Box("Mask", 0, 100, 200, 100, o);
             mask->AddComponent<RectMask>();
             Fill(f.Box("Inside", 0, 0, 200, 200, mask), Color::Blue());
         }, true},
    };
    for (const Case& c : cases) {
        UiFrame f;
        Fill(f.Box("Red", 0, 0, 30, 30), Color::Red());
        c.cover(f, f.Box("Cover", 0, 0, 200, 200));
        f.Frame();
        EXPECT_EQ(f.At(2, 2).r > 60, c.redShows) << c.name;
        EXPECT_TRUE(f.At(150, 150).Near(0, 0, 255, c.redShows ? 130 : 8)) << c.name;
    }
}

TEST(UiRenderer, WhatACoverHidesIsMadeReadyUnseenAndShowsWithNothingNewToMake) {
    UiFrame f;
    GameObject* label = f.Box("Label", 10, 10, 180, 60);
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText("Under the cover");
    auto* disc = Fill(f.Box("Disc", 20, 120, 60, 60), Color::Red());
    disc->SetShape(Image::Shape::Circle);
    GameObject* cover = f.Box("Cover", 0, 0, 200, 200);
    Fill(cover, Color::Blue());
    f.Frame();
    auto& cache = f.Backend().Ui().Texts();
    const uint64_t made = cache.Rendered();
    EXPECT_GE(made, 1u) << "the hidden text was made ready";
    for (int y = 0; y < 200; y += 5)
        for (int x = 0; x < 200; x += 5) ASSERT_TRUE(f.At(x, y).Near(0, 0, 255, 8)) << "drawn through the cover at " << x << "," << y;
    // Drawn frames, longer than an unused run is kept: a spinner turns on the cover.
    auto* spinner = Fill(f.Box("Spinner", 150, 150, 10, 10, cover), Color::White());
    for (int i = 0; i < 200; ++i) {
        spinner->SetColor(Color::FromBytes(uint8_t(i), 200, 200));
        f.Frame();
    }
    cover->SetActive(false);
    f.Frame();
    EXPECT_EQ(cache.Rendered(), made) << "the uncovered frame made its text anew";
    EXPECT_GT(f.At(50, 150).r, 200) << "the disc shows";
}

// Text, shapes and large pictures are kept in the colours they are drawn in; a colour that
// changes every frame is still drawn right each frame.
TEST(UiRenderer, AColourThatChangesEveryFrameIsDrawnEachFrame) {
    SdlTest::TempFolder tmp;
    WritePng(tmp / "white.png", 256, 256, [](int, int) { return SDL_Color{255, 255, 255, 255}; });
    UiFrame f;
    auto* picture = Fill(f.Box("Picture", 0, 0, 60, 60), Color::White());
    picture->SetSprite(Sprite::FromTexture("white", tmp / "white.png", Rect(0, 0, 256, 256)));
    auto* rounded = Fill(f.Box("Rounded", 70, 0, 60, 60), Color::White());
    rounded->SetShape(Image::Shape::RoundedRectangle);
    rounded->SetCornerRadius(20);
    auto* label = f.Box("Label", 0, 100, 200, 100)->AddComponent<Text>();
    label->SetFontSize(90);
    label->SetText("##########");
    const Color colours[] = {Color::Red(), Color::Green(), Color::Blue(), Color::FromBytes(200, 100, 50),
                             Color::FromBytes(40, 220, 180), Color::Red(), Color::FromBytes(90, 90, 250)};
    for (const Color& c : colours) {
        picture->SetColor(c);
        rounded->SetColor(c);
        label->SetColor(c);
        f.Frame();
        const int r = int(std::lround(c.r * 255)), g = int(std::lround(c.g * 255)), b = int(std::lround(c.b * 255));
        EXPECT_TRUE(f.At(30, 30).Near(r, g, b, 2)) << r << "," << g << "," << b;
        EXPECT_TRUE(f.At(74, 4).Near(0, 0, 0)) << "the rounded corner";
        EXPECT_TRUE(f.At(100, 30).Near(r, g, b, 2));
        int inColour = 0;
        for (int y = 100; y < 200; ++y)
            for (int x = 0; x < 200; ++x) inColour += f.At(x, y).Near(r, g, b, 2);
        EXPECT_GT(inColour, 200) << r << "," << g << "," << b;
    }
}
