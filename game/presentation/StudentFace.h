#pragma once
// StudentFace: a student's expression. The face is the renderer of the second child of the
// student's object; the expressions are the material list of the student's manager.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace game::StudentFace {

using Expressions = std::vector<std::shared_ptr<engine::Material>>;

// Puts entry `expression` of `expressions` on `student`'s face. A missing entry or face is
// logged as an error under `owner` and changes nothing.
void Show(engine::GameObject& student, const Expressions& expressions, int expression,
          std::string_view owner);

}  // namespace game::StudentFace
