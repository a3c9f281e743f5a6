#pragma once
// Geometry: triangles on the CPU while shapes are made, placed and merged into a Mesh.
//
// Faces are flat: every face has vertices of its own carrying the face's normal, so the lit
// result is the faceted low-poly look. AddFace orients each face so that it is clockwise seen
// from the side `outward` points to (the engine's front), whatever order the corners came in.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace game {

class Geometry {
public:
    std::vector<engine::Vec3> vertices;
    std::vector<engine::Vec3> normals;
    std::vector<engine::Vec2> uv;
    std::vector<uint32_t> indices;

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // A flat convex polygon (corners in order around it, either way round). Repeated corners
    // are dropped and a face with no area is skipped.
    void AddFace(std::span<const engine::Vec3> corners, std::span<const engine::Vec2> cornerUv,
                 const engine::Vec3& outward);
    // A flat polygon already cut into triangles (three indices each into `corners`).
    void AddTriangulatedFace(std::span<const engine::Vec3> corners,
                             std::span<const engine::Vec2> cornerUv,
                             std::span<const uint32_t> triangles, const engine::Vec3& outward);
    void Append(const Geometry& other);
    // Moves, turns and scales the shape; a mirroring placement keeps the faces outward.
    Geometry Placed(const engine::Mat4& placement) const;

    // Without sub-meshes the whole shape is one.
    std::shared_ptr<engine::Mesh> ToMesh(std::string name,
                                         std::vector<engine::Mesh::SubMesh> subMeshes = {}) const;

    // A placement: translation, then rotation, then scale, as a Transform composes them.
    static engine::Mat4 Pose(const engine::Vec3& position,
                             const engine::Quat& rotation = engine::math::Identity,
                             const engine::Vec3& scale = engine::Vec3{1.0f});
};

}  // namespace game
