#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Family : uint8_t { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

// Penner's overshoot for Back: a 10% overshoot; the in-out form overshoots as much per half.
constexpr float BackOvershoot = 1.70158f;
constexpr float InOutBackOvershoot = BackOvershoot * 1.525f;
// Elastic's period as a fraction of the time; the in-out form stretches it by half.
constexpr float ElasticPeriod = 0.3f;
constexpr float InOutElasticPeriod = ElasticPeriod * 1.5f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Each bounce after the fall is a parabola with its low point at `lowest`, `middle` in.
    auto bounce = [t](float middle, float lowest) {
        const float u = t - middle / d;
        return n * u * u + lowest;
    };
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return bounce(1.5f, 0.75f);
    if (t < 2.5f / d) return bounce(2.25f, 0.9375f);
    return bounce(2.625f, 0.984375f);
}

// The "in" curve of each family; `inOut` picks the in-out variant's parameters.
float In(Family family, float t, bool inOut) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (family) {
        case Family::Sine: return 1.0f - std::cos(t * pi / 2.0f);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Expo: return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
        case Family::Circ: return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
        case Family::Back: {
            const float s = inOut ? InOutBackOvershoot : BackOvershoot;
            return t * t * ((s + 1.0f) * t - s);
        }
        case Family::Elastic: {
            if (t <= 0.0f) return 0.0f;
            const float p = inOut ? InOutElasticPeriod : ElasticPeriod;
            return -std::exp2(10.0f * t - 10.0f) * std::sin(2.0f * pi / p * (t - 1.0f - p / 4.0f));
        }
        case Family::Bounce: return 1.0f - OutBounce(1.0f - t);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // Every family's out curve mirrors its in curve, and in-out runs each over half the time.
    const int index = static_cast<int>(ease) - 1;
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return In(family, t, false);
        case 1: return 1.0f - In(family, 1.0f - t, false);
        default:
            return t < 0.5f ? In(family, 2.0f * t, true) / 2.0f
                            : 1.0f - In(family, 2.0f - 2.0f * t, true) / 2.0f;
    }
}

}  // namespace engine
