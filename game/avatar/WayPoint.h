#pragma once
// WayPoint: a node of the corridor's walking graph, for the way guide and the bot: a spot on
// the floor clear of walls and furniture, joined by `links` to the way-points a teacher can
// walk to in a straight line. Links go both ways; content lists each once. WayRoute plans over
// them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scene/ContentHooks.h"

namespace game {

class WayPoint : public engine::Component {
public:
    std::vector<engine::Ref<WayPoint>> links;

    static void Fields(FieldTable<WayPoint>& table);
};

}  // namespace game
