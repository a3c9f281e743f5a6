/*
 * Assembles a figure under a root object: bone objects first, then the skinned body on the root,
 * then a separate face object. Both renderers are bound to the bones just created, so the skeleton
 * must be complete and in its modelled pose before either skin is set.
 */
#include "game/art/HumanoidFigure.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

HumanoidFigure HumanoidFigure::Build(engine::GameObject& root, const HumanoidModel& model,
                                     std::shared_ptr<engine::Material> faceMaterial) {
    if (root.transform().childCount() > 0) {
        engine::Log::Warning("Figure '" + root.name +
                             "' is built on a root with children; its "
                             "face will not be the second child");
    }
    HumanoidFigure figure;
    engine::Scene& scene = root.scene();
    // Parents must come before their children in this list, because each bone looks up its parent
    // in the array being filled.
    for (const HumanoidBone bone : HumanoidSkeleton::Bones()) {
        engine::Transform* parent =
            bone == HumanoidBone::Hips
                ? &root.transform()
                : figure.bones[HumanoidSkeleton::Index(HumanoidSkeleton::Parent(bone))];
        engine::Transform& made =
            scene.CreateObject(std::string(HumanoidSkeleton::Name(bone)), parent).transform();
        made.localPosition = model.proportions.LocalJoint(bone);
        figure.bones[HumanoidSkeleton::Index(bone)] = &made;
    }
    const std::vector<engine::Transform*> bones(figure.bones.begin(), figure.bones.end());
    figure.body = &root.AddComponent<engine::SkinnedMeshRenderer>(model.materials);
    // Bind poses are taken from the bones as they stand now, so nothing may move them earlier.
    figure.body->SetSkin(model.body, model.vertexBones, bones, figure.body->BindPosesOf(bones));

    engine::GameObject& faceObject =
        scene.CreateObject(std::string(faceObjectName), &root.transform());
    figure.face =
        &faceObject.AddComponent<engine::SkinnedMeshRenderer>(std::vector{std::move(faceMaterial)});
    const std::vector<engine::Transform*> head{&figure.bone(HumanoidBone::Head)};
    // The bone list holds only the head, so all face vertices use index 0.
    figure.face->SetSkin(model.face, std::vector<int>(model.face->vertices().size(), 0), head,
                         figure.face->BindPosesOf(head));
    return figure;
}

}  // namespace game
