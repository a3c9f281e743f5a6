/*
 * Begin stores the start angles and a signed turn per axis once; Apply rebuilds the whole rotation
 * from them, so it needs Begin first.
 */
#include "engine/tween/EulerTrack.h"

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"

namespace engine {

// How far below -180 degrees float noise may push a half turn.
static constexpr float HalfTurnSlack = 1e-3f;

float EulerTrack::ShortestTurn(float fromDegrees, float toDegrees) {
    const float turn = math::DeltaAngle(fromDegrees, toDegrees);
    // A difference of -179.9995 passes the test and becomes 180.0005, while -179.9 stays negative.
    return turn <= -180.0f + HalfTurnSlack ? turn + 360.0f : turn;
}

void EulerTrack::Begin(Object& target) {
    const auto& transform = static_cast<Transform&>(target);
    start_ = local_ ? transform.localEulerAngles() : transform.eulerAngles();
    for (int axis = 0; axis < 3; ++axis) turn_[axis] = ShortestTurn(start_[axis], end_[axis]);
}

void EulerTrack::Apply(Object& target, float eased) {
    auto& transform = static_cast<Transform&>(target);
    // The sum can miss end_ by a full circle: from 350 to 10 the turn is 20 and the sum 370.
    const Quat rotation = math::Euler(eased == 1.0f ? end_ : start_ + turn_ * eased);
    if (local_) {
        transform.localRotation = rotation;
    } else {
        transform.SetRotation(rotation);
    }
}

}  // namespace engine
