#pragma once
// StudentFigure: lets content place one of the art kit's students. When it wakes it builds
// student `variant` on its own object (body, bones, then the face as the second child) with an
// Animator on the student rig, so components listed after it find both in their creation step.
#include "engine/core/Component.h"
#include "game/scene/ContentHooks.h"

namespace game {

class StudentFigure : public engine::Component {
public:
    int variant = 0;

    void Awake() override;

    static void Fields(FieldTable<StudentFigure>& table);
};

}  // namespace game
