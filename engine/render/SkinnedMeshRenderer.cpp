/*
 * Carries each vertex of a bind mesh by the matrix of its one bone and puts the result into the
 * renderer's own copy, the mesh that is drawn. SetSkin checks and stores the per-bone data. After
 * that PoseBones compares fresh bone matrices with those in `skinned_` and marks the vertices
 * stale when one differs, and SkinVertices does the costly pass only while that mark stands.
 * UpdateSkin runs the two in a row; PrepareForDrawing puts a view test between them, so the mark
 * outlives frames in which the body is out of view.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ClipVolume.h"

namespace engine {
namespace {

// A point is scaled first, then turned, then moved: the rightmost matrix acts first.
Mat4 LocalPose(const Transform& t) {
    return glm::translate(Mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation) *
           glm::scale(Mat4(1.0f), t.localScale);
}

// The pose of `t` relative to `ancestor` (nullptr: the world), from local poses only, so it
// does not change when the ancestor itself moves.
Mat4 PoseUnder(const Transform* t, const Transform* ancestor) {
    // Climbs from `t`, putting each parent's pose on the left. When `t` is the ancestor the loop
    // never runs and the pose is the identity.
    Mat4 pose(1.0f);
    for (; t && t != ancestor; t = t->parent()) pose = LocalPose(*t) * pose;
    return pose;
}

// A copy with an id of its own, so a renderer never takes it for the original.
std::shared_ptr<Mesh> CopyOf(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source.name + " (Skinned)");
    copy->SetVertices(source.vertices());
    if (!source.normals().empty()) copy->SetNormals(source.normals());
    if (!source.uv().empty()) copy->SetUVs(source.uv());
    if (!source.colors().empty()) copy->SetColors(source.colors());
    copy->SetIndices(source.indices(), source.subMeshes());
    return copy;
}

}  // namespace

// Takes both poses only as far up as the shared ancestor. For a renderer on Body and a bone at
// Body/Hips/Spine that is Body itself, so the result is Hips times Spine; moving Body changes no
// input, and PoseBones sees no movement.
Mat4 SkinnedMeshRenderer::BonePose(const Transform& bone) const {
    // The nearest transform that is both the bone's and this renderer's ancestor (or itself).
    const Transform* self = &transform();
    // Stays null when the two share no ancestor; both poses then run up to the world.
    const Transform* common = nullptr;
    for (const Transform* up = &bone; up && !common; up = up->parent()) {
        for (const Transform* own = self; own; own = own->parent()) {
            if (own == up) {
                common = own;
                break;
            }
        }
    }
    return glm::inverse(PoseUnder(self, common)) * PoseUnder(&bone, common);
}

std::vector<Mat4> SkinnedMeshRenderer::BindPosesOf(const std::vector<Transform*>& bones) const {
    std::vector<Mat4> poses;
    poses.reserve(bones.size());
    for (const Transform* bone : bones) {
        // A null bone still takes a place, so the poses line up with `bones` by index.
        poses.push_back(bone ? glm::inverse(BonePose(*bone)) : Mat4(1.0f));
    }
    return poses;
}

// Drops the old skin before checking the new one. Every early return therefore leaves `bones_`
// empty, which Fits() reads as having no skin.
void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const Mesh> bindMesh,
                                  std::vector<int> vertexBones,
                                  const std::vector<Transform*>& bones,
                                  std::vector<Mat4> bindPoses) {
    bindMesh_ = std::move(bindMesh);
    bones_.clear();
    skinned_.clear();
    skinnedOnce_ = false;
    if (!bindMesh_) {
        Log::Error("Skinned renderer on '" + gameObject().name + "' was given no mesh");
        mesh = nullptr;
        return;
    }
    const auto boneCount = static_cast<int>(bones.size());
    std::string fault;
    // These checks guard the later loops, which index by vertex and bone without testing. With 3
    // bones the indices 0 to 2 pass; with no bones any vertex at all is a fault.
    if (vertexBones.size() != bindMesh_->vertices().size()) {
        fault = std::to_string(vertexBones.size()) + " vertex bones for " +
                std::to_string(bindMesh_->vertexCount()) + " vertices";
    } else if (bindPoses.size() != bones.size()) {
        fault = std::to_string(bindPoses.size()) + " bind poses for " +
                std::to_string(bones.size()) + " bones";
    } else if (std::any_of(vertexBones.begin(), vertexBones.end(),
                           [&](int bone) { return bone < 0 || bone >= boneCount; })) {
        fault = "a vertex bone outside its " + std::to_string(boneCount) + " bones";
    }
    // Copied before the fault is reported, so a refused skin still has a mesh to draw.
    mesh = CopyOf(*bindMesh_);
    if (!fault.empty()) {
        Log::Error("Skinned renderer on '" + gameObject().name + "' was given " + fault +
                   "; drawing '" + bindMesh_->name + "' unskinned");
        return;
    }
    vertexBones_ = std::move(vertexBones);
    bindPoses_ = std::move(bindPoses);
    bones_.assign(bones.begin(), bones.end());
    // Compares squared lengths, which spares the root. Lets PrepareNormalMatrices skip normalising
    // only when the modelled normals are unit length to begin with.
    unitNormals_ = std::ranges::all_of(bindMesh_->normals(), [](const Vec3& n) {
        return std::abs(glm::dot(n, n) - 1.0f) < 1e-5f;
    });
    // Reads the bind mesh, `vertexBones_` and the size of `bones_`, so it must follow their
    // assignment.
    boneSpheres_ = BoneSpheres();
    // Until first skinned, each vertex stands where it was modelled.
    skinned_.assign(bones_.size(), Mat4(1.0f));
}

// Boxes each bone's vertices, then rounds the box to a sphere. The corners start inside out, so
// the first vertex sets both.
std::vector<SkinnedMeshRenderer::Sphere> SkinnedMeshRenderer::BoneSpheres() const {
    const std::vector<Vec3>& vertices = bindMesh_->vertices();
    std::vector<Vec3> low(bones_.size(), Vec3(std::numeric_limits<float>::max()));
    std::vector<Vec3> high(bones_.size(), Vec3(std::numeric_limits<float>::lowest()));
    for (size_t v = 0; v < vertices.size(); ++v) {
        const auto bone = static_cast<size_t>(vertexBones_[v]);
        low[bone] = glm::min(low[bone], vertices[v]);
        high[bone] = glm::max(high[bone], vertices[v]);
    }
    // A bone without vertices has no sphere (radius -1).
    std::vector<Sphere> spheres(bones_.size(), Sphere{Vec3(0.0f), -1.0f});
    for (size_t b = 0; b < bones_.size(); ++b) {
        // Still inside out means no vertex touched this bone. A single vertex gives equal corners
        // and a valid sphere of radius 0.
        if (low[b].x > high[b].x) continue;
        spheres[b] = SphereAround(low[b], high[b]);
    }
    return spheres;
}

void SkinnedMeshRenderer::PrepareNormalMatrices() const {
    boneNormals_.resize(skinned_.size());
    for (size_t i = 0; i < skinned_.size(); ++i) {
        // The upper 3x3 part leaves out the translation, which must not affect directions.
        const glm::mat3 turn(skinned_[i]);
        // A bone that only turns and moves turns normals as it turns points, keeping their
        // length: unit normals need no normalising, which is most of a vertex's cost.
        const glm::mat3 square = glm::transpose(turn) * turn;
        bool rigid = true;
        for (int c = 0; c < 3; ++c) {
            for (int r = 0; r < 3; ++r) {
                // The product of the transpose and the matrix is the identity when the columns are
                // unit length and at right angles.
                rigid = rigid && std::abs(square[c][r] - (c == r ? 1.0f : 0.0f)) < 1e-5f;
            }
        }
        // Under stretching, the inverse transpose keeps normals square to the surface: a scale of
        // (2, 1, 1) acts on normals as (0.5, 1, 1), so they need normalising afterwards.
        boneNormals_[i] = {rigid ? turn : glm::transpose(glm::inverse(turn)), rigid && unitNormals_};
    }
}

void SkinnedMeshRenderer::UpdateSkin() const {
    if (!Fits()) return;
    PoseBones();
    SkinVertices();
}

bool SkinnedMeshRenderer::PrepareForDrawing(const ClipVolume& inView, const Mat4& model) const {
    // A body with no usable skin has no posed sphere to test, so it is reported as drawable.
    if (!Fits()) return true;
    PoseBones();
    const Vec3 center = Vec3(model * Vec4(posedSphere_.center, 1.0f));
    // The largest scale keeps the sphere round the body even when the model matrix stretches it
    // unevenly. Returning here leaves the vertices stale for a later call.
    if (!inView.Overlaps(center, posedSphere_.radius * math::LargestScale(model))) return false;
    SkinVertices();
    return true;
}

SkinnedMeshRenderer::Sphere SkinnedMeshRenderer::SphereAround(const Vec3& low, const Vec3& high) {
    const Bounds box = Bounds::FromMinMax(low, high);
    return {box.center, glm::length(box.extents)};
}

// Testing `bones_` first also protects `bindMesh_`, since SetSkin fills the bones only once it has
// a bind mesh. A drawn mesh with another vertex count no longer matches `vertexBones_`.
bool SkinnedMeshRenderer::Fits() const {
    return !bones_.empty() && mesh && mesh->vertexCount() == bindMesh_->vertexCount();
}

void SkinnedMeshRenderer::PoseBones() const {
    bool moved = false;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const Transform* bone = bones_[i].Get();
        // The entry in `skinned_` is kept, so a destroyed bone's vertices hold their last pose
        // while other bones go on moving.
        if (!bone) continue;
        const Mat4 pose = BonePose(*bone) * bindPoses_[i];
        if (pose != skinned_[i]) {
            skinned_[i] = pose;
            moved = true;
        }
    }
    // Bones still in their modelled pose can give matrices equal to the initial identities, so the
    // first pass is forced; otherwise `posedSphere_` would not be computed.
    if (moved || !skinnedOnce_) {
        verticesStale_ = true;
        posedSphere_ = PosedSphere();
    }
}

SkinnedMeshRenderer::Sphere SkinnedMeshRenderer::PosedSphere() const {
    // Each bone's part stays inside its own sphere carried by the bone: their box holds the body.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (size_t i = 0; i < boneSpheres_.size(); ++i) {
        const Sphere& part = boneSpheres_[i];
        if (part.radius < 0.0f) continue;
        const Vec3 center = Vec3(skinned_[i] * Vec4(part.center, 1.0f));
        // A part of radius 0.5 under a largest scale of 2 reaches 1 from its carried centre along
        // each axis.
        const Vec3 reach(part.radius * math::LargestScale(skinned_[i]));
        low = glm::min(low, center - reach);
        high = glm::max(high, center + reach);
    }
    return low.x > high.x ? Sphere{} : SphereAround(low, high);
}

void SkinnedMeshRenderer::SkinVertices() const {
    if (!verticesStale_) return;
    verticesStale_ = false;
    skinnedOnce_ = true;
    // Derived from `skinned_`, so rebuilt before the loop and only when vertices are skinned.
    PrepareNormalMatrices();
    const std::vector<Vec3>& bindVertices = bindMesh_->vertices();
    const std::vector<Vec3>& bindNormals = bindMesh_->normals();
    // The swap below exchanges this buffer with the mesh's, so its size and contents cannot be
    // relied on from the last pass.
    vertices_.resize(bindVertices.size());
    normals_.resize(bindNormals.size());
    for (size_t v = 0; v < bindVertices.size(); ++v) {
        const auto bone = static_cast<size_t>(vertexBones_[v]);
        vertices_[v] = Vec3(skinned_[bone] * Vec4(bindVertices[v], 1.0f));
        // The bind mesh may have no normals, in which case only positions are written.
        if (v >= normals_.size()) continue;
        const BoneNormal& turn = boneNormals_[bone];
        const Vec3 normal = turn.matrix * bindNormals[v];
        normals_[v] = turn.keepsLength ? normal : glm::normalize(normal);
    }
    mesh->SwapInVertices(vertices_);
    if (!normals_.empty()) mesh->SwapInNormals(normals_);
}

}  // namespace engine
