#include "game/scene/StudentFigure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/scene/FieldTable.h"

namespace game {

void StudentFigure::Awake() {
    engine::GameObject& root = gameObject();
    // The figure's parts must be the object's first children, where the game looks for them.
    if (root.transform().childCount() > 0) {
        engine::Log::Error("StudentFigure: " + root.name + " must have no children of its own");
        return;
    }
    const ArtKit& kit = ArtKit::Get();
    HumanoidFigure::Build(root, kit.student(variant), kit.faces().studentHappy);
    if (auto* animator = root.GetComponent<engine::Animator>()) {
        animator->SetRig(kit.studentRig());
    } else {
        root.AddComponent<engine::Animator>(kit.studentRig());
    }
}

void StudentFigure::Fields(FieldTable<StudentFigure>& table) {
    table.Add("variant", &StudentFigure::variant);
}

}  // namespace game
