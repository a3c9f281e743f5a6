#pragma once
// Mesh: triangles for a renderer: vertex positions with optional normals, texture coordinates
// and colours, an index list, and sub-meshes (ranges of the index list), one per material slot.
//
// Set the positions first, then the attributes (each exactly one per vertex) and the indices
// (three per triangle, each naming a vertex). A setter given data that does not fit logs an
// error and changes nothing; changing the positions to another count drops attributes and
// indices that no longer fit. Every change bumps `revision`, so a renderer re-uploads when the
// revision it last uploaded differs. Share a mesh as a std::shared_ptr<Mesh>.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/AssetId.h"

namespace engine {

class Mesh {
public:
    // A range of the index list drawn with one material slot.
    struct SubMesh {
        int indexStart = 0;
        int indexCount = 0;
    };

    std::string name;

    explicit Mesh(std::string meshName = "") : name(std::move(meshName)) {}

    const std::vector<Vec3>& vertices() const { return vertices_; }
    const std::vector<Vec3>& normals() const { return normals_; }
    const std::vector<Vec2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // The box around the positions, kept up to date by SetVertices.
    const Bounds& bounds() const { return bounds_; }
    uint64_t revision() const { return revision_; }
    // Unique for the life of the process, so a renderer's caches never mistake a new one for
    // an old one that lived at the same address.
    uint64_t id() const { return id_; }

    void SetVertices(std::vector<Vec3> positions);
    void SetNormals(std::vector<Vec3> normals);
    // For meshes rewritten every frame: swaps in positions (normals) of the mesh's own vertex
    // count and hands the old ones back in the argument, to be rewritten next time without a
    // new allocation. Other counts go the way of SetVertices (SetNormals).
    void SwapInVertices(std::vector<Vec3>& positions);
    void SwapInNormals(std::vector<Vec3>& normals);
    void SetUVs(std::vector<Vec2> uv);
    void SetColors(std::vector<Color> colors);
    // Without sub-meshes the whole list is one sub-mesh.
    void SetIndices(std::vector<uint32_t> indices, std::vector<SubMesh> subMeshes = {});
    // Smooth normals from the triangles, each face weighted by its area.
    void RecalculateNormals();
    void Clear();

private:
    template <typename T>
    bool SetAttribute(std::vector<T>& target, std::vector<T>& values, const char* what);
    bool IndicesFit(const std::vector<uint32_t>& indices) const;
    bool SubMeshesFit(const std::vector<SubMesh>& subMeshes, size_t indexCount) const;
    void RecalculateBounds();
    void Changed() { ++revision_; }

    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<Color> colors_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    Bounds bounds_;
    uint64_t revision_ = 0;
    uint64_t id_ = NextAssetId();
};

}  // namespace engine
