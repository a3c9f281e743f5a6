/*
 * Keeps an indexed triangle list, builds a Bullet tree shape from it at a given scale, and blends
 * texture coordinates at hit points. SetMesh filters its input once, so MakeShape and
 * TextureCoordAt can index the positions without checking again. Triangles go to Bullet in the
 * order they are stored, which lets a triangle number from a hit serve as an index into the stored
 * list.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

using Corners = std::array<uint32_t, 3>;

// The scaled triangles, filled in before the shape below builds its tree over them (Bullet's
// mesh points into its own arrays, so it is never copied or moved).
struct ScaledMesh {
    btTriangleMesh mesh;

    ScaledMesh(const std::vector<Vec3>& positions, const std::vector<Corners>& triangles,
               const Vec3& scale) {
        for (const Corners& corners : triangles) {
            mesh.addTriangle(bullet::ToBullet(positions[corners[0]] * scale),
                             bullet::ToBullet(positions[corners[1]] * scale),
                             bullet::ToBullet(positions[corners[2]] * scale));
        }
    }
};

// The order of the bases matters: they are constructed left to right, so the triangles are in
// place when btBvhTriangleMeshShape builds its tree, and they are destroyed after the shape that
// points at them. Held as a member, the mesh would be constructed too late.
class ScaledMeshShape : private ScaledMesh, public btBvhTriangleMeshShape {
public:
    ScaledMeshShape(const std::vector<Vec3>& positions, const std::vector<Corners>& triangles,
                    const Vec3& scale)
        : ScaledMesh(positions, triangles, scale), btBvhTriangleMeshShape(&mesh, true) {}
};

// The weights of a triangle's corners at a point in its plane.
Vec3 Barycentric(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c) {
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 ap = p - a;
    const float d00 = glm::dot(ab, ab);
    const float d01 = glm::dot(ab, ac);
    const float d11 = glm::dot(ac, ac);
    const float d20 = glm::dot(ap, ab);
    const float d21 = glm::dot(ap, ac);
    // Solves ap = v * ab + w * ac from its dot products with ab and ac. The denominator is the
    // square of twice the triangle's area, so it nears zero when the corners fall in a line.
    const float denominator = d00 * d11 - d01 * d01;
    // Without a usable area the first corner takes all the weight, which avoids dividing by almost
    // nothing.
    if (glm::abs(denominator) < 1e-12f) return {1.0f, 0.0f, 0.0f};
    // In SetQuad's first triangle the point (0.25, 0, 0) gives dot products 1, 1, 2, 0.75 and 1.25
    // and a denominator of 1, so v is 0.25, w is 0.5 and the first weight is 0.25. The blended
    // texture coordinate is (0.75, 0.5).
    const float v = (d11 * d20 - d01 * d21) / denominator;
    const float w = (d00 * d21 - d01 * d20) / denominator;
    return {1.0f - v - w, v, w};
}

}  // namespace

void MeshCollider::SetMesh(std::vector<Vec3> positions, const std::vector<uint32_t>& indices,
                           std::vector<Vec2> textureCoords) {
    const std::string owner = "the mesh collider on '" + gameObject().name + "'";
    if (!textureCoords.empty() && textureCoords.size() != positions.size()) {
        Log::Warning("Texture coordinates of " + owner + " do not match its positions (" +
                     std::to_string(textureCoords.size()) + " for " +
                     std::to_string(positions.size()) + "); ignoring them");
        textureCoords.clear();
    }
    if (indices.size() % 3 != 0) {
        Log::Warning("The indices of " + owner + " end with a partial triangle; ignoring it");
    }
    triangles_.clear();
    int dropped = 0;
    // Stops before a partial triangle: with 7 indices, i takes 0 and 3 and the last index is never
    // read.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle triangle{indices[i], indices[i + 1], indices[i + 2]};
        const bool inside = triangle[0] < positions.size() && triangle[1] < positions.size() &&
                            triangle[2] < positions.size();
        if (inside) {
            triangles_.push_back(triangle);
        } else {
            ++dropped;
        }
    }
    if (dropped > 0) {
        Log::Warning(std::to_string(dropped) + " triangles of " + owner +
                     " name positions it does not have; dropping them");
    }
    if (triangles_.empty()) Log::Warning(owner + " has no triangles; nothing can hit it");
    // Moved only now, because the range checks above still need the size of positions.
    positions_ = std::move(positions);
    textureCoords_ = std::move(textureCoords);
    // The version is this collider's shape key, so raising it makes the world build the shape
    // again even if the new mesh has as many triangles as the old.
    ++version_;
}

void MeshCollider::SetQuad() {
    // Both triangles share the diagonal from corner 0 to corner 2 and wind the same way.
    SetMesh({{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}},
            {0, 1, 2, 0, 2, 3}, {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}});
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) const {
    if (triangles_.empty()) return nullptr;
    return std::make_unique<ScaledMeshShape>(positions_, triangles_, scale);
}

Vec2 MeshCollider::TextureCoordAt(int triangle, const Vec3& worldPoint) const {
    if (textureCoords_.empty() || triangle < 0 || triangle >= triangleCount()) return {};
    const Triangle& corners = triangles_[static_cast<size_t>(triangle)];
    // The stored positions are local and unscaled, so the world point is brought into that frame
    // before it is weighed against them.
    const Vec3 weights = Barycentric(transform().InverseTransformPoint(worldPoint),
                                     positions_[corners[0]], positions_[corners[1]],
                                     positions_[corners[2]]);
    return weights.x * textureCoords_[corners[0]] + weights.y * textureCoords_[corners[1]] +
           weights.z * textureCoords_[corners[2]];
}

}  // namespace engine
