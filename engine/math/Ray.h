#pragma once
// Ray: a half-line from `origin` along `direction` (unit length when made by the engine).
#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

}  // namespace engine
