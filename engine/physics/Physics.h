#pragma once
// Physics: ray casts and trigger entries over the scene's colliders, on Bullet's collision world
// (collision queries only; nothing falls or bounces by itself).
//
// Shapes: add a BoxCollider, SphereCollider, CapsuleCollider or MeshCollider to an object; it
// follows the object's world pose and scale and is on the object's layer (0..31). A collider is
// in the world while it is enabled and its object is active, and leaves it when switched off or
// destroyed. Sizes and `isTrigger` are plain fields; change them at any time.
//
// Up to date: every query (Raycast, CharacterController::Move, the trigger check) first brings
// the world to the poses, sizes and layers of that moment, so it sees a move made just before
// it. This costs one comparison per collider when nothing moved.
//
// Ray casts: Raycast returns the closest solid hit on a layer of the mask (triggers are never
// hit; a ray that starts inside a shape does not hit that shape). The default mask is every
// layer but IgnoreRaycastLayer.
//
// Sphere casts: SphereCast moves a ball along a ray and returns the first solid collider on a
// layer of the mask that it meets, with `distance` how far the ball's centre got (a camera's
// room to back away); a collider the ball already overlaps where it starts is met at distance 0.
// CheckSphere tells whether a ball overlaps or touches a solid collider.
//
// Characters: a CharacterController is a capsule that moves only through Move and collides
// with every solid collider; see CharacterController.h.
//
// Triggers: after LateUpdate the frame loop calls DeliverTriggerEntries. Each controller found
// inside a trigger it was not inside at the previous check calls OnTriggerEnter(controller) on
// the enabled components of the trigger's object: once per entry, again after leaving and coming
// back. Switched off, a trigger or a controller takes part in nothing. The check compares
// overlaps once a frame, so a controller that crosses a thin trigger within one frame is missed.
//
// Reset() empties the world (tests call it before each case). Main thread only.
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // The closest solid hit within `maxDistance` along the ray, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                             uint32_t layerMask = DefaultRaycastLayers);

    // The first solid collider a ball of `radius` meets moving along the ray, at most
    // `maxDistance`; the hit's point and normal are where it touches, `distance` the centre's.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                                uint32_t layerMask = DefaultRaycastLayers);
    // Whether a ball at `center` overlaps or touches a solid collider on a layer of the mask.
    static bool CheckSphere(const Vec3& center, float radius,
                            uint32_t layerMask = DefaultRaycastLayers);

    // Calls OnTriggerEnter for the controllers that came inside triggers since the last call.
    static void DeliverTriggerEntries();

    static void Reset();
};

}  // namespace engine
