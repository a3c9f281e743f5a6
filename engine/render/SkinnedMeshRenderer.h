#pragma once
// SkinnedMeshRenderer: a MeshRenderer whose mesh follows bone objects. The body is rigid: every
// vertex belongs to exactly one bone (no weights), which suits a figure of low-poly parts.
//
//   auto& body = root.AddComponent<SkinnedMeshRenderer>(slots);
//   body.SetSkin(bindMesh, vertexBones, bones, body.BindPosesOf(bones));
//
// SetSkin takes the body as modelled (the bind mesh, shared and never changed), each vertex's
// bone (an index into `bones`), the bone Transforms and their bind poses: per bone the inverse
// of its pose relative to this renderer's object when the body was modelled (BindPosesOf
// takes them from the bones as they stand). `mesh` becomes this renderer's own copy, the drawn
// mesh. UpdateSkin() rewrites its positions and normals from the bones' present poses relative
// to this renderer's object and changes it (bumping its revision) only when a bone moved; the
// draw list calls it before reading the mesh, so runs that draw nothing never skin, and a body
// wholly out of view (told by a sphere round each bone's part, carried by the bone) is not
// skinned until it comes into view. A destroyed bone leaves its vertices where they were last
// skinned.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(std::vector<std::shared_ptr<Material>> slots)
        : MeshRenderer(nullptr, std::move(slots)) {}

    // A skin that does not fit (counts that differ, a bone index out of range) is logged and
    // the body is drawn as modelled, unskinned.
    void SetSkin(std::shared_ptr<const Mesh> bindMesh, std::vector<int> vertexBones,
                 const std::vector<Transform*>& bones, std::vector<Mat4> bindPoses);
    // Bind poses that make the bones' present poses the modelled one.
    std::vector<Mat4> BindPosesOf(const std::vector<Transform*>& bones) const;

    const std::shared_ptr<const Mesh>& sharedMesh() const { return bindMesh_; }
    const std::vector<Ref<Transform>>& bones() const { return bones_; }

    // The drawn mesh is derived from the bones, so keeping it up to date is not a change to
    // the renderer itself.
    void UpdateSkin() const;
    // Poses the bones; skins only when the posed body reaches into view.
    bool PrepareForDrawing(const ClipVolume& inView, const Mat4& model) const override;

private:
    struct Sphere {
        Vec3 center{0.0f};
        float radius = 0.0f;
    };

    // The sphere through the corners of the box from `low` to `high`.
    static Sphere SphereAround(const Vec3& low, const Vec3& high);
    bool Fits() const;
    Mat4 BonePose(const Transform& bone) const;
    // Per bone, a sphere round its vertices as modelled.
    std::vector<Sphere> BoneSpheres() const;
    void PoseBones() const;
    // A sphere round the body as the bones stand, in this renderer's space.
    Sphere PosedSphere() const;
    void SkinVertices() const;
    void PrepareNormalMatrices() const;

    std::shared_ptr<const Mesh> bindMesh_;
    std::vector<int> vertexBones_;
    std::vector<Ref<Transform>> bones_;
    std::vector<Mat4> bindPoses_;
    // Per bone, the matrix the drawn mesh was last skinned with.
    mutable std::vector<Mat4> skinned_;
    mutable bool skinnedOnce_ = false;
    mutable bool verticesStale_ = false;
    std::vector<Sphere> boneSpheres_;
    mutable Sphere posedSphere_;
    bool unitNormals_ = false;
    // The skin's working buffers, reused frame to frame (the mesh hands its old ones back).
    struct BoneNormal {
        glm::mat3 matrix;
        bool keepsLength;  // a unit normal stays unit
    };
    mutable std::vector<BoneNormal> boneNormals_;
    mutable std::vector<Vec3> vertices_;
    mutable std::vector<Vec3> normals_;
};

}  // namespace engine
