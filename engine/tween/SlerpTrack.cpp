#include "engine/tween/SlerpTrack.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace engine {

void SlerpTrack::Begin(Object& target) {
    const auto& transform = static_cast<Transform&>(target);
    start_ = local_ ? transform.localRotation : transform.rotation();
    if (!lookAt_) return;
    const Vec3 direction = lookAt_->point - transform.position();
    // Looking at its own position leaves the rotation as it is.
    end_ = glm::length(direction) < math::Epsilon ? start_
                                                  : math::LookRotation(direction, lookAt_->up);
}

void SlerpTrack::Apply(Object& target, float eased) {
    auto& transform = static_cast<Transform&>(target);
    // glm's slerp takes the shorter arc and, unlike math::Slerp, lets Back and Elastic overshoot.
    const Quat rotation = eased == 1.0f ? end_ : glm::normalize(glm::slerp(start_, end_, eased));
    if (local_) {
        transform.localRotation = rotation;
    } else {
        transform.SetRotation(rotation);
    }
}

}  // namespace engine
