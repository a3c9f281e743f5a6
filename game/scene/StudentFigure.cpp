#include "game/scene/StudentFigure.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/art/ArtKit.h"
#include "game/art/HumanoidFigure.h"
#include "game/scene/FieldTable.h"

namespace game {

void StudentFigure::Dress() {
    const ArtKit& kit = ArtKit::Get();
    HumanoidFigure::Build(gameObject(), kit.student(variant),
                          face ? face : kit.faces().studentHappy);
    gameObject().AddComponent<engine::Animator>(kit.studentRig());
}

void StudentFigure::Fields(FieldTable<StudentFigure>& table) {
    table.Add("face", &StudentFigure::face);
    // Dressing waits for the build's end, when every field of the object is set.
    table.AddCustom("variant", [](const json& value, ParseContext& context) {
        const int variant = FieldCodec<int>::Parse(value, context);
        return [variant](StudentFigure& figure, BuildContext& build) {
            figure.variant = variant;
            build.Defer([&figure](BuildContext&) { figure.Dress(); });
        };
    });
}

}  // namespace game
