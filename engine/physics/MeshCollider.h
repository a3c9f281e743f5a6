#pragma once
// MeshCollider: triangles in the object's local frame, hit from either side. Give it texture
// coordinates (one per position) and ray hits report the coordinate at the hit point, blended
// from the hit triangle's corners.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Replaces the triangles (three indices each). Indices outside the positions, a trailing
    // partial triangle, and texture coordinates that do not match the positions are dropped
    // with a log line.
    void SetMesh(std::vector<Vec3> positions, const std::vector<uint32_t>& indices,
                 std::vector<Vec2> textureCoords = {});
    // The unit quad in the local xy plane, centred on the origin: texture coordinate (0, 0) at
    // its corner (-0.5, -0.5), (1, 1) at (0.5, 0.5). The object's scale sizes it.
    void SetQuad();

    int triangleCount() const { return static_cast<int>(triangles_.size()); }

private:
    using Triangle = std::array<uint32_t, 3>;

    ShapeKey shapeKey() const override { return {static_cast<float>(version_), 0, 0, 0}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    Vec3 localCenter() const override { return Vec3{0.0f}; }
    Vec2 TextureCoordAt(int triangle, const Vec3& worldPoint) const override;

    std::vector<Vec3> positions_;
    std::vector<Vec2> textureCoords_;
    std::vector<Triangle> triangles_;
    uint32_t version_ = 0;
};

}  // namespace engine
