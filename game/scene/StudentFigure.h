#pragma once
// StudentFigure: makes its object one of the art kit's student figures, so content can build
// student templates: {"type": "StudentFigure", "variant": 3}. When the object wakes it gets the
// figure (body, bones, then the face as its second child) and an Animator with the students'
// rig, which plays every standing and seated state by its name.
#include "engine/core/Component.h"
#include "game/scene/ContentHooks.h"

namespace game {

class StudentFigure : public engine::Component {
public:
    // Which of the kit's students; wraps around their number.
    int variant = 0;

    void Awake() override;

    static void Fields(FieldTable<StudentFigure>& table);
};

}  // namespace game
