#pragma once
// DrawList: one frame of the world as a renderer draws it, built on the CPU from the scene.
//
// Build() walks the active objects for MeshRenderers and ParticleSystems, keeps what the
// camera can see, and groups the rest into batches: every sub-mesh drawn with the same mesh
// and texture becomes one instanced draw, whatever the materials' colours. Opaque batches go
// near to far (by their nearest instance, each batch's instances near to far too), so that a
// software rasteriser rejects hidden pixels by depth before shading them; see-through ones (a
// material colour with alpha below 1, or a material marked transparent) are drawn after them,
// far to near. Renderers that do not cast shadows, or lie outside the box the sun's depth map
// covers, get batches of their own, marked so that map leaves them out; so do renderers that
// receive no shadows, marked so that they are lit without it. A CullZone the camera
// cannot see into is left out with its children (but those it keeps). Particles become
// camera-facing quads.
// The lists keep their storage from frame to frame, so a steady frame allocates nothing.
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/ClipVolume.h"
#include "engine/render/CullZone.h"

namespace engine {

class Camera;
class GameObject;
class Mesh;
class Scene;
class Texture2D;
class MeshRenderer;
class Transform;
class ParticleSystem;

class DrawList {
public:
    struct Instance {
        Mat4 model;
        Color color;
    };
    struct Batch {
        const Mesh* mesh = nullptr;
        int subMesh = 0;
        const Texture2D* texture = nullptr;  // nullptr: plain colour
        int firstInstance = 0;
        int instanceCount = 0;
        bool castsShadows = true;
        bool receivesShadows = true;
        bool stillCaster = false;  // in the still casters' depth map (casts, and has kept still)
        float depth = 0.0f;  // from the camera to its first instance's centre (opaque: the nearest)
    };
    struct ParticleVertex {
        Vec3 position;
        Vec2 corner;  // -1..1 across the quad, for the soft round shape
        Color color;
    };

    // The view.
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    Vec3 cameraPosition{0.0f};
    Vec4 viewport{0.0f};  // x, y, width, height in pixels
    // The sky behind the world, or the colour the view is cleared to instead.
    bool sky = true;
    Color background{0.0f};
    // The light.
    Vec3 toLight{0.0f, 1.0f, 0.0f};  // unit vector towards the sun
    Color lightColor{0.0f};
    // The sun's depth map: its size in texels, the half-width it covers in metres, and the
    // sun's view of that square (centred a little ahead of the camera) as a view-projection.
    static constexpr int ShadowMapSize = 1024;
    static constexpr float ShadowRadius = 14.0f;
    // The square moves in steps of this many texels (under a metre): its edge lies well
    // beyond the camera's feet, so no step shows, and the still casters' map is drawn again
    // only when the camera has gone that far.
    static constexpr int ShadowStepTexels = 32;
    Mat4 shadowViewProjection{1.0f};
    // How long a caster keeps still before it joins the still casters' map: long enough that
    // something that rests only now and then does not have that map redrawn each time.
    static constexpr int StillFrames = 30;
    // How far a caster's shape may move, in its mesh's units, and still count as kept still.
    static constexpr float ShapeTolerance = 0.02f;
    // Names the still casters' map as it stands; a new number, unique across draw lists,
    // whenever it has to be drawn again.
    uint64_t stillShadowRevision = 0;
    // The texels of the sun's map the moving casters can reach, from (x0, y0) up to (x1, y1)
    // exclusive; empty (x1 <= x0) when none moves. The renderer copies the still map under
    // them only, not the whole map, each frame.
    glm::ivec4 movingCasters{0};
    std::vector<Batch> opaque;
    std::vector<Batch> transparent;
    std::vector<Instance> instances;
    std::vector<ParticleVertex> particles;  // four per particle, in quad order
    int culled = 0;

    void Build(const Scene& scene, const Camera& camera, int screenWidth, int screenHeight);
    void Clear();

private:
    // What a caster puts into the sun's depth map: its renderer, its mesh, the box its shape
    // fills and its place. Two poses are the same shadow when all but the box are equal and the
    // box has moved by no more than ShapeTolerance: a seated figure breathing keeps its shadow
    // (and its place in the still map), a raised arm does not.
    struct Pose {
        const MeshRenderer* renderer = nullptr;
        uint64_t mesh = 0;
        Bounds shape;
        Mat4 model{1.0f};
        bool operator==(const Pose& other) const;
    };
    struct Track {
        Pose pose;            // as it was when it last changed
        int stillFrames = 0;  // frames since then
    };
    struct StillCaster {
        Pose pose;
        int subMesh = 0;
        bool operator==(const StillCaster& other) const = default;
    };
    struct Item {
        const Mesh* mesh;
        int subMesh;
        const Texture2D* texture;
        Mat4 model;
        Color color;
        float depth;
        Vec4 sphere;  // where it stands in the world and how far it reaches (w)
        bool castsShadows;
        bool receivesShadows;
        int order;  // its place in its list, so sorts keep ties as they came without a buffer
        Pose pose;
        int stillFrames;
        bool stillCaster = false;
    };

    void FrameShadowMap();
    void Collect(const Scene& scene, const Camera& camera);
    const CullZone* HiddenZoneOn(const GameObject& object) const;
    const CullZone::Portal* PortalOn(const GameObject& object) const;
    // A node's children to walk, each with the volume it is culled against.
    void PushChildren(const Transform& node, const ClipVolume& view);
    void PushKept(const Transform& node, const CullZone& zone, const ClipVolume& view);
    void AddRenderer(const MeshRenderer& renderer, const ClipVolume& inView,
                     const ClipVolume& inSunBox);
    void AddParticles(const ParticleSystem& system, const Vec3& right, const Vec3& up);
    // The renderer's pose as it was when it last changed, and the frames it has kept still
    // since, from the last frame's tracks. The still map holds that pose, so a shape wavering
    // within the tolerance never draws it again.
    Track TrackPose(const Pose& pose);
    void MarkStillCasters();
    void FrameMovingCasters();
    void Group(const std::vector<Item>& items, std::vector<Batch>& batches);
    using Key = std::tuple<const Mesh*, int, const Texture2D*, bool, bool, bool>;
    static Key BatchKey(const Item& item);
    static Key BatchKey(const Batch& batch);

    std::vector<Item> opaqueItems_;
    std::vector<Item> transparentItems_;
    struct Walk {
        const Transform* node;
        const ClipVolume* view;
    };
    std::vector<Walk> stack_;
    std::vector<const CullZone*> hiddenZones_;
    std::vector<CullZone::Portal> portals_;
    // Every casting renderer's pose, this frame's in the order met and last frame's by renderer.
    std::vector<Track> tracks_, lastTracks_;
    // What the still casters' map holds, in order, and the sun's square it was drawn in.
    std::vector<StillCaster> stillCasters_;
    Mat4 stillBox_{0.0f};
};

}  // namespace engine
