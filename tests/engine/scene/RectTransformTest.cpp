/*
 * Checks where UI rectangles land in world space under changes to anchors, offsets, pivot, parent
 * scale and rotation, screen size and safe area. A test builds a small parent and child tree, sets
 * layout values through the setters, then compares the resulting world rect or position with
 * numbers worked out by hand. Screen is set through static calls, so the canvas tests choose their
 * resolution before they build anything.
 */
#include <gtest/gtest.h>

#include "engine/screen/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "SceneFixture.h"

using namespace Engine;

namespace {

RectTransform* MakeRect(const char* name, Transform* parent, Vector2 size) {
    auto* rt = GameObject::Create(name, parent, TransformKind::Rect)->GetRectTransform();
    rt->SetSizeDelta(size);
    return rt;
}

// World rects are x, y of the lower-left corner plus a size. The checks are non-fatal, so one bad
// rect reports each wrong component.
void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

}  // namespace

// A 1000 x 500 parent at the origin with a centred pivot: its rect spans (-500,-250)..(500,250).
TEST_F(SceneTest, AnchorsOffsetsPivotAndSizeDeltaPlaceTheRect) {
    auto* parent = MakeRect("P", nullptr, {1000, 500});
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect world;  // expected world rect
    };
    // A size is the anchor span plus the size delta: in "stretch with insets" the width is 1000 -
    // 20 = 980. In the last row the pivot is the top edge, at 250 - 10 = 240, so the rect starts
    // at 240 - 80 = 160.
    const Case cases[] = {
        {"centre anchor, centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"centre anchor moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
        {"lower-left anchor, lower-left pivot", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}, {-495, -245, 100, 50}},
        {"top-right anchor, top-right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {400, 200, 100, 50}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {-490, -230, 980, 460}},
        {"stretch across, fixed height at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, {-500, 160, 1000, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rt = MakeRect("C", parent, {0, 0});
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivotRaw(c.pivot);
        rt->SetAnchoredPosition(c.anchored);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRect(rt->WorldRect(), c.world.x, c.world.y, c.world.width, c.world.height);
    }
}

TEST_F(SceneTest, OffsetsMinMaxRoundTripAndFollowTheParentSize) {
    auto* parent = MakeRect("P", nullptr, {1000, 500});
    auto* rt = MakeRect("C", parent, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
    // Left is -500 + 10 = -490 and right is 500 - 30 = 470, hence 960 wide; vertically -230 to 210
    // gives 440.
    ExpectRect(rt->WorldRect(), -490, -230, 960, 440);
    parent->SetSizeDelta({2000, 500});  // stretched children follow
    ExpectRect(rt->WorldRect(), -990, -230, 1960, 440);

    rt->SetPivot({0, 0});  // moving the pivot this way keeps the rect in place
    ExpectRect(rt->WorldRect(), -990, -230, 1960, 440);
    // The anchors still span the 2000-wide parent, so a width of 100 needs a size delta of -1900.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->GetRect().width, 100, 1e-3);
}

TEST_F(SceneTest, WorldPointsGoThroughScaleAndRotation) {
    auto* parent = MakeRect("P", nullptr, {200, 200});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalRotationZ(90);
    parent->SetAnchoredPosition({100, 0});
    auto* child = MakeRect("C", parent, {10, 10});
    child->SetAnchoredPosition({10, 0});
    // (10, 0) turned 90 degrees is (0, 10); doubled (0, 20); moved (100, 20).
    EXPECT_NEAR(child->Position().x, 100, 1e-3);
    EXPECT_NEAR(child->Position().y, 20, 1e-3);
    // Mapping the child's own world position back must give its local origin.
    const Vector3 local = child->InverseTransformPoint({100, 20, 0});
    EXPECT_NEAR(local.x, 0, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);
    // Backwards through the parent: (100, 40) less (100, 0) is (0, 40), halved (0, 20), turned
    // back 90 degrees (20, 0).
    child->SetPosition({100, 40, 0});
    EXPECT_NEAR(child->AnchoredPosition().x, 20, 1e-3);
}

TEST_F(SceneTest, RootCanvasFollowsScreenAndScaler) {
    Screen::SetResolution(1080, 2400);
    auto* go = GameObject::Create("UIRoot", nullptr, TransformKind::Rect);
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0);
    auto* canvas = go->AddComponent<Canvas>();
    // Match 0 takes the width alone: 1080 / 1080 = 1, whatever the height.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.f);
    ExpectRect(go->GetRectTransform()->WorldRect(), 0, 0, 1080, 2400);

    Screen::UseTablet();  // 1536 x 2048, matched on width: scale 1536/1080
    scaler->SetReferenceResolution({1536, 2048});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.f);
    scaler->SetMatchWidthOrHeight(1);
    scaler->SetReferenceResolution({1080, 1920});
    EXPECT_NEAR(canvas->ScaleFactor(), 2048.f / 1920.f, 1e-5);
    // The local rect is in canvas units, 2048 / (2048 / 1920) = 1920, while the world rect below
    // stays in screen pixels.
    EXPECT_NEAR(go->GetRectTransform()->GetRect().height, 1920, 1e-2);
    ExpectRect(go->GetRectTransform()->WorldRect(), 0, 0, 1536, 2048);
}

// The window manager lays its root out in the safe area: with (top, bottom) = (0, 150) on a
// 2400-pixel phone whose safe area reaches y 2320, the offsets are (0, -80) above, (0, 150) below.
TEST_F(SceneTest, SafeAreaArithmeticPlacesAStretchedRoot) {
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea({0, 0, 1080, 2320});
    auto* canvas = GameObject::Create("UIRoot", nullptr, TransformKind::Rect);
    // With no scaler here, one canvas unit is expected to be one pixel, so pixel offsets can be
    // used directly.
    canvas->AddComponent<Canvas>();
    auto* safe = GameObject::Create("SafeArea", canvas->GetTransform())->GetRectTransform();
    safe->SetAnchors({0, 0}, {1, 1});
    const Rect area = Screen::SafeArea();
    const float top = 0, bottom = 150, H = float(Screen::Height());
    // The max offset is measured down from the parent's top edge: 2320 - 0 - 2400 = -80.
    safe->SetOffsetMax({0, std::trunc(area.y + area.height) - top - H});
    safe->SetOffsetMin({0, area.y + bottom});
    EXPECT_EQ(safe->OffsetMax(), Vector2(0, -80));
    EXPECT_EQ(safe->OffsetMin(), Vector2(0, 150));
    // The height left is 2400 - 80 - 150 = 2170.
    ExpectRect(safe->WorldRect(), 0, 150, 1080, 2170);
}
