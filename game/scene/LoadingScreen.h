#pragma once
// LoadingScreen: what the window shows while the school is built: the head-up display's own
// loading panel ("HUD/Loading" of content/hud.json, inside the HUD's canvas), cut out of the
// file and shown as the school's first frames show it, so the change to the real panel moves
// nothing. The sprites it names are painted on their own, before the rest of the art kit.
//
//     scene.Load(&LoadingScreen::Build);
//
// A fault in that part of hud.json leaves the scene empty (one frame of the bare sky): the
// school's own build reads the same file and reports the fault.
#include "engine/core/Scene.h"

namespace game {

class LoadingScreen {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
