#pragma once
// PhysicsWorld: the Bullet collision world behind Physics and CharacterController, the list of
// colliders in it, and the queries they share. Internal to engine/physics.
//
// Only queries run on it (no simulation), so its broadphase keeps no pairs. Every query first
// calls Sync, which compares each collider with the snapshot its Bullet object was made from.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;

class PhysicsWorld {
public:
    struct SweepHit {
        float fraction = 1.0f;  // of the way from start to end
        Vec3 normal{0.0f};      // of the surface met, facing the moving shape
        Vec3 point{0.0f};       // where the shape touches it
        Collider* collider = nullptr;
    };
    struct Penetration {
        Vec3 normal{0.0f};  // the way out
        float depth = 0.0f;  // below zero: a gap of that much
    };
    struct TriggerEntry {
        Ref<CharacterController> controller;
        Ref<Collider> trigger;
    };

    // The process-wide world, made on first use.
    static PhysicsWorld& Get();
    // Takes every collider out and starts again with an empty world.
    static void Reset();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Brings every collider's Bullet object to its pose and size of this moment.
    void Sync();
    void Sync(Collider& collider);

    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask);
    // The first solid surface other than `self` that a shape meets moving, unrotated, from
    // `from` to `to`. Bullet's sweep reports only surfaces the motion goes into, so touching
    // ones it leaves or runs along do not stop it.
    std::optional<SweepHit> Sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                                  const btCollisionObject& self);
    // The same for a shape of no body's, meeting only the solid colliders on a layer of the mask.
    std::optional<SweepHit> Sweep(const btConvexShape& shape, const Vec3& from, const Vec3& to,
                                  const btCollisionObject* self, uint32_t layerMask);
    // Whether a shape of no body's, unrotated at `at`, overlaps or touches a solid collider on a
    // layer of the mask.
    bool Overlaps(btConvexShape& shape, const Vec3& at, uint32_t layerMask);
    // The deepest contact of a body with a solid collider: an overlap, or a gap narrower than
    // `within`.
    std::optional<Penetration> DeepestPenetration(btCollisionObject& body, float within);
    // The controllers that have come inside triggers since the last call.
    std::vector<TriggerEntry> TakeTriggerEntries();

private:
    using Pair = std::pair<uint64_t, uint64_t>;

    std::vector<Collider*> OverlappingTriggers(btCollisionObject& body);

    static btDefaultCollisionConstructionInfo Pools();

    btDefaultCollisionConfiguration configuration_{Pools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btNullPairCache noPairs_;
    btDbvtBroadphase broadphase_{&noPairs_};
    btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};
    std::vector<Collider*> colliders_;
    std::vector<CharacterController*> controllers_;
    std::set<Pair> inside_;  // (controller, trigger) handles, as of the last trigger check
};

}  // namespace engine
