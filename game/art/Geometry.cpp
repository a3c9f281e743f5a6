/*
 * Collects flat faces into parallel lists of positions, normals and texture coordinates, with
 * triangle indices into them. AddFace tidies a loop of corners and cuts it into a fan, then
 * AddTriangulatedFace works out normal and winding and stores the result. Whole shapes are copied
 * to a new pose by Placed, joined by Append and handed to the engine by ToMesh. The three vertex
 * lists must stay equally long, since one index reads from them all.
 */
#include "game/art/Geometry.h"

#include <algorithm>

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

// The polygon's normal by Newell's method, as long as twice its area.
Vec3 AreaNormal(std::span<const Vec3> corners) {
    Vec3 sum{0.0f};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec3& a = corners[i];
        // The remainder joins the last corner back to the first. A unit square in the xy plane,
        // taken counter-clockwise from (0, 0), sums to z = 2, twice its area of 1.
        const Vec3& b = corners[(i + 1) % corners.size()];
        sum.x += (a.y - b.y) * (a.z + b.z);
        sum.y += (a.z - b.z) * (a.x + b.x);
        sum.z += (a.x - b.x) * (a.y + b.y);
    }
    return sum;
}

// Compared with the doubled area; it also keeps the division by that length away from zero.
constexpr float MinimumArea = 1e-10f;

}  // namespace

void Geometry::AddFace(std::span<const Vec3> corners, std::span<const Vec2> cornerUv,
                       const Vec3& outward) {
    std::vector<Vec3> points;
    std::vector<Vec2> coords;
    for (size_t i = 0; i < corners.size(); ++i) {
        const bool repeat = !points.empty() && glm::distance(points.back(), corners[i]) < 1e-6f;
        if (repeat) continue;
        points.push_back(corners[i]);
        coords.push_back(i < cornerUv.size() ? cornerUv[i] : Vec2(0.0f));
    }
    // The loop is closed, so a last corner equal to the first is a repeat too.
    while (points.size() > 1 && glm::distance(points.back(), points.front()) < 1e-6f) {
        points.pop_back();
        coords.pop_back();
    }
    if (points.size() < 3) return;
    std::vector<uint32_t> fan;
    // Five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4); such a fan is sure to stay inside the
    // outline only when that is convex.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) fan.insert(fan.end(), {0, i, i + 1});
    AddTriangulatedFace(points, coords, fan, outward);
}

void Geometry::AddTriangulatedFace(std::span<const Vec3> corners, std::span<const Vec2> cornerUv,
                                   std::span<const uint32_t> triangles, const Vec3& outward) {
    // Newell's normal points where cross(b - a, c - a) of the corners' own order points, which
    // is the engine's front (Mesh::RecalculateNormals); corners that run the other way round
    // are flipped.
    Vec3 normal = AreaNormal(corners);
    const float area = glm::length(normal);
    if (area < MinimumArea) return;
    normal /= area;
    const bool flip = glm::dot(normal, outward) < 0.0f;
    if (flip) normal = -normal;
    const auto base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        vertices.push_back(corners[i]);
        normals.push_back(normal);
        uv.push_back(i < cornerUv.size() ? cornerUv[i] : Vec2(0.0f));
    }
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
        if (flip) {
            indices.insert(indices.end(), {base + a, base + c, base + b});
        } else {
            indices.insert(indices.end(), {base + a, base + b, base + c});
        }
    }
}

void Geometry::Append(const Geometry& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    uv.insert(uv.end(), other.uv.begin(), other.uv.end());
    for (uint32_t index : other.indices) indices.push_back(base + index);
}

Geometry Geometry::Placed(const engine::Mat4& placement) const {
    Geometry placed = *this;
    // Normals need the inverse transpose to stay square to a stretched surface, so the placement
    // must not flatten an axis to zero. Doubling x turns a normal along (1, 1, 0) towards (0.5, 1,
    // 0), and normalising restores its length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (Vec3& v : placed.vertices) v = Vec3(placement * engine::Vec4(v, 1.0f));
    for (Vec3& n : placed.normals) n = glm::normalize(normalMatrix * n);
    // A mirror turns clockwise into counter-clockwise; swap two corners of every triangle.
    if (glm::determinant(glm::mat3(placement)) < 0.0f) {
        for (size_t t = 0; t + 2 < placed.indices.size(); t += 3) {
            std::swap(placed.indices[t + 1], placed.indices[t + 2]);
        }
    }
    return placed;
}

std::shared_ptr<engine::Mesh> Geometry::ToMesh(std::string name,
                                               std::vector<engine::Mesh::SubMesh> subMeshes) const {
    auto mesh = std::make_shared<engine::Mesh>(std::move(name));
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(uv);
    mesh->SetIndices(indices, std::move(subMeshes));
    return mesh;
}

engine::Mat4 Geometry::Pose(const Vec3& position, const engine::Quat& rotation, const Vec3& scale) {
    // Read from the right: (1, 0, 0) scaled by 2, turned 90 degrees about y and moved by (0, 0, 5)
    // becomes (2, 0, 0), (0, 0, -2) and then (0, 0, 3).
    return glm::translate(engine::Mat4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(engine::Mat4(1.0f), scale);
}

}  // namespace game
