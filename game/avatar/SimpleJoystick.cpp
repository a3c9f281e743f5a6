#include "game/avatar/SimpleJoystick.h"

#include "engine/input/Input.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

using engine::Vec2;

void SimpleJoystick::Awake() { ServiceLocator::Register(this); }

void SimpleJoystick::OnDestroy() { ServiceLocator::Unregister<SimpleJoystick>(); }

void SimpleJoystick::OnPointerDown(const engine::PointerEvent& event) {
    isDragging = true;
    keysHold_ = false;
    if (!joystickBG) return;
    startPointerPos = joystickBG->ScreenPointToLocal(event.position).value_or(startPointerPos);
}

void SimpleJoystick::OnDrag(const engine::PointerEvent& event) {
    if (!isDragging || !joystickBG) return;
    const auto local = joystickBG->ScreenPointToLocal(event.position);
    if (!local) return;
    const Vec2 half = joystickBG->rect().size * 0.5f;
    if (half.x <= 0.0f || half.y <= 0.0f) return;
    Vec2 n = (*local - startPointerPos) / half;
    // Within the unit circle; a background that is not square travels an ellipse on screen.
    if (glm::length(n) > 1.0f) n /= glm::length(n);
    inputVector = n;
    SetKnob(n);
}

void SimpleJoystick::OnPointerUp(const engine::PointerEvent&) { JoystickStop(); }

void SimpleJoystick::JoystickStop() {
    isDragging = false;
    keysHold_ = false;
    inputVector = Vec2(0.0f);
    SetKnob(Vec2(0.0f));
}

// The movement keys push the stick while no finger holds it.
void SimpleJoystick::Update() {
    if (isDragging) return;
    const Vec2 keys = engine::Input::keyboardAxes();
    if (keys != Vec2(0.0f)) {
        keysHold_ = true;
        inputVector = keys;
        SetKnob(keys);
    } else if (keysHold_) {
        JoystickStop();
    }
}

// A hidden stick gives no input: the finger that held it can no longer be lifted off it.
void SimpleJoystick::OnDisable() { JoystickStop(); }

void SimpleJoystick::SetKnob(const Vec2& n) {
    if (!joystickHandle) return;
    const Vec2 half = joystickBG ? joystickBG->rect().size * 0.5f : Vec2(0.0f);
    joystickHandle->SetAnchoredPosition(n * half * handleLimit);
}

void SimpleJoystick::Fields(FieldTable<SimpleJoystick>& table) {
    table.Add("joystickBG", &SimpleJoystick::joystickBG);
    table.Add("joystickHandle", &SimpleJoystick::joystickHandle);
    table.Add("handleLimit", &SimpleJoystick::handleLimit);
}

}  // namespace game
