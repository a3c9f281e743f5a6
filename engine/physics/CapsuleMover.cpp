#include "engine/physics/CapsuleMover.h"

#include <cmath>

#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

constexpr int MaxSlides = 4;
constexpr int MaxPushes = 4;
constexpr float MinMotion = 1e-5f;

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, btCollisionObject& body,
                           const btCapsuleShape& shape, float skin, float slopeLimitDegrees)
    : world_(world),
      body_(body),
      sweepShape_(shape.getRadius() + skin, 2.0f * shape.getHalfHeight()),
      skin_(skin),
      minFloorY_(std::cos(glm::radians(slopeLimitDegrees))) {}

Vec3 CapsuleMover::Move(Vec3 centre, const Vec3& delta) {
    grounded_ = false;
    centre = PushOut(centre);
    const Vec3 lateral{delta.x, 0.0f, delta.z};
    const Vec3 vertical{0.0f, delta.y, 0.0f};
    // Rising comes first and falling last, so a walk happens at the height it ends up on.
    if (delta.y > 0.0f) centre = Slide(centre, vertical, Pass::Vertical);
    centre = Slide(centre, lateral, Pass::Lateral);
    if (delta.y <= 0.0f) centre = Slide(centre, vertical, Pass::Vertical);
    body_.setWorldTransform(bullet::Pose(centre));
    return centre;
}

Vec3 CapsuleMover::PushOut(Vec3 centre) {
    for (int push = 0; push < MaxPushes; ++push) {
        body_.setWorldTransform(bullet::Pose(centre));
        const auto overlap = world_.DeepestPenetration(body_);
        if (!overlap) break;
        centre += overlap->normal * (overlap->depth + skin_);
    }
    return centre;
}

Vec3 CapsuleMover::Slide(Vec3 centre, Vec3 motion, Pass pass) {
    for (int slide = 0; slide < MaxSlides && glm::length(motion) > MinMotion; ++slide) {
        const auto hit = world_.Sweep(sweepShape_, centre, centre + motion, body_);
        if (!hit) return centre + motion;
        centre += motion * hit->fraction;
        const bool floor = IsFloor(hit->normal);
        grounded_ = grounded_ || floor;
        if (floor && pass == Pass::Vertical && motion.y < 0.0f) return centre;
        Vec3 normal = hit->normal;
        if (!floor && pass == Pass::Lateral) {
            // A wall met while walking counts as upright, so sliding along it lifts nothing.
            normal.y = 0.0f;
            if (glm::length(normal) < MinMotion) return centre;
            normal = glm::normalize(normal);
        }
        // What is left of the motion runs on along the surface.
        motion *= 1.0f - hit->fraction;
        motion -= normal * glm::dot(motion, normal);
    }
    return centre;
}

}  // namespace engine
