/*
 * Checks the easing curves, which map a time from 0 to 1 to a progress value, by calling Evaluate
 * directly; no scene or engine state is involved. A table of single points pins the formulas, and
 * sweeps over lists of curves check what they share: exact ends, clamped time and the half-way
 * point. A last test samples the overshoot of the Back pair. The tests share no mutable state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

namespace {

using engine::Ease;
using engine::Evaluate;

// Kept by hand: a curve missing here is not covered by the test of the ends and the clamping.
constexpr Ease AllEases[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InQuad,
    Ease::OutQuad,   Ease::InOutQuad,  Ease::InCubic,      Ease::OutCubic,  Ease::InOutCubic,
    Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,   Ease::OutQuint,
    Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,      Ease::InOutExpo, Ease::InCirc,
    Ease::OutCirc,   Ease::InOutCirc,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack,
    Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

// The number is the enumerator's value in Ease, not its position in AllEases.
std::string Name(Ease ease) { return "ease #" + std::to_string(static_cast<int>(ease)); }

TEST(EaseTest, CurvesPassThroughValuesWorkedOutByHand) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // In and Out rows can be checked against each other, as Out(t) = 1 - In(1 - t): InElastic at
    // 0.9 is 1 - 1.25 = -0.25. InOutElastic and InOutBounce have no row here.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 2.0f / 3.0f, 0.5f},          // 1 - cos(60°)
        {Ease::OutSine, 1.0f / 3.0f, 0.5f},         // sin(30°)
        {Ease::InOutSine, 0.25f, 0.14644661f},      // (1 - cos(45°)) / 2
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},         // 4 t^3
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},        // 8 t^4
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},       // 16 t^5
        {Ease::InExpo, 0.5f, 0.03125f},             // 2^-5
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},        // 2^-5 / 2
        {Ease::InCirc, 0.6f, 0.2f},                 // 1 - sqrt(1 - 0.36)
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.3f, 0.1f},
        {Ease::InBack, 0.5f, -0.0876975f},          // 0.25 (2.70158 x 0.5 - 1.70158)
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},      // overshoot 1.70158 x 1.525 per half
        {Ease::OutElastic, 0.1f, 1.25f},            // 2^-1 sin(30°) + 1
        {Ease::InElastic, 0.9f, -0.25f},
        {Ease::OutBounce, 0.5f, 0.765625f},         // 7.5625 (1/22)^2 + 0.75
        {Ease::OutBounce, 1.0f / 2.75f, 1.0f},      // the first landing
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.ease) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndClampsTheTime) {
    for (Ease ease : AllEases) {
        SCOPED_TRACE(Name(ease));
        // The ends are compared exactly, since a formula may only come close: 2^(10t - 10), which
        // gives InExpo its 2^-5 at 0.5, leaves about 0.001 at 0.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        // Without clamping, a squared time of -0.5 would give 0.25 instead of 0.
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, EveryInOutCurveIsHalfWayAtHalfTime) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                      Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(Name(ease));
        // The two halves meet here, so a wrongly scaled or shifted half shows up. The tolerance
        // leaves room for rounding.
        EXPECT_NEAR(Evaluate(ease, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EaseTest, BackOvershootsByATenthBeforeSettling) {
    float highest = 0.0f;
    float lowest = 1.0f;
    // A thousandth is fine enough to catch the extremes, near t = 0.42 for InBack and 0.58 for
    // OutBack.
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        highest = std::max(highest, Evaluate(Ease::OutBack, t));
        lowest = std::min(lowest, Evaluate(Ease::InBack, t));
    }
    EXPECT_NEAR(highest, 1.1f, 1e-3f);
    EXPECT_NEAR(lowest, -0.1f, 1e-3f);
    // Still above the end just before it, then exactly on it.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.99f), 1.0f);
    EXPECT_EQ(Evaluate(Ease::OutBack, 1.0f), 1.0f);
}

}  // namespace
