#pragma once
// SphereCollider: a ball of `radius` around `center`, in the object's local frame; the radius
// scales with the object's largest scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vec3 center{0.0f};
    float radius = 0.5f;

private:
    ShapeKey shapeKey() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
};

}  // namespace engine
