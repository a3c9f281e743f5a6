#pragma once
// ExpectNear: component-wise closeness of vectors, with the failing component in the message.
#include <gtest/gtest.h>

#include "engine/math/Math.h"

namespace test {

inline void ExpectNear(const engine::Vec2& actual, const engine::Vec2& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(const engine::Vec3& actual, const engine::Vec3& expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace test
