#include "game/scene/StartScene.h"

#include "game/scene/Showroom.h"

namespace game {

engine::Scene::Builder StartScene() { return &Showroom::Build; }

}  // namespace game
