/*
 * Turns a touch drag into a wanted yaw and pitch, then eases the body and the camera towards them.
 * LateUpdate reads the touch first, so a drag already counts in the same frame's rotation. The two
 * angles carry over between frames, which lets the easing go on after the finger stops.
 */
#include "game/avatar/FirstPersonCameraController.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Rotation.h"
#include "game/flow/ServiceLocator.h"
#include "game/scene/FieldTable.h"

namespace game {

void FirstPersonCameraController::Awake() { ServiceLocator::Register(this); }

void FirstPersonCameraController::OnDestroy() {
    ServiceLocator::Unregister<FirstPersonCameraController>();
}

void FirstPersonCameraController::Start() {
    // Starting from the body's own heading keeps it from swinging round to 0 in the first frames.
    if (player) yaw = engine::math::Yaw(player->rotation());
    pitch = 0.0f;
}

void FirstPersonCameraController::LateUpdate() {
    HandleTouchLook();
    FollowHead();
    ApplyRotation();
}

void FirstPersonCameraController::HandleTouchLook() {
    const auto& touches = engine::Input::touches();
    if (touches.empty()) return;
    // Just the front touch is read, so a second finger on the right half turns nothing while the
    // front one holds the stick.
    const engine::Touch& touch = touches.front();
    // Where the finger went down decides, not what this component saw of it: the look is off
    // while a panel is open, and a finger may lift and land again meanwhile with the same id.
    const float half = engine::Screen::width() * 0.5f;
    const bool fromJoystick = touch.startPosition.x < half;
    if (touch.position.x < half || fromJoystick || touch.phase != engine::TouchPhase::Moved) {
        return;
    }
    yaw += touch.deltaPosition.x * lookSpeed;
    // Pitch grows downwards, so a positive y drag is subtracted. At 0.15, 100 pixels make 15
    // degrees: from -50 that would be -65, which is held at -60.
    pitch = std::clamp(pitch - touch.deltaPosition.y * lookSpeed, minPitch, maxPitch);
}

void FirstPersonCameraController::FollowHead() {
    if (!headTarget) return;
    engine::Transform& camera = transform();
    // At 15 and a 1/60 s frame the camera covers a quarter of the gap. The clamp stops a frame
    // longer than 1/15 s from carrying it past the head.
    const float k = engine::math::Clamp01(followSmooth * engine::Time::deltaTime);
    camera.SetPosition(camera.position() + (headTarget->position() - camera.position()) * k);
}

void FirstPersonCameraController::ApplyRotation() {
    const float t = followSmooth * engine::Time::deltaTime;
    if (player) {
        player->SetRotation(
            engine::math::Slerp(player->rotation(), engine::math::Euler(0.0f, yaw, 0.0f), t));
    }
    engine::Transform& camera = transform();
    camera.SetRotation(
        engine::math::Slerp(camera.rotation(), engine::math::Euler(pitch, yaw, 0.0f), t));
}

void FirstPersonCameraController::Fields(FieldTable<FirstPersonCameraController>& table) {
    using T = FirstPersonCameraController;
    table.Add("player", &T::player);
    table.Add("headTarget", &T::headTarget);
    table.Add("lookSpeed", &T::lookSpeed);
    table.Add("minPitch", &T::minPitch);
    table.Add("maxPitch", &T::maxPitch);
    table.Add("followSmooth", &T::followSmooth);
}

}  // namespace game
