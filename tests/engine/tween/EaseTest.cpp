/*
 * Checks the easing curves in two ways. One table lists the curves for a sweep of the rules they
 * share: exact ends, clamping, no jump near the ends, and a name that parses back to the same
 * curve. A second table pins single points worked out by hand, so a curve with correct ends but
 * the wrong shape still fails.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using Engine::Ease;

namespace {

const Ease AllEases[] = {
    Ease::Linear,     Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,    Ease::InOutBack,    Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(std::string(Engine::Eases::Name(e)));
        EXPECT_EQ(Engine::Eases::Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Engine::Eases::Evaluate(e, 1.f), 1.f);
        // Clamped outside the range.
        EXPECT_EQ(Engine::Eases::Evaluate(e, -0.5f), 0.f);
        EXPECT_EQ(Engine::Eases::Evaluate(e, 2.f), 1.f);
        // Continuous near the ends: the exponential and elastic formulas have no jump there.
        EXPECT_NEAR(Engine::Eases::Evaluate(e, 0.0001f), 0.f, 0.02f);
        // The steepest ends set the tolerance: InCirc at 0.9999 gives 1 - sqrt(1 - 0.9998), about
        // 0.986, which 0.02 lets through and 0.01 would not.
        EXPECT_NEAR(Engine::Eases::Evaluate(e, 0.9999f), 1.f, 0.02f);
        EXPECT_EQ(Engine::Eases::Parse(Engine::Eases::Name(e)), e);
    }
    EXPECT_FALSE(Engine::Eases::Parse("OutWobble"));
}

TEST(Ease, MidpointsHaveTheShapeOfTheirFamily) {
    struct Case {
        Ease ease;
        float at, expected;
    };
    // Each point has a simple closed result: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, OutSine at
    // 1/3 is sin(30 degrees) = 0.5, and OutBounce first touches 1 at 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 1.f / 2.75f, 1.f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutSine, 1.f / 3.f, 0.5f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::string(Engine::Eases::Name(c.ease)));
        EXPECT_NEAR(Engine::Eases::Evaluate(c.ease, c.at), c.expected, 1e-5f);
    }
    // Back overshoots past the end before settling; InBack dips below the start.
    EXPECT_GT(Engine::Eases::Evaluate(Ease::OutBack, 0.7f), 1.f);
    EXPECT_LT(Engine::Eases::Evaluate(Ease::InBack, 0.3f), 0.f);
}
