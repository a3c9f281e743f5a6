#pragma once
// SpecialHallStudent: the hallway student who has hurt a classmate. For now only what the
// teacher's look check calls when it finds one; the punish and the choice come with the
// hallway.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace game {

class SpecialHallStudent : public engine::Component {
public:
    void TriggerInteraction() { engine::Log::Info("TriggerInteraction"); }
};

}  // namespace game
