#pragma once
// HumanoidProportions: the sizes of a figure's parts and where its joints sit, in metres. The
// figure stands on its origin facing +z; every length runs from a joint to the next.
#include "engine/math/Math.h"
#include "game/art/HumanoidSkeleton.h"

namespace game {

struct HumanoidProportions {
    // Legs.
    float ankleHeight = 0.07f;
    float lowerLeg = 0.40f;
    float upperLeg = 0.42f;
    float legSpacing = 0.085f;  // from the middle to each hip joint
    float legRadius = 0.065f;
    float footLength = 0.24f;
    float footWidth = 0.095f;
    // Torso, hips upwards.
    float spine = 0.10f;
    float chest = 0.16f;
    float neckBase = 0.25f;  // chest joint to neck joint
    float neck = 0.07f;
    float hipsWidth = 0.30f;
    float waistWidth = 0.28f;
    float chestWidth = 0.34f;
    float torsoDepth = 0.20f;
    // Arms.
    float shoulderWidth = 0.20f;  // from the middle to each shoulder joint
    float collarDrop = 0.04f;     // shoulder joints below the neck joint
    float upperArm = 0.28f;
    float lowerArm = 0.25f;
    float hand = 0.085f;
    float armRadius = 0.045f;
    // Head.
    engine::Vec3 headSize{0.21f, 0.22f, 0.21f};
    float neckRadius = 0.045f;
    // The seat the sitting poses rest on, above the floor.
    float seatHeight = 0.45f;

    float hipHeight() const { return ankleHeight + lowerLeg + upperLeg; }
    // Floor to the top of the head (hair adds a little).
    float height() const { return hipHeight() + spine + chest + neckBase + neck + headSize.y; }
    // Where the bone's joint sits relative to its parent's, at the modelled pose.
    engine::Vec3 LocalJoint(HumanoidBone bone) const;
    // Where the bone's joint sits relative to the figure's origin, at the modelled pose.
    engine::Vec3 Joint(HumanoidBone bone) const;

    static HumanoidProportions FemaleTeacher();
    static HumanoidProportions MaleTeacher();
    static HumanoidProportions Student();
};

}  // namespace game
