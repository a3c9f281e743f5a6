/*
 * Checks the arguments of each query, syncs the physics world so that it answers for the current
 * scene, and passes the query on. Unusable numbers give a miss, with a warning from the two casts
 * and silently from CheckSphere. Trigger entries go the other way: they are taken from the world
 * and handed to the components on the trigger's object.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An exception from one handler is logged and stops here, so the remaining receivers and entries
// still get their calls.
void CallOnTriggerEnter(Component& component, Collider& other) {
    try {
        component.OnTriggerEnter(other);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    } catch (...) {
        Log::Error("A component hook ended with an unknown exception");
    }
}

// The handlers may switch things off or destroy them, so each call checks again that the
// trigger, the controller and the receiving component are still there and switched on.
void Deliver(const PhysicsWorld::TriggerEntry& entry) {
    if (!entry.trigger || !entry.trigger->isActiveAndEnabled()) return;
    // The receivers are gathered before any handler runs, because a handler that adds or removes
    // components would upset a loop over the object's own list.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : entry.trigger->gameObject().components()) {
        receivers.emplace_back(component.get());
    }
    for (const Ref<Component>& receiver : receivers) {
        // A lost controller or trigger ends the whole delivery, while a receiver that is gone or
        // switched off is merely skipped.
        if (!entry.controller || !entry.controller->isActiveAndEnabled()) return;
        if (!entry.trigger || !entry.trigger->isActiveAndEnabled()) return;
        if (receiver && receiver->isActiveAndEnabled()) {
            CallOnTriggerEnter(*receiver, *entry.controller);
        }
    }
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance,
                                           uint32_t layerMask) {
    // Only NaN is refused as a distance, so an infinite maxDistance goes on to the world.
    // SphereCast needs a finite one, since it computes an end point.
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || std::isnan(maxDistance)) {
        Log::Warning("Raycast was given a ray or distance that is not a number");
        return std::nullopt;
    }
    // Made again, so a direction assigned by hand is unit length too.
    const Ray unit(ray.origin, ray.direction);
    // A zero direction cannot be made unit length, and no ray can be cast along it.
    if (unit.direction == Vec3{0.0f}) {
        Log::Warning("Raycast was given a ray without a direction");
        return std::nullopt;
    }
    if (maxDistance <= 0.0f) return std::nullopt;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    return world.Raycast(unit, maxDistance, layerMask);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              uint32_t layerMask) {
    const Ray unit(ray.origin, ray.direction);
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || !std::isfinite(maxDistance) ||
        !std::isfinite(radius) || unit.direction == Vec3{0.0f}) {
        Log::Warning("SphereCast was given a ray, radius or distance that is not usable");
        return std::nullopt;
    }
    // Zero or negative lengths are an ordinary miss and are not logged.
    if (maxDistance <= 0.0f || radius <= 0.0f) return std::nullopt;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    const btSphereShape ball(radius);
    const Vec3 end = unit.GetPoint(maxDistance);
    // The null argument stands where CapsuleMover passes its own body: this ball has no object in
    // the world to leave out.
    const auto swept = world.Sweep(ball, unit.origin, end, nullptr, layerMask);
    if (!swept) return std::nullopt;
    RaycastHit hit;
    hit.collider = swept->collider;
    hit.point = swept->point;
    hit.normal = swept->normal;
    // The sweep reports a fraction of the path, so 0.25 of a maxDistance of 20 is 5. That is how
    // far the ball's centre travelled, not the distance from the origin to the contact point.
    hit.distance = swept->fraction * maxDistance;
    return hit;
}

bool Physics::CheckSphere(const Vec3& center, float radius, uint32_t layerMask) {
    if (!IsFinite(center) || !std::isfinite(radius) || radius <= 0.0f) return false;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    btSphereShape ball(radius);
    return world.Overlaps(ball, center, layerMask);
}

void Physics::DeliverTriggerEntries() {
    for (const auto& entry : PhysicsWorld::Get().TakeTriggerEntries()) Deliver(entry);
}

void Physics::Reset() { PhysicsWorld::Reset(); }

}  // namespace engine
