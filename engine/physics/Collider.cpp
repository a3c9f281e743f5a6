/*
 * Ties a collider's place in the physics world to its component hooks: enabling adds it and
 * disabling removes it. Its PhysicsBody is made in the constructor, before it joins the world.
 */
#include "engine/physics/Collider.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float MinLength = 1e-4f;

}  // namespace

Collider::Collider() : body_(std::make_unique<PhysicsBody>(*this)) {}

Collider::~Collider() {
    // A collider destroyed while it still holds a slot is taken out here, so the world keeps no
    // pointer to it.
    if (body_->slot >= 0) PhysicsWorld::Get().Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

float Collider::ValidLength(float value, std::string_view what) const {
    // Positive values below the minimum are replaced too: 0.00005 becomes 0.0001.
    if (std::isfinite(value) && value >= MinLength) return value;
    Log::Warning("The " + std::string(what) + " of the collider on '" + gameObject().name +
                 "' is not a positive number (" + std::to_string(value) + "); using " +
                 std::to_string(MinLength));
    return MinLength;
}

}  // namespace engine
