/*
 * On waking, builds the chosen body with the happy face first, then adds the Animator; `variant`
 * is read just that once, so a later change has no effect here.
 */
#include "game/art/StudentFigure.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/scene/FieldTable.h"

namespace game {

void StudentFigure::Awake() {
    const ArtKit& kit = ArtKit::Get();
    HumanoidFigure::Build(gameObject(), kit.student(variant), kit.faces().studentHappy);
    gameObject().AddComponent<engine::Animator>(kit.studentRig());
}

void StudentFigure::Fields(FieldTable<StudentFigure>& table) {
    table.Add("variant", &StudentFigure::variant);
}

}  // namespace game
