#pragma once
// EulerTrack: turns a transform to Euler angles, each angle the shortest way from where it
// starts (a change of exactly 180 degrees goes positive), in world or local space.
#include "engine/math/Math.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class EulerTrack final : public TweenTrack {
public:
    EulerTrack(const Vec3& endDegrees, bool local) : end_(endDegrees), local_(local) {}

    void Begin(Object& target) override;
    void Apply(Object& target, float eased) override;

    // The shortest turn from one angle to another, in (-180, 180]; a turn within float noise
    // of half a circle counts as +180 so that "current + 180" always turns positive.
    static float ShortestTurn(float fromDegrees, float toDegrees);

private:
    Vec3 end_;
    Vec3 start_{0.0f};
    Vec3 turn_{0.0f};
    bool local_;
};

}  // namespace engine
