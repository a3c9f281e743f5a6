#pragma once
// StartScene: the scene the program opens with.
#include "engine/core/Scene.h"

namespace game {

engine::Scene::Builder StartScene();

}  // namespace game
