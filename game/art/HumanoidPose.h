#pragma once
// HumanoidPose: one pose of a figure: each bone's local turn as Euler angles in degrees
// (x pitch, y yaw, z roll, engine conventions) from the modelled pose, and how far the hips
// stand from their modelled place. Poses blend angle by angle, which keeps in-between poses
// natural for the moderate turns of a body.
//
// Directions on a figure facing +z: positive pitch leans the torso and head forward, swings a
// hanging arm or leg backward and bends a knee; negative pitch bends an elbow. Positive yaw
// turns to the figure's right. A right arm's positive roll lifts it sideways; Mirrored() gives
// the left side's angles for the same movement.
#include <array>

#include "engine/math/Math.h"
#include "game/art/HumanoidSkeleton.h"

namespace game {

struct HumanoidPose {
    std::array<engine::Vec3, HumanoidSkeleton::boneCount> angles{};
    engine::Vec3 hips{0.0f};

    engine::Vec3& operator[](HumanoidBone bone) { return angles[static_cast<size_t>(bone)]; }
    const engine::Vec3& operator[](HumanoidBone bone) const {
        return angles[static_cast<size_t>(bone)];
    }
    // Sets a right-side bone and its left twin to the same movement.
    void SetBoth(HumanoidBone rightBone, const engine::Vec3& rightAngles);

    static engine::Vec3 Mirrored(const engine::Vec3& angles) {
        return {angles.x, -angles.y, -angles.z};
    }
    static HumanoidPose Blend(const HumanoidPose& from, const HumanoidPose& to, float t);
};

}  // namespace game
