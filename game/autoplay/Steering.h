#pragma once
// Steering: which way to push the stick so the teacher walks from one point to another, given
// the camera the walk is relative to (the stick's up is the camera's forward on the floor).
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game::Steering {

// A push of length 1 towards `to` on the floor, or (0, 0) once within `reach` of it.
engine::Vec2 PushTowards(const engine::Vec3& from, const engine::Vec3& to,
                         const engine::Transform& camera, float reach);

// How far apart two points stand on the floor (height left out).
float FlatDistance(const engine::Vec3& a, const engine::Vec3& b);

}  // namespace game::Steering
