#pragma once
// Ray: a half-line from an origin along a unit direction, for ray casts and camera picking.
#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length, or zero when made from a zero vector

    Ray() = default;
    Ray(const Vec3& from, const Vec3& towards)
        : origin(from),
          direction(glm::length(towards) > math::Epsilon ? glm::normalize(towards) : Vec3{0.0f}) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
