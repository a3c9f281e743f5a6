#pragma once
// CapsuleMover: collide-and-slide of an upright capsule through the collision world, by swept
// tests, for CharacterController::Move. Internal to engine/physics.
#include <optional>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class CapsuleMover {
public:
    struct Options {
        float skin = 0.0f;  // the swept capsule is the body's grown by this
        float slopeLimitDegrees = 45.0f;
        float stepOffset = 0.0f;
        bool startsGrounded = false;  // steps are taken only from the ground
    };

    // `body` is the capsule's own object, never met by its sweeps; the capsule swept is the
    // body's shape grown by the skin, so the body stops that far short of what it meets.
    CapsuleMover(PhysicsWorld& world, btCollisionObject& body, const btCapsuleShape& shape,
                 const Options& options);

    // The capsule's centre after moving from `centre` by `delta`.
    Vec3 Move(Vec3 centre, const Vec3& delta);
    bool grounded() const { return grounded_; }

private:
    enum class Pass { Lateral, Vertical };

    Vec3 PushOut(Vec3 centre);
    Vec3 Slide(Vec3 centre, Vec3 motion, Pass pass);
    std::optional<Vec3> StepUp(const Vec3& centre, const Vec3& motion);
    // Whether a contact is low enough to be the edge of a step (a wall may touch anywhere).
    bool IsStepHigh(const Vec3& centre, const Vec3& contact) const;
    std::optional<Vec3> FloorBelow(const Vec3& centre, float depth);
    // How far the capsule gets from `from` along `motion` before it meets something.
    Vec3 Reach(const Vec3& from, const Vec3& motion);
    bool IsFloor(const Vec3& normal) const { return normal.y >= minFloorY_; }

    PhysicsWorld& world_;
    btCollisionObject& body_;
    btCapsuleShape sweepShape_;
    Options options_;
    float minFloorY_;
    bool grounded_ = false;
};

}  // namespace engine
