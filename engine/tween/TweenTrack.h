#pragma once
// TweenTrack: what one tween animates on its target. Begin reads the start value when the
// tween starts running; Apply writes the value at an eased fraction of the way, which the
// overshooting eases take below 0 and above 1.
#include "engine/core/Object.h"

namespace engine {

class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    virtual void Begin(Object& target) = 0;
    virtual void Apply(Object& target, float eased) = 0;
};

}  // namespace engine
