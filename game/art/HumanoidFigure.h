#pragma once
// HumanoidFigure: a figure in the scene, built under a root object from a HumanoidModel.
//
//   auto figure = HumanoidFigure::Build(root, kit.student(2), kit.faces().studentHappy);
//   root.AddComponent<engine::Animator>(kit.studentRig());
//
// The root (the figure's origin, at its feet, facing +z) carries the body: a
// SkinnedMeshRenderer with one sub-mesh per HumanoidSlot. Its first child is the bone tree
// ("Hips", named as in HumanoidSkeleton) and its second child is the face, an object named
// "Face" whose own SkinnedMeshRenderer follows the head and shows the face material; the game
// finds a face as the renderer of the figure's second child. Build on a root without children
// so those places hold; the rigs' bone paths start under the root.
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/art/HumanoidModel.h"
#include "game/art/HumanoidSkeleton.h"

namespace game {

struct HumanoidFigure {
    static constexpr std::string_view faceObjectName = "Face";
    static constexpr int faceChildIndex = 1;

    engine::SkinnedMeshRenderer* body = nullptr;
    engine::SkinnedMeshRenderer* face = nullptr;
    std::array<engine::Transform*, HumanoidSkeleton::boneCount> bones{};

    engine::Transform& bone(HumanoidBone which) const { return *bones[static_cast<size_t>(which)]; }

    static HumanoidFigure Build(engine::GameObject& root, const HumanoidModel& model,
                                std::shared_ptr<engine::Material> faceMaterial);
};

}  // namespace game
