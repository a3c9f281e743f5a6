#pragma once
// CapsuleCollider: a capsule along the object's local y axis around `center`; `height` is its
// length end to end (a height under twice the radius makes a ball). The radius scales with the
// larger of the object's x and z scales, the height with its y scale.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;

private:
    ShapeKey shapeKey() const override { return {radius, height, 0.0f, 0.0f}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
};

}  // namespace engine
