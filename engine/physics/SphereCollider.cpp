/*
 * Builds the Bullet ball for a sphere collider.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) const {
    const Vec3 magnitude = glm::abs(scale);
    // Absolute values let a mirrored axis count: scale (1, -3, 2) with radius 0.5 gives 1.5.
    const float largest = glm::max(magnitude.x, glm::max(magnitude.y, magnitude.z));
    return std::make_unique<btSphereShape>(ValidLength(radius, "radius") * largest);
}

}  // namespace engine
