/*
 * Turns two positions into a list of points to walk through. Plan gathers the scene's way-points,
 * picks the one nearest each end, searches the graph between them and appends the exact goal.
 * Every length is measured by FlatDistance, so the choice of ends, the search and Length agree.
 * Nothing is kept between calls.
 */
#include "game/avatar/WayRoute.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/avatar/WayPoint.h"

namespace game {
namespace {

std::vector<const WayPoint*> AllWayPoints(const engine::Scene& scene) {
    std::vector<const WayPoint*> found;
    for (engine::Transform* root : scene.roots()) {
        for (const WayPoint* each : root->gameObject().GetComponentsInChildren<WayPoint>()) {
            found.push_back(each);
        }
    }
    return found;
}

engine::Vec3 At(const WayPoint* node) { return node->transform().position(); }

// The list must not be empty, since the result of the search is dereferenced; Plan checks this
// first. On a tie the earlier node wins.
const WayPoint* Nearest(const std::vector<const WayPoint*>& nodes, const engine::Vec3& to) {
    return *std::ranges::min_element(
        nodes, {}, [&](const WayPoint* node) { return WayRoute::FlatDistance(At(node), to); });
}

using Neighbours = std::map<const WayPoint*, std::vector<const WayPoint*>>;

Neighbours BothWays(const std::vector<const WayPoint*>& nodes) {
    Neighbours next;
    for (const WayPoint* node : nodes) {
        for (const auto& link : node->links) {
            // An unset link is skipped. A link listed at both ends only adds a duplicate
            // neighbour, which the search passes over.
            if (!link) continue;
            next[node].push_back(link.Get());
            next[link.Get()].push_back(node);
        }
    }
    return next;
}

// Dijkstra's search from `start` to `goal`; the nodes in walking order, or just `start` when
// the goal cannot be reached. The graphs are a handful of nodes, so a plain set is the queue.
std::vector<const WayPoint*> Shortest(const std::vector<const WayPoint*>& nodes,
                                      const WayPoint* start, const WayPoint* goal) {
    Neighbours next = BothWays(nodes);
    std::map<const WayPoint*, float> best{{start, 0.0f}};
    std::map<const WayPoint*, const WayPoint*> cameFrom{{start, nullptr}};
    std::set<std::pair<float, const WayPoint*>> open{{0.0f, start}};
    while (!open.empty()) {
        // The set orders pairs by length first, so its first entry is the nearest open node.
        const auto [length, node] = *open.begin();
        open.erase(open.begin());
        if (node == goal) break;
        for (const WayPoint* neighbour : next[node]) {
            const float through = length + WayRoute::FlatDistance(At(node), At(neighbour));
            const auto known = best.find(neighbour);
            // With A to B 3, B to C 4 and A to C 8, C is first entered at 8 and then improved to 7
            // through B.
            if (known != best.end() && known->second <= through) continue;
            // The old entry is found by its old length, so it must go before best is overwritten.
            if (known != best.end()) open.erase({known->second, neighbour});
            best[neighbour] = through;
            cameFrom[neighbour] = node;
            open.emplace(through, neighbour);
        }
    }
    if (!cameFrom.contains(goal)) return {start};
    std::vector<const WayPoint*> way;
    // Walks back from the goal; the start's null predecessor ends the loop.
    for (const WayPoint* node = goal; node; node = cameFrom[node]) way.push_back(node);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<engine::Vec3> WayRoute::Plan(const engine::Scene& scene, const engine::Vec3& from,
                                         const engine::Vec3& to) {
    const std::vector<const WayPoint*> nodes = AllWayPoints(scene);
    std::vector<engine::Vec3> route;
    if (!nodes.empty()) {
        for (const WayPoint* node : Shortest(nodes, Nearest(nodes, from), Nearest(nodes, to))) {
            route.push_back(At(node));
        }
    }
    // The goal comes last in every case, and `from` is not in the list, which is why Length takes
    // it separately.
    route.push_back(to);
    return route;
}

float WayRoute::FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    // Points (0, 0, 0) and (3, 5, 4) are 5 apart, whatever the height.
    return glm::distance(engine::Vec2(a.x, a.z), engine::Vec2(b.x, b.z));
}

float WayRoute::Length(const engine::Vec3& from, const std::vector<engine::Vec3>& route) {
    float length = 0.0f;
    engine::Vec3 at = from;
    for (const engine::Vec3& point : route) {
        length += FlatDistance(at, point);
        at = point;
    }
    return length;
}

}  // namespace game
