#pragma once
// Ease: the easing curves of the Penner set. Evaluate maps a fraction of a tween's time to a
// fraction of its way; Back and Elastic leave [0, 1] on the way and come back, Bounce touches
// the end before settling. The ends are exact: 0 maps to 0 and 1 to 1.
#include <cstdint>

namespace engine {

// In/Out/InOut triples in a fixed order (Evaluate relies on it).
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased fraction of the way at fraction `t` of the time; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

}  // namespace engine
