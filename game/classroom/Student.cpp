#include "game/classroom/Student.h"

#include "engine/core/Log.h"

namespace game {

void Student::Answer() { engine::Log::Info("Answer"); }

void Student::HideArrow() {}

}  // namespace game
