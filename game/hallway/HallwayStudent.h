#pragma once
// HallwayStudent: one student walking the cafeteria hallway. For now only the mark the
// teacher's look check finds; habits and decisions come with the hallway.
#include "engine/core/Component.h"

namespace game {

class HallwayStudent : public engine::Component {};

}  // namespace game
