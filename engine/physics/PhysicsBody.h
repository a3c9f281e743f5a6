#pragma once
// PhysicsBody: a collider's object in the Bullet world. It keeps the snapshot of pose, scale and
// size it was last built from, so bringing it up to date costs one comparison when nothing
// changed. Internal to engine/physics.
#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsBody {
public:
    explicit PhysicsBody(Collider& owner);

    static Collider& OwnerOf(const btCollisionObject& object);

    // Brings the Bullet object to its collider's pose and size of this moment. A collider
    // without a valid shape or pose stays out of the Bullet world until it has one.
    void Sync(btCollisionWorld& world);
    // Takes the object out of the Bullet world; the next Sync builds it again.
    void Leave(btCollisionWorld& world);

    bool inBulletWorld() const { return inBulletWorld_; }
    btCollisionObject& object() { return object_; }

    int slot = -1;  // place in the world's list of colliders; -1 while out of the world

private:
    // Only floats, so two snapshots compare bit for bit (a NaN equals itself there). Left
    // uninitialised: Take fills in every field.
    struct Snapshot {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec3 center;
        Collider::ShapeKey key;
    };

    void Take(Snapshot& now);
    void Rebuild(btCollisionWorld& world, const Snapshot& now);
    void RemoveFromBulletWorld(btCollisionWorld& world);
    btTransform PoseOf(const Snapshot& now) const;

    Collider& owner_;
    btCollisionObject object_;
    std::unique_ptr<btCollisionShape> shape_;
    const Transform* transform_ = nullptr;  // the owner's, once it is attached
    Snapshot built_{};
    bool hasSnapshot_ = false;
    bool inBulletWorld_ = false;
};

}  // namespace engine
