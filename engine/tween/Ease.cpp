/*
 * Computes easing curves and converts between curves and their names. Evaluate settles the ends
 * and passes only values strictly between 0 and 1 to Raw, which holds one formula per curve. Name
 * and Parse share a table indexed by the enum's value, so the enum and the table must keep the
 * same order.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Eases {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackC1 = 1.70158f;
constexpr float BackC2 = BackC1 * 1.525f;
// One more than BackC1, so that InBack ends at 2.70158 - 1.70158 = 1.
constexpr float BackC3 = BackC1 + 1.f;

// Four parabolas of equal steepness, each shifted so that it meets its neighbours at height 1.
// Since n is d squared, the first reaches 1 at t = 1/2.75. The second bottoms out at 0.75 when t =
// 1.5/2.75, and the last ends at 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Expects t inside (0, 1): InExpo would give about 0.001 at 0, and the circular curves would take
// the root of a negative number beyond 1.
float Raw(Ease e, float t) {
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * Pi / 2.f);
        case Ease::OutSine: return std::sin(t * Pi / 2.f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.f) / 2.f;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        // As in the other InOut curves, the halves must agree at the middle: 2 * 0.25 and 1 - 1/2
        // both give 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8.f * std::pow(t, 4.f) : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InQuint: return std::pow(t, 5.f);
        case Ease::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
        case Ease::InOutQuint: return t < 0.5f ? 16.f * std::pow(t, 5.f) : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
        case Ease::InExpo: return std::pow(2.f, 10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::pow(2.f, -10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
        case Ease::InElastic:
            return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * (2.f * Pi / 3.f));
        case Ease::OutElastic:
            return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * (2.f * Pi / 3.f)) + 1.f;
        case Ease::InOutElastic: {
            constexpr float c5 = 2.f * Pi / 4.5f;
            return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f
                            : std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c5) / 2.f + 1.f;
        }
        // The squared term wins early on, which makes the curve dip below zero first: at t = 0.4
        // it is about -0.1.
        case Ease::InBack: return BackC3 * t * t * t - BackC1 * t * t;
        case Ease::OutBack: return 1.f + BackC3 * std::pow(t - 1.f, 3.f) + BackC1 * std::pow(t - 1.f, 2.f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((BackC2 + 1.f) * 2.f * t - BackC2)) / 2.f
                            : (std::pow(2.f * t - 2.f, 2.f) * ((BackC2 + 1.f) * (t * 2.f - 2.f) + BackC2) + 2.f) / 2.f;
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a complete bounce at half height, the first one mirrored. At t =
            // 0.25, OutBounce(0.5) is 0.765625, so the result is about 0.117.
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enum, which then behaves as Linear.
    return t;
}

// The size comes from the last enumerator, so a surplus name fails to compile, but a swapped pair
// does not and would mislabel both curves.
constexpr std::array<std::string_view, size_t(Ease::InOutBounce) + 1> Names = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
};

}  // namespace

// The first test is negated so that NaN, which fails every comparison, also returns 0 instead of
// reaching the formulas.
float Evaluate(Ease ease, float t) {
    // The exponential and elastic formulas miss the endpoints by a hair; callers rely on exact ends.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return Raw(ease, t);
}

std::string_view Name(Ease ease) {
    // A negative value becomes a huge index here, so the one bound check below covers both
    // directions.
    auto i = size_t(ease);
    return i < Names.size() ? Names[i] : std::string_view("Linear");
}

// The match is exact, including case: "outcubic" gives nullopt.
std::optional<Ease> Parse(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name) return Ease(i);
    return std::nullopt;
}

}  // namespace Engine::Eases
