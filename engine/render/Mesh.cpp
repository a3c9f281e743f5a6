/*
 * Holds triangle data whose parts fit together: an attribute is empty or has one entry per vertex,
 * and indices name existing vertices. The positions set the count that the rest is checked
 * against, so they go in first. The attribute and index setters test their whole input before
 * moving it in, so a refused call leaves both the data and the revision as they were.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <typename T>
void DropUnlessCount(std::vector<T>& attribute, size_t count) {
    if (attribute.size() != count) attribute.clear();
}

}  // namespace

void Mesh::SetVertices(std::vector<Vec3> positions) {
    vertices_ = std::move(positions);
    DropUnlessCount(normals_, vertices_.size());
    DropUnlessCount(uv_, vertices_.size());
    DropUnlessCount(colors_, vertices_.size());
    // Indices survive a new vertex count while they still name vertices: growing from 4 to 6 keeps
    // them, shrinking to 3 drops a list that uses index 3. Sub-meshes are ranges of that list, so
    // they go with it.
    if (!IndicesFit(indices_)) {
        indices_.clear();
        subMeshes_.clear();
    }
    RecalculateBounds();
    Changed();
}

template <typename T>
bool Mesh::SetAttribute(std::vector<T>& target, std::vector<T>& values, const char* what) {
    // An empty array is refused too, unless the mesh has no vertices.
    if (values.size() != vertices_.size()) {
        Log::Error("Mesh '" + name + "' has " + std::to_string(vertices_.size()) +
                   " vertices but was given " + std::to_string(values.size()) + " " + what +
                   "; nothing changed");
        return false;
    }
    target = std::move(values);
    Changed();
    return true;
}

void Mesh::SetNormals(std::vector<Vec3> normals) { SetAttribute(normals_, normals, "normals"); }

void Mesh::SwapInVertices(std::vector<Vec3>& positions) {
    if (positions.size() != vertices_.size()) {
        // The exchange leaves the caller's vector empty, so it must be sized again before the next
        // rewrite.
        SetVertices(std::exchange(positions, {}));
        return;
    }
    vertices_.swap(positions);
    RecalculateBounds();
    Changed();
}

void Mesh::SwapInNormals(std::vector<Vec3>& normals) {
    // A mesh without normals yet has no buffer of the right size to hand back, so the first call
    // moves the values in instead of swapping.
    if (normals.size() != vertices_.size() || normals_.size() != vertices_.size()) {
        SetNormals(std::exchange(normals, {}));
        return;
    }
    normals_.swap(normals);
    Changed();
}

void Mesh::SetUVs(std::vector<Vec2> uv) { SetAttribute(uv_, uv, "texture coordinates"); }

void Mesh::SetColors(std::vector<Color> colors) { SetAttribute(colors_, colors, "colours"); }

bool Mesh::IndicesFit(const std::vector<uint32_t>& indices) const {
    return std::all_of(indices.begin(), indices.end(),
                       [&](uint32_t index) { return index < vertices_.size(); });
}

bool Mesh::SubMeshesFit(const std::vector<SubMesh>& subMeshes, size_t indexCount) const {
    return std::all_of(subMeshes.begin(), subMeshes.end(), [&](const SubMesh& range) {
        // The signs are tested before the casts, since a negative int would turn into a huge
        // size_t. Adding as size_t keeps the sum from overflowing int.
        return range.indexStart >= 0 && range.indexCount >= 0 && range.indexCount % 3 == 0 &&
               static_cast<size_t>(range.indexStart) + static_cast<size_t>(range.indexCount) <=
                   indexCount;
    });
}

void Mesh::SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes) {
    std::string fault;
    if (indices.size() % 3 != 0) {
        fault = "an index count of " + std::to_string(indices.size()) + ", not whole triangles";
    } else if (!IndicesFit(indices)) {
        fault = "an index beyond its " + std::to_string(vertices_.size()) + " vertices";
    } else if (!SubMeshesFit(subMeshes, indices.size())) {
        fault = "a sub-mesh outside its " + std::to_string(indices.size()) + " indices";
    }
    if (!fault.empty()) {
        Log::Error("Mesh '" + name + "' was given " + fault + "; nothing changed");
        return;
    }
    if (subMeshes.empty()) subMeshes.push_back({0, static_cast<int>(indices.size())});
    indices_ = std::move(indices);
    subMeshes_ = std::move(subMeshes);
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(vertices_.size(), Vec3(0.0f));
    // Triangles that share a vertex add into the same sum, which smooths across them; vertices
    // duplicated at an edge keep it hard.
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        const uint32_t a = indices_[i], b = indices_[i + 1], c = indices_[i + 2];
        // Clockwise seen from the front, as in a left-handed world; the cross product's
        // length is twice the face's area, which weights the face.
        const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex in no triangle, or one whose faces cancel out, has a sum near zero that cannot
        // be normalised, so it points up.
        const float length = glm::length(normal);
        normal = length > math::Epsilon ? normal / length : math::Up;
    }
    normals_ = std::move(normals);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
    subMeshes_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vec3 low = vertices_.front(), high = vertices_.front();
    for (const Vec3& v : vertices_) {
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

}  // namespace engine
