/*
 * Builds the Bullet capsule from the checked radius and height, leaving the scaling to
 * CapsuleAlongY.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletSupport.h"

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    return bullet::CapsuleAlongY(ValidLength(radius, "radius"), ValidLength(height, "height"),
                                  scale);
}

}  // namespace engine
