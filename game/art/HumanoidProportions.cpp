/*
 * Turns a figure's part sizes into joint positions and holds the size presets. LocalJoint() gives
 * one step of the bone tree, and Joint() adds those steps up to the hips, whose own offset is the
 * height above the floor. A preset starts from the defaults in the struct and overwrites only what
 * differs, so changing a default also changes the presets that leave it alone.
 */
#include "game/art/HumanoidProportions.h"

namespace game {
namespace {

using B = HumanoidBone;
using engine::Vec3;

// Clavicles start this far out from the middle.
constexpr float ClavicleStart = 0.05f;

}  // namespace

Vec3 HumanoidProportions::LocalJoint(HumanoidBone bone) const {
    switch (bone) {
        case B::Hips:
            return {0.0f, hipHeight(), 0.0f};
        case B::Spine:
            return {0.0f, spine, 0.0f};
        case B::Chest:
            return {0.0f, chest, 0.0f};
        case B::Neck:
            return {0.0f, neckBase, 0.0f};
        case B::Head:
            return {0.0f, neck, 0.0f};
        case B::LeftShoulder:
            // Measured from the chest joint: with the defaults the clavicle sits 0.25 - 0.04 =
            // 0.21 above it.
            return {-ClavicleStart, neckBase - collarDrop, 0.0f};
        case B::RightShoulder:
            return {ClavicleStart, neckBase - collarDrop, 0.0f};
        case B::LeftUpperArm:
            // The parent clavicle has already gone ClavicleStart outwards, so that part is taken
            // off here: 0.05 + 0.15 puts the default joint at shoulderWidth, 0.20.
            return {-(shoulderWidth - ClavicleStart), 0.0f, 0.0f};
        case B::RightUpperArm:
            return {shoulderWidth - ClavicleStart, 0.0f, 0.0f};
        case B::LeftLowerArm:
        case B::RightLowerArm:
            return {0.0f, -upperArm, 0.0f};
        case B::LeftHand:
        case B::RightHand:
            return {0.0f, -lowerArm, 0.0f};
        case B::LeftUpperLeg:
            return {-legSpacing, 0.0f, 0.0f};
        case B::RightUpperLeg:
            return {legSpacing, 0.0f, 0.0f};
        case B::LeftLowerLeg:
        case B::RightLowerLeg:
            return {0.0f, -upperLeg, 0.0f};
        case B::LeftFoot:
        case B::RightFoot:
            return {0.0f, -lowerLeg, 0.0f};
    }
    // Every bone has a case above, so only a value outside the enum gets here.
    return Vec3{0.0f};
}

Vec3 HumanoidProportions::Joint(HumanoidBone bone) const {
    Vec3 joint = LocalJoint(bone);
    // Tests before it climbs, so the hips' height is added exactly once, also when the bone is
    // Hips itself. The default Head sums to 0.07 + 0.25 + 0.16 + 0.10 + 0.89 = 1.47.
    for (HumanoidBone up = bone; up != B::Hips;) {
        up = HumanoidSkeleton::Parent(up);
        joint += LocalJoint(up);
    }
    return joint;
}

// Keeps the default bone lengths; only the taller head raises height(), from 1.69 to 1.70.
HumanoidProportions HumanoidProportions::MaleTeacher() {
    HumanoidProportions p;
    p.hipsWidth = 0.31f;
    p.waistWidth = 0.31f;
    p.chestWidth = 0.37f;
    p.torsoDepth = 0.22f;
    p.shoulderWidth = 0.215f;
    p.armRadius = 0.05f;
    p.legRadius = 0.07f;
    p.neckRadius = 0.05f;
    p.headSize = {0.21f, 0.23f, 0.22f};
    return p;
}

HumanoidProportions HumanoidProportions::FemaleTeacher() {
    HumanoidProportions p;
    p.lowerLeg = 0.39f;
    p.upperLeg = 0.41f;
    p.legSpacing = 0.075f;
    p.legRadius = 0.058f;
    p.footLength = 0.22f;
    p.footWidth = 0.08f;
    p.chest = 0.15f;
    p.neckBase = 0.24f;
    p.hipsWidth = 0.29f;
    p.waistWidth = 0.23f;
    p.chestWidth = 0.29f;
    p.torsoDepth = 0.18f;
    p.shoulderWidth = 0.18f;
    p.upperArm = 0.27f;
    p.lowerArm = 0.24f;
    p.hand = 0.08f;
    p.armRadius = 0.038f;
    p.neckRadius = 0.038f;
    p.headSize = {0.195f, 0.215f, 0.2f};
    return p;
}

// Hips at 0.06 + 0.31 + 0.33 = 0.70 and a height() of 1.38.
HumanoidProportions HumanoidProportions::Student() {
    HumanoidProportions p;
    p.ankleHeight = 0.06f;
    p.lowerLeg = 0.31f;
    p.upperLeg = 0.33f;
    p.legSpacing = 0.07f;
    p.legRadius = 0.055f;
    p.footLength = 0.19f;
    p.footWidth = 0.08f;
    p.spine = 0.08f;
    p.chest = 0.12f;
    p.neckBase = 0.20f;
    p.neck = 0.05f;
    p.hipsWidth = 0.25f;
    p.waistWidth = 0.24f;
    p.chestWidth = 0.27f;
    p.torsoDepth = 0.17f;
    p.shoulderWidth = 0.165f;
    p.collarDrop = 0.035f;
    p.upperArm = 0.22f;
    p.lowerArm = 0.19f;
    p.hand = 0.07f;
    p.armRadius = 0.037f;
    p.neckRadius = 0.04f;
    p.headSize = {0.22f, 0.23f, 0.22f};
    return p;
}

}  // namespace game
