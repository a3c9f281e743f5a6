/*
 * Implements the vector, angle and matrix helpers that are not inline.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance < Epsilon) return target;
    return current + delta / distance * maxDistance;
}

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative can round up to exactly 360, which
    // the return turns into 0.
    if (a < 0.0f) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;
}

float DeltaAngle(float from, float to) {
    float d = NormalizeAngle(to - from);
    // From 10 to 350 the raw 340 becomes -20.
    return d > 180.0f ? d - 360.0f : d;
}

float LargestScale(const Mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

}  // namespace engine::math
