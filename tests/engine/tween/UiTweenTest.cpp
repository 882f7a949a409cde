/*
 * Checks fades and colour tweens on UI components, stepping the clock and the frame loop by hand.
 * It reads both components halfway and at the end, then destroys a graphic during its fade.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

using namespace Engine;

TEST(UiTween, FadesAndColoursReachTheirEndsAndDieWithTheirGraphic) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    auto* go = GameObject::Create("Panel", nullptr, TransformKind::Rect);
    auto* group = go->AddComponent<CanvasGroup>();
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color::Black());
    Tweens::Fade(group, 0.f, 0.5f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color(1, 0.5f, 0, 0.5f), 0.5f).SetEase(Ease::Linear);
    // Fifteen frames are 0.25 s, half of each tween. The clock moves before Tick so the frame sees
    // the new time. Green goes from 0 to 0.5 and reads 0.25; alpha goes from 1 to 0.5 and reads
    // 0.75.
    for (int i = 0; i < 15; ++i) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-3f);
    EXPECT_NEAR(image->GetColor().g, 0.25f, 1e-3f);
    EXPECT_NEAR(image->GetColor().a, 0.75f, 1e-3f);
    for (int i = 0; i < 15; ++i) {
        clock->Advance(1.0 / 60);
        FrameLoop::Tick();
    }
    EXPECT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 0.5f));

    auto fade = Tweens::Fade(static_cast<Graphic*>(image), 0.f, 1.f);
    // Only the component goes, not its object; the fade ends on the next tick.
    Object::Destroy(image);
    clock->Advance(1.0 / 60);
    FrameLoop::Tick();
    EXPECT_FALSE(fade.IsActive());
    Scene::DestroyAll();
}
