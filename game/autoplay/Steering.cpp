/*
 * Turns the offset between two world points into a stick push by splitting it along the camera's
 * right and forward on the floor, then scaling the result to length 1.
 */
#include "game/autoplay/Steering.h"

#include <glm/geometric.hpp>

#include "game/avatar/WayRoute.h"

namespace game::Steering {
namespace {

engine::Vec2 OnFloor(const engine::Vec3& v) { return {v.x, v.z}; }

}  // namespace

engine::Vec2 PushTowards(const engine::Vec3& from, const engine::Vec3& to,
                         const engine::Transform& camera, float reach) {
    const engine::Vec2 way = OnFloor(to - from);
    const float distance = glm::length(way);
    if (distance <= reach) return engine::Vec2(0.0f);
    const engine::Vec2 forward = OnFloor(camera.forward());
    const engine::Vec2 right = OnFloor(camera.right());
    // Tilting the camera shortens its forward on the floor, so each part is divided by its axis
    // length to keep the direction true. A point 3 right and 4 ahead gives (3, 4), then (0.6,
    // 0.8).
    const engine::Vec2 push(glm::dot(way, right) / std::max(glm::length(right), 1e-5f),
                            glm::dot(way, forward) / std::max(glm::length(forward), 1e-5f));
    const float length = glm::length(push);
    return length > 0.0f ? push / length : engine::Vec2(0.0f);
}

float FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return WayRoute::FlatDistance(a, b);
}

}  // namespace game::Steering
