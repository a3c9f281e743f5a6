#pragma once
// Showroom: a classroom corner in the sun with desks and a chalkboard, the female teacher
// walking, a burst of glow, a welcome panel with rich text and the school theme playing. The
// render tests and the frame benchmarks draw it: one fixed room that does not change as the
// school grows.
#include "engine/core/Scene.h"

namespace game {

class Showroom {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
