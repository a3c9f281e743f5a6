#pragma once
// SlerpTrack: turns a transform along the shorter arc to a rotation, in world or local
// space. For a look-at the end rotation is worked out when the tween starts, from where the
// transform stands then.
#include <optional>

#include "engine/math/Math.h"
#include "engine/tween/TweenTrack.h"

namespace engine {

class SlerpTrack final : public TweenTrack {
public:
    struct LookAt {
        Vec3 point;
        Vec3 up;
    };

    SlerpTrack(const Quat& end, bool local) : end_(end), local_(local) {}
    explicit SlerpTrack(const LookAt& lookAt) : lookAt_(lookAt), local_(false) {}

    void Begin(Object& target) override;
    void Apply(Object& target, float eased) override;

private:
    Quat start_ = math::Identity;
    Quat end_ = math::Identity;
    std::optional<LookAt> lookAt_;
    bool local_;
};

}  // namespace engine
