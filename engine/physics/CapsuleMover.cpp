#include "engine/physics/CapsuleMover.h"

#include <cmath>

#include "engine/physics/BulletSupport.h"

namespace engine {
namespace {

constexpr int MaxSlides = 4;
constexpr int MaxPushes = 4;
constexpr float MinMotion = 1e-5f;
constexpr float MinStepProgress = 1e-3f;

}  // namespace

CapsuleMover::CapsuleMover(PhysicsWorld& world, btCollisionObject& body,
                           const btCapsuleShape& shape, const Options& options)
    : world_(world),
      body_(body),
      sweepShape_(shape.getRadius() + options.skin, 2.0f * shape.getHalfHeight()),
      options_(options),
      minFloorY_(std::cos(glm::radians(options.slopeLimitDegrees))) {}

Vec3 CapsuleMover::Move(Vec3 centre, const Vec3& delta) {
    grounded_ = false;
    centre = PushOut(centre);
    const Vec3 lateral{delta.x, 0.0f, delta.z};
    const Vec3 vertical{0.0f, delta.y, 0.0f};
    // Rising comes before the walk and falling after it, as in a jump or a step off a ledge.
    if (delta.y > 0.0f) centre = Slide(centre, vertical, Pass::Vertical);
    centre = Slide(centre, lateral, Pass::Lateral);
    if (delta.y <= 0.0f) centre = Slide(centre, vertical, Pass::Vertical);
    // Walking on from the ground follows it down steps and slopes, and so stays grounded.
    if (options_.startsGrounded && !grounded_ && delta.y <= 0.0f) {
        if (const auto floor = FloorBelow(centre, options_.stepOffset)) centre = *floor;
    }
    body_.setWorldTransform(bullet::Pose(centre));
    return centre;
}

// Out of what it overlaps or lies closer to than the skin, so every sweep starts clear.
Vec3 CapsuleMover::PushOut(Vec3 centre) {
    for (int push = 0; push < MaxPushes; ++push) {
        body_.setWorldTransform(bullet::Pose(centre));
        const auto overlap = world_.DeepestPenetration(body_, options_.skin - MinMotion);
        if (!overlap) break;
        centre += overlap->normal * (overlap->depth + options_.skin);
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
        if (!floor && pass == Pass::Lateral && IsStepHigh(centre, hit->point)) {
            if (const auto stepped = StepUp(centre, motion * (1.0f - hit->fraction))) {
                return *stepped;
            }
        }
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

std::optional<Vec3> CapsuleMover::StepUp(const Vec3& centre, const Vec3& motion) {
    if (!options_.startsGrounded || options_.stepOffset <= 0.0f) return std::nullopt;
    // Up by the step height (or less, under a ceiling), on over the edge, and down onto floor.
    const Vec3 raised = Reach(centre, {0.0f, options_.stepOffset, 0.0f});
    const Vec3 ahead = Reach(raised, motion);
    // Raised, it must get on where it could not before; otherwise it is a wall to slide along.
    if (glm::length(ahead - raised) < MinStepProgress) return std::nullopt;
    return FloorBelow(ahead, raised.y - centre.y + options_.skin);
}

bool CapsuleMover::IsStepHigh(const Vec3& centre, const Vec3& contact) const {
    const float feet = centre.y - sweepShape_.getHalfHeight() - sweepShape_.getRadius();
    return contact.y <= feet + options_.skin + options_.stepOffset;
}

std::optional<Vec3> CapsuleMover::FloorBelow(const Vec3& centre, float depth) {
    const Vec3 down{0.0f, -depth, 0.0f};
    const auto hit = world_.Sweep(sweepShape_, centre, centre + down, body_);
    if (!hit || !IsFloor(hit->normal)) return std::nullopt;
    grounded_ = true;
    return centre + down * hit->fraction;
}

Vec3 CapsuleMover::Reach(const Vec3& from, const Vec3& motion) {
    const auto hit = world_.Sweep(sweepShape_, from, from + motion, body_);
    return from + motion * (hit ? hit->fraction : 1.0f);
}

}  // namespace engine
