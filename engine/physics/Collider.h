#pragma once
// Collider: the base of the shapes ray casts, character controllers and triggers meet
// (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController). A collider
// is in the physics world while it is enabled and its object is active; see Physics.h.
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class btCollisionShape;

namespace engine {

class PhysicsBody;

class Collider : public Component {
public:
    // A trigger is not solid: ray casts and controllers pass through it, and a controller that
    // comes inside it is reported to the components of its object (OnTriggerEnter).
    bool isTrigger = false;

    Collider();
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The numbers a shape is built from; the world builds the shape again when they change.
    using ShapeKey = std::array<float, 4>;

    // A length for a shape: a negative, zero or non-number value is logged and made tiny.
    float ValidLength(float value, std::string_view what) const;
    PhysicsBody& body() const { return *body_; }

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    virtual ShapeKey shapeKey() const = 0;
    // The Bullet shape at the object's world scale, centred on the origin; nullptr for none.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
    // Where the shape's centre lies in the object's local frame.
    virtual Vec3 localCenter() const = 0;
    // A shape that stays upright whatever its object's rotation (the character's capsule).
    virtual bool keepsUpright() const { return false; }
    // The texture coordinate at a world point on one of the shape's triangles.
    virtual Vec2 TextureCoordAt([[maybe_unused]] int triangle,
                                [[maybe_unused]] const Vec3& worldPoint) const {
        return {};
    }

    std::unique_ptr<PhysicsBody> body_;
};

}  // namespace engine
