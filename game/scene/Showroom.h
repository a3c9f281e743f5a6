#pragma once
// Showroom: the room the program opens in until the school is built: a classroom corner in
// the sun with desks and a chalkboard, the female teacher walking, a burst of glow, a welcome
// panel with rich text and the school theme playing. The render tests draw it too.
#include "engine/core/Scene.h"

namespace game {

class Showroom {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
