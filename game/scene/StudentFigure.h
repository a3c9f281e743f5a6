#pragma once
// StudentFigure: content's way to put a student's body on a template. Its field "variant"
// builds the art kit's student of that variant on the component's object when the object is
// built (so the bones are its first child and the face its second, before any child the
// content lists) and adds an Animator on the student rig. List it first on a root without
// children of its own, before the components that take the Animator on creation. "face"
// names the face material shown (the kit's happy student face when left out):
//     {"type": "StudentFigure", "variant": 3, "face": "Student Sad Face"}
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "game/scene/ContentHooks.h"

namespace game {

class StudentFigure : public engine::Component {
public:
    // Builds the figure of `variant` (wrapping around the kit's variants) on this object.
    void Build(int variant);
    // The face material, on the figure built or for the one built later.
    void SetFace(std::shared_ptr<engine::Material> face);

    static void Fields(FieldTable<StudentFigure>& table);

private:
    std::shared_ptr<engine::Material> face_;
    bool built_ = false;
};

}  // namespace game
