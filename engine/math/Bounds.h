#pragma once
// Bounds: an axis-aligned box given by its centre and half-size.
#include "engine/math/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }

    static Bounds FromMinMax(const Vec3& low, const Vec3& high) {
        return {(low + high) * 0.5f, (high - low) * 0.5f};
    }
};

}  // namespace engine
