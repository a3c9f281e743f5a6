#include "game/avatar/SimpleJoystick.h"

#include "game/flow/ServiceLocator.h"

namespace game {

void SimpleJoystick::JoystickStop() {
    isDragging = false;
    inputVector = engine::Vec2(0.0f);
}

void SimpleJoystick::Awake() { ServiceLocator::Register(this); }

void SimpleJoystick::OnDestroy() { ServiceLocator::Unregister<SimpleJoystick>(); }

}  // namespace game
