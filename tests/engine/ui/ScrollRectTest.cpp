/*
 * Drives a scroll view and a slider with simulated pointer input and stepped frames, then checks
 * positions, velocities and callbacks. Make builds a view that scrolls vertically only. Drag feeds
 * the EventSystem a press, evenly spaced moves and a release with a frame after each, so a drag's
 * speed is its distance over its frame count. The content's anchored y is 0 at the top and grows
 * as the view scrolls towards the end. The slider test needs no scroll view and runs on the plain
 * UITest fixture.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "UIFixture.h"

using namespace Engine;

namespace {

// A 400 x 400 viewport at the screen's lower-left with tall content hung from its top.
struct ScrollView {
    GameObject* view;
    RectTransform* content;
    ScrollRect* scroll;
};

}  // namespace

class ScrollRectTest : public UITest {
protected:
    ScrollView Make(float contentHeight = 1200) {
        auto* view = Box("Scroll View", nullptr, 0, 0, 400, 400);
        view->AddComponent<RectMask>();
        auto* content = GameObject::Create("Content", view->GetTransform())->GetRectTransform();
        // Both anchors lie on the view's top edge and the pivot on the content's own top, so
        // anchored y 0 means the two tops meet, and a width delta of 0 gives the content the
        // view's width. The scroll range is the content height minus 400: 800 by default, 3600 for
        // a height of 4000.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivotRaw({0.5f, 1});
        content->SetSizeDelta({0, contentHeight});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        return {view, content, scroll};
    }

    // Drags from `from` by `by`, in `steps` frames of 1/60 s, and releases.
    void Drag(Vector2 from, Vector2 by, int steps) {
        auto& es = EventSystem::Current();
        es.PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            // Each target is worked out from the start point instead of being summed up, so the
            // last move lands exactly where the release happens.
            es.PointerMove(from + by * (float(i) / float(steps)));
            Frame();
        }
        es.PointerUp(from + by);
        Frame();
    }
};

TEST_F(ScrollRectTest, DragMovesContentThenInertiaDecaysOnTheManualClock) {
    auto sv = Make(4000);
    Frame();
    EXPECT_FLOAT_EQ(sv.scroll->VerticalNormalizedPosition(), 1) << "starts at the top";
    Drag({200, 50}, {0, 300}, 10);  // 1800 px/s upwards; the first 10 px only start the drag
    const float afterDrag = sv.content->AnchoredPosition().y;
    EXPECT_GT(afterDrag, 250);
    const float v0 = sv.scroll->Velocity().y;
    EXPECT_GT(v0, 1000);

    Frame(60);  // one second of coasting: velocity falls to about 13.5 %
    EXPECT_GT(sv.content->AnchoredPosition().y, afterDrag + 300);
    EXPECT_NEAR(sv.scroll->Velocity().y / v0, 0.135, 0.03);
    Frame(600);
    // Multiplying by a decay factor alone would leave a tiny remainder after these ten seconds, so
    // the exact zero holds only if a small velocity is cut off.
    EXPECT_EQ(sv.scroll->Velocity().y, 0);
    const float rest = sv.content->AnchoredPosition().y;
    Frame(10);
    EXPECT_EQ(sv.content->AnchoredPosition().y, rest) << "settled";

    sv.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 0, 0.01);
    sv.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 3600, 0.01);
    // Flung hard towards the end, it comes to rest inside the bounds.
    Drag({200, 50}, {0, -300}, 3);
    // 0.01 of the 3600 px range leaves 36 px to the end, and 300 px in 3 frames is 6000 px/s, so
    // the fling runs past the bound and has to come back to 3600.
    sv.scroll->SetVerticalNormalizedPosition(0.01f);
    Drag({200, 50}, {0, 300}, 3);
    Frame(600);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 3600, 0.5);
}

TEST_F(ScrollRectTest, ElasticPullPastTheTopSpringsBackAndClampedStops) {
    auto sv = Make();
    Drag({200, 350}, {0, -200}, 10);  // pull down past the top
    EXPECT_LT(sv.content->AnchoredPosition().y, 0);
    EXPECT_GT(sv.content->AnchoredPosition().y, -200) << "rubber band: less than the pointer moved";
    Frame(120);
    EXPECT_NEAR(sv.content->AnchoredPosition().y, 0, 0.5);

    sv.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 350}, {0, -200}, 10);
    EXPECT_FLOAT_EQ(sv.content->AnchoredPosition().y, 0);

    sv.scroll->SetInertia(false);
    // 100 px lie well inside the 800 px range, so neither bound can be what stops the content
    // here.
    Drag({200, 50}, {0, 100}, 5);
    const float y = sv.content->AnchoredPosition().y;
    Frame(10);
    EXPECT_FLOAT_EQ(sv.content->AnchoredPosition().y, y) << "no inertia: stops where released";
}

TEST_F(ScrollRectTest, AButtonInsideGetsNoClickWhenThePressBecomesAScroll) {
    auto sv = Make();
    auto* item = Box("Item", sv.content->GetGameObject(), 0, 1100, 400, 100);  // the top row: screen y 300..400
    int clicks = 0;
    item->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    int begins = 0, ends = 0;
    sv.scroll->onBeginDrag.Add([&] { ++begins; });
    sv.scroll->onEndDrag.Add([&] { ++ends; });
    Tap({200, 350});
    EXPECT_EQ(clicks, 1);
    // The tap above began no drag, which is why begins ends at 1. This press travels 50 px, more
    // than the 10 px that start a drag, so it becomes a scroll and its release is no click.
    Drag({200, 350}, {0, 50}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    sv.scroll->StopMovement();
    EXPECT_EQ(sv.scroll->Velocity(), Vector2{});
}

TEST_F(UITest, SliderShowsItsValueAndFollowsThePointer) {
    auto* slider = Box("Slider", nullptr, 0, 0, 200, 20);
    auto* area = GameObject::Create("Fill Area", slider->GetTransform())->GetRectTransform();
    area->Stretch();
    auto* fill = GameObject::Create("Fill", area)->GetRectTransform();
    fill->GetGameObject()->AddComponent<Image>();
    auto* s = slider->AddComponent<Slider>();
    s->SetFillRect(fill);
    s->SetMaxValue(10);
    std::vector<float> seen;
    s->onValueChanged.Add([&](float v) { seen.push_back(v); });
    s->SetValue(2.5f);
    EXPECT_FLOAT_EQ(s->NormalizedValue(), 0.25f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.25f);
    s->SetValue(99);
    EXPECT_FLOAT_EQ(s->Value(), 10);
    s->SetWholeNumbers(true);
    Tap({150, 10});
    EXPECT_FLOAT_EQ(s->Value(), 8);  // 150 of 200 is 7.5, rounded
    s->SetValueWithoutNotify(1);
    // One entry for each reported change: 2.5, then the clamped 10 instead of 99, then 8 from the
    // tap. Turning on whole numbers at 10 reports nothing, and neither does the silent 1.
    EXPECT_EQ(seen, (std::vector<float>{2.5f, 10, 8}));
}
