/*
 * Builds a student's body on the component's own object and lets its face be set before or after.
 * Both run as content field setters, and face_ and built_ carry the choice between them, so the
 * two fields work in either order.
 */
#include "game/scene/StudentFigure.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/scene/FieldTable.h"

namespace game {

void StudentFigure::Build(int variant) {
    const ArtKit& kit = ArtKit::Get();
    const HumanoidFigure figure = HumanoidFigure::Build(gameObject(), kit.student(variant),
                                                        face_ ? face_ : kit.faces().studentHappy);
    gameObject().AddComponent<engine::Animator>(kit.studentRig());
    // Without a face object built_ stays false, and SetFace then only stores the material.
    built_ = figure.face != nullptr;
}

void StudentFigure::SetFace(std::shared_ptr<engine::Material> face) {
    face_ = std::move(face);
    // Before the figure exists the material just waits in face_, where Build picks it up.
    if (!built_) return;
    engine::Transform* faceObject = transform().GetChild(HumanoidFigure::faceChildIndex);
    auto* renderer =
        faceObject ? faceObject->gameObject().GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
    if (renderer) renderer->SetSharedMaterial(face_);
}

void StudentFigure::Fields(FieldTable<StudentFigure>& table) {
    table.AddSetter("variant", &StudentFigure::Build);
    table.AddSetter("face", &StudentFigure::SetFace);
}

}  // namespace game
