#pragma once
// RaycastHit: what a ray cast met first. The collider pointer is good for the rest of the frame;
// keep a Ref<Collider> to hold on to it longer.
#include "engine/math/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};  // of the surface at the point, facing the ray's origin
    float distance = 0.0f;
    // Interpolated from the hit triangle's vertices on a MeshCollider with texture coordinates;
    // zero on every other collider.
    Vec2 textureCoord{0.0f};
};

}  // namespace engine
