/*
 * Turns a scene and a camera into sorted, instanced batches, and tracks which shadow casters keep
 * still so that their depth map can be reused. Build takes the view and light first, frames the
 * sun's square from them, then walks the scene into flat item lists. The items are marked still or
 * moving, sorted and grouped, in that order, as the mark is part of the batch key. Opaque and
 * see-through batches index one shared instance array. The pose tracks and the record of the still
 * casters' map carry over from frame to frame.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipVolume.h"
#include "engine/render/CullZone.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

DrawList::Key DrawList::BatchKey(const Item& item) {
    // Both overloads must list the fields in one order: the three flags are all bool, so a swap
    // would compile and split or merge the wrong runs.
    return {item.mesh,         item.subMesh,        item.texture,
            item.castsShadows, item.stillCaster,    item.receivesShadows};
}

DrawList::Key DrawList::BatchKey(const Batch& batch) {
    return {batch.mesh,         batch.subMesh,        batch.texture,
            batch.castsShadows, batch.stillCaster,    batch.receivesShadows};
}

namespace {

bool IsSeeThrough(const Material& material) {
    return material.transparent || material.color.a < 0.999f;
}

// Every draw list's still maps get numbers of their own, so a renderer given two lists in turn
// never takes one's map for the other's.
uint64_t NextStillShadowRevision() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Poses in their renderers' order.
template <typename Pose>
bool ByRenderer(const Pose& a, const Pose& b) {
    // Plain < on pointers to unrelated objects has no defined order; std::less gives one that
    // sorting and searching can rely on.
    return std::less<const MeshRenderer*>()(a.renderer, b.renderer);
}

}  // namespace

// The tracks and the still casters are left alone, since the next Build compares against them.
void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    instances.clear();
    particles.clear();
    opaqueItems_.clear();
    transparentItems_.clear();
    culled = 0;
}

void DrawList::Build(const Scene& scene, const Camera& camera, int screenWidth, int screenHeight) {
    Clear();
    view = camera.worldToCameraMatrix();
    projection = camera.projectionMatrix();
    cameraPosition = camera.transform().position();
    sky = camera.drawsSky;
    background = camera.backgroundColor;
    const Camera::Rect& rect = camera.rect;
    viewport = {rect.x * screenWidth, rect.y * screenHeight, rect.width * screenWidth,
                rect.height * screenHeight};
    if (const Light* sun = Light::main()) {
        toLight = -sun->transform().forward();
        lightColor = sun->color * sun->intensity;
    } else {
        // Without a sun the light is black, but toLight keeps its last value, so the shadow square
        // is still framed.
        lightColor = Color(0.0f);
    }
    FrameShadowMap();
    tracks_.clear();
    Collect(scene, camera);
    std::sort(tracks_.begin(), tracks_.end(),
              [](const Track& a, const Track& b) { return ByRenderer(a.pose, b.pose); });
    // TrackPose searches last frame's tracks by bisection, so this frame's are sorted before they
    // take that place. A caster not tracked this frame is thereby forgotten, and starts again from
    // 0.
    std::swap(tracks_, lastTracks_);
    MarkStillCasters();
    FrameMovingCasters();
    // Equal meshes and textures side by side, each run near to far; then the runs near to far.
    std::sort(opaqueItems_.begin(), opaqueItems_.end(), [](const Item& a, const Item& b) {
        return std::make_tuple(BatchKey(a), a.depth, a.order) <
               std::make_tuple(BatchKey(b), b.depth, b.order);
    });
    // Gives each batch the depth of its first item, the nearest of its run. Sorting the batches
    // afterwards moves no instances, so firstInstance stays right.
    Group(opaqueItems_, opaque);
    // Ties keep their state order; std::sort, unlike a stable sort, needs no buffer a frame.
    std::sort(opaque.begin(), opaque.end(), [](const Batch& a, const Batch& b) {
        return std::tie(a.depth, a.firstInstance) < std::tie(b.depth, b.firstInstance);
    });
    // Far to near, so nearer see-through surfaces blend over farther ones.
    std::sort(transparentItems_.begin(), transparentItems_.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    // Only neighbours merge here, so equal meshes with another surface between them stay separate
    // draws.
    Group(transparentItems_, transparent);
}

void DrawList::FrameShadowMap() {
    // Snapped to whole texels, so that shadow edges do not crawl as the camera moves, and to
    // steps of many, so that the still casters' map stands while the camera walks a little.
    const Vec3 forward = Vec3(glm::inverse(view)[2]);
    const Vec3 focus = cameraPosition + forward * (ShadowRadius * 0.7f);
    // lookAt needs an up vector that is not parallel to its direction, so a nearly vertical sun
    // uses another.
    const Vec3 up = std::abs(toLight.y) > 0.99f ? math::Forward : math::Up;
    // Looking from the origin makes this a pure rotation, so the grid snapped to below stays fixed
    // while the camera moves.
    const Mat4 lightView = glm::lookAtLH(Vec3(0.0f), -toLight, up);
    const float step = ShadowStepTexels * 2.0f * ShadowRadius / ShadowMapSize;
    Vec3 center = Vec3(lightView * Vec4(focus, 1.0f));
    // The step is 32 * 28 / 1024 = 0.875, so a centre at 2.0 snaps to 1.75 and stays there until
    // it reaches 2.625. Equal results frame after frame let MarkStillCasters compare the matrices
    // exactly.
    center = glm::floor(center / step) * step;
    const Mat4 box = glm::orthoLH_NO(center.x - ShadowRadius, center.x + ShadowRadius,
                                     center.y - ShadowRadius, center.y + ShadowRadius,
                                     center.z - 60.0f, center.z + 60.0f);
    shadowViewProjection = box * lightView;
}

void DrawList::Collect(const Scene& scene, const Camera& camera) {
    const ClipVolume inView(projection * view);
    const ClipVolume inSunBox(shadowViewProjection);
    const Transform& eye = camera.transform();
    const Vec3 right = eye.right();
    const Vec3 up = eye.up();
    CullZone::Hidden(cameraPosition, inView, hiddenZones_);
    CullZone::ThroughOpenings(cameraPosition, projection * view, hiddenZones_, portals_);
    stack_.clear();
    // Pushed last to first, so the stack gives the roots back in scene order. The volumes are held
    // by pointer: inView and portals_ must stay put until the stack is empty.
    for (auto root = scene.roots().rbegin(); root != scene.roots().rend(); ++root) {
        stack_.push_back({*root, &inView});
    }
    while (!stack_.empty()) {
        const Walk walk = stack_.back();
        stack_.pop_back();
        const GameObject& object = walk.node->gameObject();
        // Children are pushed only further down, so an inactive object takes its whole subtree
        // with it.
        if (!object.activeInHierarchy()) continue;
        if (const CullZone* zone = HiddenZoneOn(object)) {
            PushKept(*walk.node, *zone, *walk.view);
            continue;
        }
        for (const auto& component : object.components()) {
            if (!component->isActiveAndEnabled()) continue;
            if (auto* renderer = dynamic_cast<const MeshRenderer*>(component.get())) {
                AddRenderer(*renderer, *walk.view, inSunBox);
            } else if (auto* system = dynamic_cast<const ParticleSystem*>(component.get())) {
                // Each particle of a system reached here becomes a quad, with no test against the
                // view.
                AddParticles(*system, right, up);
            }
        }
        PushChildren(*walk.node, *walk.view);
    }
}

const CullZone::Portal* DrawList::PortalOn(const GameObject& object) const {
    for (const CullZone::Portal& portal : portals_) {
        if (&portal.zone->gameObject() == &object) return &portal;
    }
    return nullptr;
}

// Seen through its opening, a zone's children are culled against the opening's rectangle, but
// for those it keeps (its walls, seen from outside too).
void DrawList::PushChildren(const Transform& node, const ClipVolume& view) {
    const auto& children = node.children();
    const CullZone::Portal* portal = PortalOn(node.gameObject());
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // The view goes down with each child, so a narrowed one holds for the whole subtree until
        // another portal replaces it.
        const bool narrowed = portal && !portal->zone->Keeps((*child)->gameObject().name);
        stack_.push_back({*child, narrowed ? &portal->view : &view});
    }
}

const CullZone* DrawList::HiddenZoneOn(const GameObject& object) const {
    for (const CullZone* zone : hiddenZones_) {
        if (&zone->gameObject() == &object) return zone;
    }
    return nullptr;
}

// A hidden zone's object draws nothing; of its children, only those it keeps are walked.
void DrawList::PushKept(const Transform& node, const CullZone& zone, const ClipVolume& view) {
    ++culled;
    const auto& children = node.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (zone.Keeps((*child)->gameObject().name)) stack_.push_back({*child, &view});
    }
}

void DrawList::AddRenderer(const MeshRenderer& renderer, const ClipVolume& inView,
                           const ClipVolume& inSunBox) {
    const Mat4 model = renderer.transform().localToWorldMatrix();
    // Leaving here also skips the tracking, so the renderer's stillness starts again from 0 when
    // it returns.
    if (!renderer.PrepareForDrawing(inView, model)) {
        ++culled;
        return;
    }
    const Mesh* mesh = renderer.mesh.get();
    const auto& slots = renderer.sharedMaterials();
    if (!mesh || mesh->indices().empty() || slots.empty()) return;
    // Tracked whether seen or not, so what turns into view has its history.
    const Pose seen{&renderer, mesh->id(), mesh->bounds(), model};
    const Track track = renderer.castShadows ? TrackPose(seen) : Track{seen, 0};
    const Bounds& bounds = mesh->bounds();
    const Vec3 center = Vec3(model * Vec4(bounds.center, 1.0f));
    const float radius = glm::length(bounds.extents) * math::LargestScale(model);
    if (!inView.Overlaps(center, radius)) {
        ++culled;
        return;
    }
    const float depth = glm::length(center - cameraPosition);
    const bool casts = renderer.castShadows && inSunBox.Overlaps(center, radius);
    // A mesh without sub-meshes is drawn as one. When slots run short the last is shared: three
    // sub-meshes with two slots take 0, 1, 1.
    const int subMeshes = std::max(mesh->subMeshCount(), 1);
    for (int i = 0; i < subMeshes; ++i) {
        const Material* material = slots[std::min<size_t>(i, slots.size() - 1)].get();
        if (!material) continue;
        std::vector<Item>& items = IsSeeThrough(*material) ? transparentItems_ : opaqueItems_;
        // items.size() is read before the push, so order is the item's index in its own list.
        items.push_back({mesh, i, material->mainTexture.get(), model, material->color, depth,
                         Vec4(center, radius), casts, renderer.receiveShadows, static_cast<int>(items.size()), track.pose,
                         track.stillFrames});
    }
}

bool DrawList::Pose::operator==(const Pose& other) const {
    const auto near = [](const Vec3& a, const Vec3& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(ShapeTolerance)));
    };
    return renderer == other.renderer && mesh == other.mesh && model == other.model &&
           near(shape.center, other.shape.center) && near(shape.extents, other.shape.extents);
}

DrawList::Track DrawList::TrackPose(const Pose& pose) {
    const auto last = std::lower_bound(
        lastTracks_.begin(), lastTracks_.end(), pose,
        [](const Track& track, const Pose& p) { return ByRenderer(track.pose, p); });
    // Measured from where the stillness began, so a slow drift ends it once it adds up.
    if (last != lastTracks_.end() && last->pose == pose) {
        // The old pose is carried on, not the new one. With a drift of 0.006 a frame, three frames
        // reach 0.018 and still count; the fourth reaches 0.024, past the tolerance, and starts
        // over at 0.
        tracks_.push_back({last->pose, std::min(last->stillFrames + 1, StillFrames)});
    } else {
        tracks_.push_back({pose, 0});
    }
    return tracks_.back();
}

void DrawList::MarkStillCasters() {
    const auto byCaster = [](const StillCaster& a, const StillCaster& b) {
        return ByRenderer(a.pose, b.pose) ||
               (a.pose.renderer == b.pose.renderer && a.subMesh < b.subMesh);
    };
    // The map stands while every caster in it is still there as it was drawn, and no other
    // caster has come to rest since.
    size_t kept = 0;
    bool resting = false;
    // This pass also sets the marks from the map as it stands, so they are right when the early
    // return is taken.
    for (Item& item : opaqueItems_) {
        if (!item.castsShadows) continue;
        const StillCaster caster{item.pose, item.subMesh};
        const auto found = std::lower_bound(stillCasters_.begin(), stillCasters_.end(), caster,
                                            byCaster);
        item.stillCaster = found != stillCasters_.end() && *found == caster;
        // Each match counts one, so a sum below the list's size means a caster in the map has
        // moved, gone or left the view.
        kept += item.stillCaster;
        resting = resting || (!item.stillCaster && item.stillFrames >= StillFrames);
    }
    if (kept == stillCasters_.size() && !resting && stillBox_ == shadowViewProjection) return;
    stillCasters_.clear();
    for (Item& item : opaqueItems_) {
        // A rebuild goes by how long each caster has rested, so one that moved drops out and those
        // at rest come in together.
        item.stillCaster = item.castsShadows && item.stillFrames >= StillFrames;
        if (item.stillCaster) stillCasters_.push_back({item.pose, item.subMesh});
    }
    std::sort(stillCasters_.begin(), stillCasters_.end(), byCaster);
    stillBox_ = shadowViewProjection;
    stillShadowRevision = NextStillShadowRevision();
}

void DrawList::FrameMovingCasters() {
    constexpr float Size = ShadowMapSize;
    // Starts inside out, so with no moving caster the result stays empty: low 1024, high 0.
    Vec2 low(Size), high(0.0f);
    for (const Item& item : opaqueItems_) {
        if (!item.castsShadows || item.stillCaster) continue;
        // The sun's view is orthographic: a sphere lands as a circle of the same size.
        const Vec2 texel =
            (Vec2(shadowViewProjection * Vec4(Vec3(item.sphere), 1.0f)) * 0.5f + 0.5f) * Size;
        // Two texels more for the filtered tap's reach.
        const float reach = item.sphere.w / (2.0f * ShadowRadius) * Size + 2.0f;
        // A sphere of radius 1 at the middle of the map sits at texel 512 and reaches 1 / 28 *
        // 1024 + 2, about 38.6, so it covers 473.4 to 550.6.
        low = glm::min(low, texel - reach);
        high = glm::max(high, texel + reach);
    }
    low = glm::clamp(glm::floor(low), Vec2(0.0f), Vec2(Size));
    high = glm::clamp(glm::ceil(high), Vec2(0.0f), Vec2(Size));
    movingCasters = glm::ivec4(low, high);
}

void DrawList::AddParticles(const ParticleSystem& system, const Vec3& right, const Vec3& up) {
    const Color tint = system.material ? system.material->color : Color(1.0f);
    static constexpr Vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const ParticleSystem::Particle& p : system.particles()) {
        const float half = p.size * 0.5f;
        for (const Vec2& corner : corners) {
            particles.push_back({p.position + (right * corner.x + up * corner.y) * half, corner,
                                 p.color * tint});
        }
    }
}

void DrawList::Group(const std::vector<Item>& items, std::vector<Batch>& batches) {
    for (const Item& item : items) {
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        if (!last || BatchKey(item) != BatchKey(*last)) {
            batches.push_back({item.mesh, item.subMesh, item.texture,
                               static_cast<int>(instances.size()), 0, item.castsShadows,
                               item.receivesShadows, item.stillCaster, item.depth});
        }
        instances.push_back({item.model, item.color});
        // Taken afresh through back(), as the push above may have moved the batches and left last
        // dangling.
        ++batches.back().instanceCount;
    }
}

}  // namespace engine
