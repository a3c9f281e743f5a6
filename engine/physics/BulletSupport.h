#pragma once
// Conversions between the engine's glm types and Bullet's, and the shapes more than one collider
// builds. Internal to engine/physics: nothing outside it includes Bullet.
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <memory>

#include "engine/math/Math.h"

namespace engine::bullet {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform Pose(const Vec3& position, const Quat& rotation = math::Identity) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// A capsule along y of total `height` (end to end), scaled as the object is: the radius by the
// larger horizontal scale, the height by the vertical one. Too short for its radius, it is a ball.
inline std::unique_ptr<btCapsuleShape> CapsuleAlongY(float radius, float height,
                                                      const Vec3& scale) {
    const float r = radius * std::max(glm::abs(scale.x), glm::abs(scale.z));
    const float h = height * glm::abs(scale.y);
    return std::make_unique<btCapsuleShape>(r, std::max(0.0f, h - 2.0f * r));
}

}  // namespace engine::bullet
