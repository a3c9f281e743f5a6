/*
 * Keeps one Bullet collision object in step with its collider. Sync takes a fresh snapshot,
 * compares it with the last one, and then does nothing, moves the object or rebuilds its shape.
 * Leave forgets the snapshot, which forces a full build at the next Sync.
 */
#include "engine/physics/PhysicsBody.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

// The world pose of a transform as position, rotation and scale (a skewed hierarchy is read as
// if it were not), composed from the local poses without building matrices.
void ComposeWorldPose(const Transform& transform, Vec3& position, Quat& rotation, Vec3& scale) {
    position = transform.localPosition;
    rotation = transform.localRotation;
    scale = transform.localScale;
    for (const Transform* parent = transform.parent(); parent; parent = parent->parent()) {
        // Each step lifts the pose into the next parent's frame. A local x of 3 under an unrotated
        // parent at x 10 with scale 2 gives 10 + 2 * 3 = 16.
        position = parent->localPosition + parent->localRotation * (parent->localScale * position);
        rotation = parent->localRotation * rotation;
        scale = parent->localScale * scale;
    }
}

// Compares every word without branching: this runs for every collider before every query.
template <typename T>
bool SameBits(const T& a, const T& b) {
    const auto* left = reinterpret_cast<const unsigned char*>(&a);
    const auto* right = reinterpret_cast<const unsigned char*>(&b);
    uint32_t difference = 0;
    // The size of T must be a multiple of four bytes, or the last copy would read past its end.
    for (size_t offset = 0; offset < sizeof(T); offset += sizeof(uint32_t)) {
        uint32_t x;
        uint32_t y;
        std::memcpy(&x, left + offset, sizeof x);
        std::memcpy(&y, right + offset, sizeof y);
        difference |= x ^ y;
    }
    return difference == 0;
}

template <typename T>
bool AllFinite(const T& value) {
    const auto* floats = reinterpret_cast<const float*>(&value);
    for (size_t i = 0; i < sizeof(T) / sizeof(float); ++i) {
        if (!std::isfinite(floats[i])) return false;
    }
    return true;
}

}  // namespace

PhysicsBody::PhysicsBody(Collider& owner) : owner_(owner) { object_.setUserPointer(&owner); }

Collider& PhysicsBody::OwnerOf(const btCollisionObject& object) {
    return *static_cast<Collider*>(object.getUserPointer());
}

void PhysicsBody::Take(Snapshot& now) {
    if (!transform_) transform_ = &owner_.transform();
    ComposeWorldPose(*transform_, now.position, now.rotation, now.scale);
    now.center = owner_.localCenter();
    now.key = owner_.shapeKey();
}

void PhysicsBody::Sync(btCollisionWorld& world) {
    Snapshot now;
    Take(now);
    if (hasSnapshot_ && SameBits(now, built_)) return;
    // Scale and size are built into the shape, so a change there needs a rebuild; position,
    // rotation and centre only move the object. An object outside the world also needs Rebuild,
    // since only that adds it.
    const bool reshaped = !hasSnapshot_ || !SameBits(now.scale, built_.scale) ||
                          !SameBits(now.key, built_.key) || !inBulletWorld_;
    // Stored before the finite check, so an unchanged bad pose warns once and not at every query.
    built_ = now;
    hasSnapshot_ = true;
    if (!AllFinite(now)) {
        Log::Warning("The collider on '" + owner_.gameObject().name +
                     "' has a pose or size that is not a number; it is out of the world until "
                     "that is fixed");
        RemoveFromBulletWorld(world);
        return;
    }
    if (reshaped) {
        Rebuild(world, now);
        return;
    }
    object_.setWorldTransform(PoseOf(now));
    world.updateSingleAabb(&object_);
}

void PhysicsBody::Rebuild(btCollisionWorld& world, const Snapshot& now) {
    RemoveFromBulletWorld(world);
    // This assignment frees the old shape, so the object must already be out of the world.
    shape_ = owner_.MakeShape(now.scale);
    if (!shape_) return;
    object_.setCollisionShape(shape_.get());
    object_.setWorldTransform(PoseOf(now));
    world.addCollisionObject(&object_);
    inBulletWorld_ = true;
}

btTransform PhysicsBody::PoseOf(const Snapshot& now) const {
    // With scale 2, a centre of (0, 1, 0) lies 2 above an unrotated object. An upright collider
    // ignores the rotation for its shape, but its centre offset still turns.
    const Vec3 centre = now.position + now.rotation * (now.center * now.scale);
    return bullet::Pose(centre, owner_.keepsUpright() ? math::Identity : now.rotation);
}

void PhysicsBody::Leave(btCollisionWorld& world) {
    RemoveFromBulletWorld(world);
    hasSnapshot_ = false;
}

void PhysicsBody::RemoveFromBulletWorld(btCollisionWorld& world) {
    if (!inBulletWorld_) return;
    world.removeCollisionObject(&object_);
    inBulletWorld_ = false;
}

}  // namespace engine
