#include "game/avatar/FirstPersonCameraController.h"

#include "game/flow/ServiceLocator.h"

namespace game {

void FirstPersonCameraController::Awake() { ServiceLocator::Register(this); }

void FirstPersonCameraController::OnDestroy() {
    ServiceLocator::Unregister<FirstPersonCameraController>();
}

}  // namespace game
