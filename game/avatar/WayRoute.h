#pragma once
// WayRoute: the way a teacher walks through the school: from the way-point nearest the start,
// along the corridor's way-point graph (links taken both ways) by the shortest length on the
// floor, to the way-point nearest the goal, then the goal itself. The way guide shows it and
// the bot walks it.
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Scene;
}  // namespace engine

namespace game {

class WayRoute {
public:
    // The points to walk through in order, ending with `to`. Just `to` when the scene has no
    // way-points; from the nearest way-point straight to `to` when the graph does not join
    // the two ends.
    static std::vector<engine::Vec3> Plan(const engine::Scene& scene, const engine::Vec3& from,
                                          const engine::Vec3& to);

    // How far it is on the floor from `from` through each point of `route` in turn.
    static float Length(const engine::Vec3& from, const std::vector<engine::Vec3>& route);

    // How far apart two points stand on the floor (height left out).
    static float FlatDistance(const engine::Vec3& a, const engine::Vec3& b);
};

}  // namespace game
