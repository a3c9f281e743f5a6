#pragma once
// CapsuleMover: collide-and-slide of an upright capsule through the collision world, by swept
// tests, for CharacterController::Move. Internal to engine/physics.
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CapsuleMover {
public:
    // `body` is the capsule's own object (never met by its sweeps); the swept capsule is the
    // body's shape grown by `skin`, so the body stops `skin` short of what it meets.
    CapsuleMover(PhysicsWorld& world, btCollisionObject& body, const btCapsuleShape& shape,
                 float skin, float slopeLimitDegrees);

    // The capsule's centre after moving from `centre` by `delta`.
    Vec3 Move(Vec3 centre, const Vec3& delta);
    bool grounded() const { return grounded_; }

private:
    enum class Pass { Lateral, Vertical };

    Vec3 PushOut(Vec3 centre);
    Vec3 Slide(Vec3 centre, Vec3 motion, Pass pass);
    bool IsFloor(const Vec3& normal) const { return normal.y >= minFloorY_; }

    PhysicsWorld& world_;
    btCollisionObject& body_;
    btCapsuleShape sweepShape_;
    float skin_;
    float minFloorY_;
    bool grounded_ = false;
};

}  // namespace engine
