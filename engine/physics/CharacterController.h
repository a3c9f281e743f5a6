#pragma once
// CharacterController: an upright capsule that moves only when told to, by Move, colliding with
// every solid collider and sliding along what it meets.
//
// Move(delta) sweeps the capsule along the horizontal and the vertical part of delta in turn
// (rising before the walk, falling after it), sliding along what it meets, a few sweeps each,
// so even a long step cannot pass through a thin wall. Lengths are in world units.
// A surface no steeper than `slopeLimit` is floor: moving down onto it stops there and counts as
// ground; a steeper one is wall: the capsule slides along it but is never lifted by it. From
// the ground it walks up steps as high as `stepOffset` and follows the floor down as far, so
// walking on level floor, or down a slope or a step, keeps it grounded even without a downward
// part in delta. Gravity is the caller's: move down every frame and read isGrounded. A capsule
// that starts a Move inside a solid collider is first pushed out.
//
// Switched off (SetEnabled(false) or an inactive object), it is out of the world: nothing meets
// it, it enters no trigger, Move does nothing, and its transform can be set directly. Setting
// the transform while it is on works too; the next Move starts from there.
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider {
public:
    Vec3 center{0.0f};  // of the capsule, in the object's local frame
    float radius = 0.5f;
    float height = 2.0f;        // end to end
    float skinWidth = 0.02f;    // the gap kept between the capsule and what it touches
    float slopeLimit = 45.0f;   // degrees from level; steeper is wall
    float stepOffset = 0.3f;    // the highest step walked up, and down, from the ground

    // Moves by `delta` in world units.
    void Move(const Vec3& delta);
    // Whether the last Move touched floor.
    bool isGrounded() const { return grounded_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    ShapeKey shapeKey() const override { return {radius, height, 0.0f, 0.0f}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
    bool keepsUpright() const override { return true; }

    bool grounded_ = false;
    bool warnedSwitchedOff_ = false;
};

}  // namespace engine
