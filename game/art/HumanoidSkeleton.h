#pragma once
// HumanoidSkeleton: the bones of every figure, their names and their tree. A figure's bones
// are child objects named after the bones, so the rigs find them by path ("Hips/Spine/Chest").
// The figure faces +z with its right side on +x; "Left" bones are on -x.
#include <array>
#include <string>
#include <string_view>

namespace game {

enum class HumanoidBone {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
};

class HumanoidSkeleton {
public:
    static constexpr int boneCount = 19;

    static constexpr std::array<HumanoidBone, boneCount> Bones() {
        std::array<HumanoidBone, boneCount> bones{};
        for (int i = 0; i < boneCount; ++i) bones[i] = static_cast<HumanoidBone>(i);
        return bones;
    }
    static std::string_view Name(HumanoidBone bone);
    // Hips has no parent: it returns Hips.
    static HumanoidBone Parent(HumanoidBone bone);
    // The bone's path under the figure's root, "Hips/Spine" for the spine.
    static std::string Path(HumanoidBone bone);
    // The bone on the other side (Hips, Spine, Chest, Neck and Head are their own).
    static HumanoidBone Mirror(HumanoidBone bone);
    static int Index(HumanoidBone bone) { return static_cast<int>(bone); }
};

}  // namespace game
