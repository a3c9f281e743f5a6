/*
 * Poses a left-right pair of bones together, and mixes two poses component by component.
 */
#include "game/art/HumanoidPose.h"

namespace game {

void HumanoidPose::SetBoth(HumanoidBone rightBone, const engine::Vec3& rightAngles) {
    (*this)[rightBone] = rightAngles;
    (*this)[HumanoidSkeleton::Mirror(rightBone)] = Mirrored(rightAngles);
}

// t is not clamped: 0.25 takes an angle from 0 to 40 degrees to 10, and 1.5 overshoots to 60.
HumanoidPose HumanoidPose::Blend(const HumanoidPose& from, const HumanoidPose& to, float t) {
    HumanoidPose pose;
    for (size_t i = 0; i < pose.angles.size(); ++i) {
        pose.angles[i] = glm::mix(from.angles[i], to.angles[i], t);
    }
    pose.hips = glm::mix(from.hips, to.hips, t);
    return pose;
}

}  // namespace game
