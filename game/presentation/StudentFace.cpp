/*
 * Swaps the shared material on a student's face renderer. The index is checked first and the
 * renderer second, so a failed check leaves the old face in place.
 */
#include "game/presentation/StudentFace.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace game::StudentFace {
namespace {

// Child indices count from 0, so 1 is the second child.
constexpr int FaceChild = 1;

}  // namespace

void Show(engine::GameObject& student, const Expressions& expressions, int expression,
          std::string_view owner) {
    if (expression < 0 || expression >= static_cast<int>(expressions.size())) {
        engine::Log::Error(std::string(owner) + ": no face " + std::to_string(expression) +
                           " for " + student.name);
        return;
    }
    engine::Transform* face = student.transform().GetChild(FaceChild);
    // A missing child falls through as a null renderer, so both failures share the one error
    // below.
    auto* renderer = face ? face->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
    if (!renderer) {
        engine::Log::Error(std::string(owner) + ": '" + student.name + "' has no face renderer");
        return;
    }
    renderer->SetSharedMaterial(expressions[static_cast<size_t>(expression)]);
}

}  // namespace game::StudentFace
