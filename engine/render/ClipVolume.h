#pragma once
// ClipVolume: the six planes of a view-projection's clip volume, taken apart once so that
// many spheres can be tested against it: Overlaps is true when a sphere (in world space) lies
// at least partly inside.
#include <array>

#include "engine/math/Math.h"

namespace engine {

class ClipVolume {
public:
    explicit ClipVolume(const Mat4& viewProjection);

    bool Overlaps(const Vec3& center, float radius) const;

private:
    // Each plane's normal is of unit length, pointing inwards; w is its offset.
    std::array<Vec4, 6> planes_;
};

}  // namespace engine
