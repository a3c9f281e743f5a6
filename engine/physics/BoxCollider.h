#pragma once
// BoxCollider: a box of `size` around `center`, both in the object's local frame; it turns and
// scales with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0.0f};
    Vec3 size{1.0f};

private:
    ShapeKey shapeKey() const override { return {size.x, size.y, size.z, 0.0f}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 localCenter() const override { return center; }
};

}  // namespace engine
