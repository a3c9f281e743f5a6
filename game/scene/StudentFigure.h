#pragma once
// StudentFigure: lets content dress an object as one of the art kit's students: the figure's
// body on the object itself, its bone tree as the first child and its face as the second
// (HumanoidFigure), and an Animator with the student rig's named states. The figure is built
// once the object's fields are set, before any creation step, so components of the same
// object find the Animator in theirs. Use it on an object without children of its own.
//
//     {"type": "StudentFigure", "variant": 3, "face": "Student Sad Face"}
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/scene/ContentHooks.h"

namespace game {

class StudentFigure : public engine::Component {
public:
    // Which of the kit's students; wraps around ArtKit::studentVariants.
    int variant = 0;
    // The face as built; empty is the kit's happy student face.
    std::shared_ptr<engine::Material> face;

    void Dress();

    static void Fields(FieldTable<StudentFigure>& table);
};

}  // namespace game
