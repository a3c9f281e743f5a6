/*
 * Turns a requested displacement into a collided one: Move checks its input, syncs the physics
 * world, runs a CapsuleMover from the body's position and applies the result to the transform. The
 * grounded flag carries over from one Move to the next, because the mover climbs steps and follows
 * the floor down only when it starts grounded.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletSupport.h"
#include "engine/physics/CapsuleMover.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// std::clamp would let a NaN through, so any non-finite value, infinity included, takes the
// fallback.
float ClampOr(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const Vec3& scale) const {
    return bullet::CapsuleAlongY(ValidLength(radius, "radius"), ValidLength(height, "height"),
                                 scale);
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    // Rearms the warning, so each switched-off spell logs at most once.
    warnedSwitchedOff_ = false;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    grounded_ = false;
}

void CharacterController::Move(const Vec3& delta) {
    if (!isActiveAndEnabled()) {
        if (!warnedSwitchedOff_) {
            Log::Warning("Move was called on the switched-off character controller of '" +
                         gameObject().name + "'");
        }
        warnedSwitchedOff_ = true;
        return;
    }
    if (!std::isfinite(delta.x) || !std::isfinite(delta.y) || !std::isfinite(delta.z)) {
        Log::Warning("The character controller of '" + gameObject().name +
                     "' was asked to move by a distance that is not a number");
        return;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    // The start is read from the body below, so a transform set by hand has to reach it first.
    world.Sync();
    PhysicsBody& own = body();
    if (!own.inBulletWorld()) return;
    btCollisionObject& object = own.object();
    // The cast holds because MakeShape returns a btCapsuleShape in every case.
    const auto& shape = static_cast<const btCapsuleShape&>(*object.getCollisionShape());
    CapsuleMover::Options options;
    options.skin = ClampOr(skinWidth, 0.0f, shape.getRadius(), 0.0f);
    options.slopeLimitDegrees = ClampOr(slopeLimit, 0.0f, 90.0f, 45.0f);
    // Bullet's half height leaves out the round ends: radius 0.5 and height 2 give a half height
    // of 0.5 and a tallness of 2.
    const float tallness = 2.0f * (shape.getHalfHeight() + shape.getRadius());
    options.stepOffset = ClampOr(stepOffset, 0.0f, tallness, 0.0f);
    options.startsGrounded = grounded_;
    CapsuleMover mover(world, object, shape, options);
    const Vec3 start = bullet::FromBullet(object.getWorldTransform().getOrigin());
    const Vec3 end = mover.Move(start, delta);
    grounded_ = mover.grounded();
    // Only the difference is applied, since the capsule's centre may lie away from the object's
    // position.
    transform().SetPosition(transform().position() + (end - start));
    world.Sync(*this);
}

}  // namespace engine
