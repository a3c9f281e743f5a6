#include "game/avatar/ThirdPersonCameraController.h"

#include "game/flow/ServiceLocator.h"

namespace game {

void ThirdPersonCameraController::Awake() { ServiceLocator::Register(this); }

void ThirdPersonCameraController::OnDestroy() {
    ServiceLocator::Unregister<ThirdPersonCameraController>();
}

}  // namespace game
