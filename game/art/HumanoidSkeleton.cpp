/*
 * Answers name, parent and mirror lookups from one table indexed by the bone's enum value, and
 * builds paths by climbing the parents in it.
 */
#include "game/art/HumanoidSkeleton.h"

namespace game {
namespace {

struct BoneEntry {
    std::string_view name;
    HumanoidBone parent;
    HumanoidBone mirror;
};

using B = HumanoidBone;

// Rows must stand in the order of HumanoidBone, because Entry() indexes by the enum value without
// a check. Swapped rows still compile, and a left-out row would be filled with an empty name and
// Hips as parent.
constexpr std::array<BoneEntry, HumanoidSkeleton::boneCount> entries{{
    {"Hips", B::Hips, B::Hips},
    {"Spine", B::Hips, B::Spine},
    {"Chest", B::Spine, B::Chest},
    {"Neck", B::Chest, B::Neck},
    {"Head", B::Neck, B::Head},
    {"LeftShoulder", B::Chest, B::RightShoulder},
    {"LeftUpperArm", B::LeftShoulder, B::RightUpperArm},
    {"LeftLowerArm", B::LeftUpperArm, B::RightLowerArm},
    {"LeftHand", B::LeftLowerArm, B::RightHand},
    {"RightShoulder", B::Chest, B::LeftShoulder},
    {"RightUpperArm", B::RightShoulder, B::LeftUpperArm},
    {"RightLowerArm", B::RightUpperArm, B::LeftLowerArm},
    {"RightHand", B::RightLowerArm, B::LeftHand},
    {"LeftUpperLeg", B::Hips, B::RightUpperLeg},
    {"LeftLowerLeg", B::LeftUpperLeg, B::RightLowerLeg},
    {"LeftFoot", B::LeftLowerLeg, B::RightFoot},
    {"RightUpperLeg", B::Hips, B::LeftUpperLeg},
    {"RightLowerLeg", B::RightUpperLeg, B::LeftLowerLeg},
    {"RightFoot", B::RightLowerLeg, B::LeftFoot},
}};

const BoneEntry& Entry(HumanoidBone bone) { return entries[static_cast<size_t>(bone)]; }

}  // namespace

std::string_view HumanoidSkeleton::Name(HumanoidBone bone) { return Entry(bone).name; }

HumanoidBone HumanoidSkeleton::Parent(HumanoidBone bone) { return Entry(bone).parent; }

HumanoidBone HumanoidSkeleton::Mirror(HumanoidBone bone) { return Entry(bone).mirror; }

std::string HumanoidSkeleton::Path(HumanoidBone bone) {
    std::string path(Name(bone));
    // Hips is its own parent, so the climb has to stop there or it would never end. Chest grows
    // from "Chest" to "Spine/Chest" to "Hips/Spine/Chest".
    for (HumanoidBone up = bone; up != HumanoidBone::Hips;) {
        up = Parent(up);
        path = std::string(Name(up)) + "/" + path;
    }
    return path;
}

}  // namespace game
