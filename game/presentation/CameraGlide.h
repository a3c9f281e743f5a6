#pragma once
// CameraGlide: the camera's flight along authored way-points, shared by the menu's glide to
// play and the rooms' closing views: the local path through `paths` (Catmull-Rom, resolution 10)
// joined with a turn to the local angles `angles`, both 1.2 s with InOutCirc. `done` runs when
// the turn completes; the glide dies with `owner`.
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace game::CameraGlide {

void Run(engine::Transform& camera, const std::vector<engine::Vec3>& paths,
         const engine::Vec3& angles, const engine::Object& owner, std::function<void()> done);

}  // namespace game::CameraGlide
