#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The classic easing curves. Every curve maps 0 to 0 and 1 to 1 exactly; Back and Elastic
// overshoot in between.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

namespace Eases {

// Eased progress for t in [0, 1]; t outside is clamped.
float Evaluate(Ease ease, float t);
std::string_view Name(Ease ease);
// Parses the name as written above ("OutCubic"); nullopt when unknown.
std::optional<Ease> Parse(std::string_view name);

}  // namespace Eases
}  // namespace Engine
