/*
 * Holds the list of live colliders and answers ray, sweep, overlap and trigger queries about them
 * through Bullet. Add only lists a collider; its Bullet object enters the world at the next Sync.
 * Raycast, Sweep, Overlaps and DeepestPenetration read the world as last synced, so the caller
 * syncs first, while TakeTriggerEntries does so itself. The callback classes filter candidates by
 * trigger flag and layer before Bullet does the exact test, then gather the result.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletSupport.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> instance;
    return instance;
}

const Collider& OwnerOf(const btBroadphaseProxy& proxy) {
    return PhysicsBody::OwnerOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

// Layer 2 gives 4. A layer outside 0..31 gives no bit, so it matches no mask, and the shift stays
// within the width of the type.
uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// Packs the index into the upper half and the generation into the lower, so index 3 with
// generation 1 becomes 0x300000001. Stored keys can be compared later without touching the object
// they came from.
uint64_t Key(const Object& object) {
    return (uint64_t{object.handle().index} << 32) | object.handle().generation;
}

// The closest solid collider on a layer of the mask; remembers the triangle it met, if any.
class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, uint32_t layerMask)
        : ClosestRayResultCallback(from, to), layerMask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = OwnerOf(*proxy);
        return !collider.isTrigger && (LayerBit(collider.gameObject().layer) & layerMask_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
        // Bullet reports a hit only when it is no farther than the closest so far, so the triangle
        // is overwritten each time, also with -1 for a shape without triangles. Otherwise a nearer
        // ball could keep the index of a mesh behind it.
        triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, inWorld);
    }

    int triangle = -1;

private:
    uint32_t layerMask_;
};

bool Solid(const btBroadphaseProxy& proxy, uint32_t layerMask) {
    const Collider& collider = OwnerOf(proxy);
    return !collider.isTrigger && (LayerBit(collider.gameObject().layer) & layerMask);
}

// The first solid surface met on a layer of the mask, other than the moving body's own.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                  uint32_t layerMask)
        : ClosestConvexResultCallback(from, to), self_(self), layerMask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // A null `self_` excludes nothing, which suits a sweep by a shape that belongs to no
        // collider.
        return proxy->m_clientObject != self_ && Solid(*proxy, layerMask_);
    }

private:
    const btCollisionObject* self_;
    uint32_t layerMask_;
};

// The solid colliders or the triggers a body overlaps or comes within `within` of, and the
// deepest of those contacts.
class ContactCallback : public btCollisionWorld::ContactResultCallback {
public:
    enum class Wanted { Solids, Triggers };

    ContactCallback(const btCollisionObject& self, Wanted wanted, float within = 0.0f,
                    uint32_t layerMask = Physics::AllLayers)
        : self_(self), wanted_(wanted), within_(within), layerMask_(layerMask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider& collider = OwnerOf(*proxy);
        return proxy->m_clientObject != &self_ &&
               collider.isTrigger == (wanted_ == Wanted::Triggers) &&
               (LayerBit(collider.gameObject().layer) & layerMask_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Distances are negative for overlaps. With `within_` at 0, overlaps and exact touches
        // pass; with 0.02, a gap of 0.01 passes too and is recorded as depth -0.01.
        if (point.getDistance() > within_) return 0.0f;
        // Bullet may pass the pair in either order. Picking the other object also means OwnerOf is
        // not asked about `self_`, which may be a bare probe with no owner.
        const bool selfIsA = a->getCollisionObject() == &self_;
        Collider& collider =
            PhysicsBody::OwnerOf(*(selfIsA ? b : a)->getCollisionObject());
        // One collider can report several contact points but is listed once.
        if (std::find(touched.begin(), touched.end(), &collider) == touched.end()) {
            touched.push_back(&collider);
        }
        if (!deepest || -point.getDistance() > deepest->depth) {
            // Bullet's normal points from the second object to the first.
            const btVector3 out = selfIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            deepest = PhysicsWorld::Penetration{bullet::FromBullet(out), -point.getDistance()};
        }
        return 0.0f;
    }

    std::vector<Collider*> touched;
    std::optional<PhysicsWorld::Penetration> deepest;

private:
    const btCollisionObject& self_;
    Wanted wanted_;
    float within_;
    uint32_t layerMask_;
};

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    auto& instance = Instance();
    if (!instance) instance = std::make_unique<PhysicsWorld>();
    return *instance;
}

// Colliders that are still alive leave with slot -1, so they must be added again to take part in
// the new world.
void PhysicsWorld::Reset() { Instance().reset(); }

// The members are built in the order they are declared, since the dispatcher, the broadphase and
// the world each take the address of earlier ones.
PhysicsWorld::PhysicsWorld() = default;

btDefaultCollisionConstructionInfo PhysicsWorld::Pools() {
    // The queries hold a handful of contacts at a time. Bullet's default pools of 4096 keep
    // about 4 MB written and resident; past a pool's end it takes from the heap instead.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

PhysicsWorld::~PhysicsWorld() {
    // The colliders are not owned here and may outlive the world, so each body is detached while
    // `world_` still exists.
    for (Collider* collider : colliders_) {
        collider->body_->Leave(world_);
        collider->body_->slot = -1;
    }
}

void PhysicsWorld::Add(Collider& collider) {
    PhysicsBody& body = *collider.body_;
    // A collider that is already listed is left alone, so adding it twice is harmless.
    if (body.slot >= 0) return;
    body.slot = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
    if (auto* controller = dynamic_cast<CharacterController*>(&collider)) {
        controllers_.push_back(controller);
    }
}

void PhysicsWorld::Remove(Collider& collider) {
    PhysicsBody& body = *collider.body_;
    if (body.slot < 0) return;
    // The last collider fills the gap, which keeps removal quick but not the list's order. With
    // five colliders, removing slot 1 moves the one in slot 4 there. When the removed collider is
    // itself the last, the slot is first written back to it, so -1 must be set afterwards.
    Collider* last = colliders_.back();
    colliders_[static_cast<size_t>(body.slot)] = last;
    last->body_->slot = body.slot;
    colliders_.pop_back();
    body.slot = -1;
    body.Leave(world_);
    std::erase(controllers_, &collider);
}

void PhysicsWorld::Sync() {
    for (Collider* collider : colliders_) collider->body_->Sync(world_);
}

void PhysicsWorld::Sync(Collider& collider) {
    // A collider that is not listed is skipped, as syncing it would put it into Bullet's world
    // without a slot.
    if (collider.body_->slot >= 0) collider.body_->Sync(world_);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance,
                                                uint32_t layerMask) {
    // An unlimited ray ends just beyond everything there is, so its hit fraction stays precise.
    btVector3 worldMin;
    btVector3 worldMax;
    broadphase_.getBroadphaseAabb(worldMin, worldMax);
    const btVector3 origin = bullet::ToBullet(ray.origin);
    // The distance to the centre of the world's bounds, plus half their diagonal, plus 1 to spare.
    // For bounds from -10 to 10 on each axis and an origin 50 from their centre, that is 50 + 17.3
    // + 1 = 68.3. It also replaces an infinite length, which would give no usable end point.
    const float reach = (0.5f * (worldMin + worldMax) - origin).length() +
                        0.5f * (worldMax - worldMin).length() + 1.0f;
    const float length = std::min(maxDistance, reach);
    const btVector3 end = origin + bullet::ToBullet(ray.direction) * length;

    RayCallback callback(origin, end, layerMask);
    world_.rayTest(origin, end, callback);
    if (!callback.hasHit()) return std::nullopt;

    RaycastHit hit;
    hit.collider = &PhysicsBody::OwnerOf(*callback.m_collisionObject);
    // The fraction is of the shortened ray: 0.25 of a length of 20 is 5. This is a world distance
    // only if the ray's direction has length 1.
    hit.distance = callback.m_closestHitFraction * length;
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = glm::normalize(bullet::FromBullet(callback.m_hitNormalWorld));
    if (callback.triangle >= 0) {
        hit.textureCoord = hit.collider->TextureCoordAt(callback.triangle, hit.point);
    }
    return hit;
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::Sweep(const btConvexShape& shape,
                                                          const Vec3& from, const Vec3& to,
                                                          const btCollisionObject& self) {
    return Sweep(shape, from, to, &self, Physics::AllLayers);
}

std::optional<PhysicsWorld::SweepHit> PhysicsWorld::Sweep(const btConvexShape& shape,
                                                          const Vec3& from, const Vec3& to,
                                                          const btCollisionObject* self,
                                                          uint32_t layerMask) {
    const btVector3 start = bullet::ToBullet(from);
    const btVector3 end = bullet::ToBullet(to);
    SweepCallback callback(start, end, self, layerMask);
    world_.convexSweepTest(&shape, bullet::Pose(from), bullet::Pose(to), callback);
    if (!callback.hasHit()) return std::nullopt;
    return SweepHit{callback.m_closestHitFraction,
                    glm::normalize(bullet::FromBullet(callback.m_hitNormalWorld)),
                    bullet::FromBullet(callback.m_hitPointWorld),
                    &PhysicsBody::OwnerOf(*callback.m_hitCollisionObject)};
}

bool PhysicsWorld::Overlaps(btConvexShape& shape, const Vec3& at, uint32_t layerMask) {
    // The probe is never added to the world; contactTest needs only its shape and pose. The caller
    // keeps ownership of the shape.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(bullet::Pose(at));
    ContactCallback callback(probe, ContactCallback::Wanted::Solids, 0.0f, layerMask);
    world_.contactTest(&probe, callback);
    return callback.deepest.has_value();
}

std::optional<PhysicsWorld::Penetration> PhysicsWorld::DeepestPenetration(
    btCollisionObject& body, float within) {
    ContactCallback callback(body, ContactCallback::Wanted::Solids, within);
    world_.contactTest(&body, callback);
    return callback.deepest;
}

std::vector<Collider*> PhysicsWorld::OverlappingTriggers(btCollisionObject& body) {
    ContactCallback callback(body, ContactCallback::Wanted::Triggers);
    world_.contactTest(&body, callback);
    // `touched` is a member of a local, so without the move it would be copied.
    return std::move(callback.touched);
}

std::vector<PhysicsWorld::TriggerEntry> PhysicsWorld::TakeTriggerEntries() {
    // With no controllers left but old pairs remaining, the check still runs, so that those pairs
    // are cleared.
    if (controllers_.empty() && inside_.empty()) return {};
    Sync();
    std::set<Pair> inside;
    std::vector<TriggerEntry> entries;
    for (CharacterController* controller : controllers_) {
        PhysicsBody& body = *controller->body_;
        // A controller outside the Bullet world adds no pairs, so it counts as entering again if
        // it comes back inside a trigger.
        if (!body.inBulletWorld()) continue;
        for (Collider* trigger : OverlappingTriggers(body.object())) {
            const Pair pair{Key(*controller), Key(*trigger)};
            inside.insert(pair);
            // Only pairs absent from the previous check are entries. For a controller that is
            // outside, inside, inside, outside, inside over five checks, the second and the fifth
            // report one.
            if (!inside_.contains(pair)) entries.push_back({controller, trigger});
        }
    }
    inside_ = std::move(inside);
    return entries;
}

}  // namespace engine
