#pragma once
// Showroom: the room the program opens in until the school is built: a lit floor, a camera,
// the sun and a welcome panel. The render tests draw it too.
#include "engine/core/Scene.h"

namespace game {

class Showroom {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
