/*
 * Takes each plane from a sum or difference of the matrix's rows, then tests spheres by signed
 * distance.
 */
#include "engine/render/ClipVolume.h"

namespace engine {

ClipVolume::ClipVolume(const Mat4& viewProjection) {
    const Mat4 m = glm::transpose(viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : planes_) {
        const float length = glm::length(Vec3(plane));
        if (length > 0.0f) plane /= length;
    }
}

bool ClipVolume::Overlaps(const Vec3& center, float radius) const {
    for (const Vec4& plane : planes_) {
        // Only a sphere wholly behind some plane fails, so one past a corner may still pass.
        if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
