/*
 * Hands over SchoolScene::Build as a function pointer; nothing is built here.
 */
#include "game/scene/StartScene.h"

#include "game/scene/SchoolScene.h"

namespace game {

engine::Scene::Builder StartScene() { return &SchoolScene::Build; }

}  // namespace game
