/*
 * Builds the Bullet box for a collider's size at its object's scale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
    // Bullet takes half extents, and a mirrored scale must not make them negative: size 2 at scale
    // -3 gives 3.
    const Vec3 half = 0.5f * glm::abs(scale) *
                      Vec3{ValidLength(size.x, "size"), ValidLength(size.y, "size"),
                           ValidLength(size.z, "size")};
    return std::make_unique<btBoxShape>(bullet::ToBullet(half));
}

}  // namespace engine
